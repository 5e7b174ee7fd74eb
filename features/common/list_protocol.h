// The host list control ("AddinNList") as a window drives it: primed with a function before
// any answer, handed each answer (a failed one with mode 1, never cached), filtered, ticked,
// asked for its chosen rows and exported. A window's way of handing a good answer over is one
// policy row.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"
#include "host/list_messages.h"

// List modes of 0x2341.
constexpr int kListModeFailed = 1;
constexpr int kListModePending = 16;
constexpr int kListModeAnswer = 18;

struct ListAnswerPolicy {
    int goodMode = 0;          // the mode sent before a good answer; 0 sends none
    bool resetFilter = false;  // 0x2342 (10001, 255) before a good answer
    bool cacheFirst = true;    // cached before the list is handed it, else after
    BOOL tickable = FALSE;     // 0x2340's flag: tick boxes on the rows
    // A display option of one column (0x235a (field, option)) before a good answer; field 0
    // sends none.
    int optionField = 0;
    int option = 0;
    // A failed answer keeps the tick flag as well, so the list keeps its tick-box column.
    bool failureTicks = false;
};

// Sets a mode of the list (0x2341 with lParam 1).
void SetListMode(HWND list, int mode);
// Hands the list an unsent job that carries only the function: the list lays out its columns.
void PrimeList(HWND list, IAddinPort* host, int function, int mode, BOOL tickable = FALSE);
// The trading windows' priming: mode 16, then 34 for the contract lists of broker 32, the
// function's unsent job, then mode 4 for broker 49.
void PrimeTradingList(HWND list, IAddinPort* host, int function, bool contractMode,
                      bool broker49Mode);
// Hands the list an answer. A failed one goes with mode 1, without tick boxes unless the policy
// keeps them, and is not cached; a good one is kept under key (none when key is null) as written
// by the window of the feature code writer, and shown as the policy says. 1 for a good answer.
BOOL ShowListAnswer(HWND list, IAddinPort* host, IKxJob& job, const char* key,
                    const ListAnswerPolicy& policy, const char* writer = nullptr);
// Hands the list the answer of a dictionary request (function 180, 0x236d), with which it shows
// the data answers that follow.
void SetListDictionary(HWND list, IKxJob& dictionary);
// Hands the list a data answer of the dictionary road (function 182, 0x236e), kept under key as
// written by the window of the feature code writer, before or after the list is handed it (none
// when key is null).
void ShowDictionaryData(HWND list, IAddinPort* host, IKxJob& job, const char* key, bool cacheFirst,
                        const char* writer = nullptr);
// Hands the list the answer cached under key, as it was handed when fresh; FALSE, the list left
// as it is, when the host holds none that the reader's code may read (the window then asks
// the back end).
BOOL ShowCachedAnswer(HWND list, IAddinPort* host, const char* key, BOOL tickable = FALSE,
                      const char* reader = nullptr);
// Empties the list (0x2340 without a job).
void EmptyList(HWND list);
// Shows only rows whose field has the text; an empty text lifts the field's restriction.
void FilterList(HWND list, int field, const char* text);
// Shows only rows that match one "field=value" text (0x2365), in place of the restriction
// before it; an empty value is sent as "field=" alone.
void FilterListByText(HWND list, int field, const char* value);
// Asks for the current row (0x2357): the list answers with UM_LISTCONFIRM, "-1" for none.
void RequestCurrentRow(HWND list);
void TickAllRows(HWND list, BOOL tick);
// Asks for the chosen rows (0 the ticked ones, 1 the current one): the answer comes back as
// UM_LISTSELECT.
void RequestChosenRows(HWND list, WPARAM which = 0);
// Exports the rows, under the title when one is given.
void ExportList(HWND list, const char* title = nullptr);

/*
 * Turns a window's operations on the host list into messages to its handle, with jobs and texts
 * passed as pointers. SendMessage returns only once the list has handled the message, so local
 * strings and jobs live long enough for the call. Fresh answers pass through ShowListAnswer, which
 * also fills the cache that ShowCachedAnswer later reads. Modes, filters and column options are
 * sent ahead of the job they are meant for.
 */
#include "features/common/list_protocol.h"

#include "core/host_services.h"
#include "features/common/answer_rows.h"
#include "features/common/answer_writer.h"

namespace {

constexpr WPARAM kFreshAnswerField = 10001;
constexpr LPARAM kFreshAnswerValue = 255;

// Mode 0 sends no mode message, so the list keeps the mode set before.
void Hand(HWND list, IKxJob& job, int mode, BOOL tickable) {
    if (mode) SetListMode(list, mode);
    ::SendMessage(list, NLM_SHOWJOB, reinterpret_cast<WPARAM>(&job), tickable);
}

}  // namespace

void SetListMode(HWND list, int mode) {
    ::SendMessage(list, NLM_SETMODE, static_cast<WPARAM>(mode), 1);
}

void PrimeList(HWND list, IAddinPort* host, int function, int mode, BOOL tickable) {
    if (!host || !list) return;
    CKxClientPtr client(host->GetClient());
    // A missing client and a failed creation both end as a null job, caught by the one test below.
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return;
    job->Reset(0);
    job->SetFunction(function);
    Hand(list, *job, mode, tickable);
}

void PrimeTradingList(HWND list, IAddinPort* host, int function, bool contractMode,
                      bool broker49Mode) {
    SetListMode(list, kListModePending);
    if (contractMode) SetListMode(list, 34);
    // Mode 0 here keeps PrimeList from replacing the 16 or 34 just set.
    PrimeList(list, host, function, 0);
    if (broker49Mode) SetListMode(list, 4);
}

BOOL ShowListAnswer(HWND list, IAddinPort* host, IKxJob& job, const char* key,
                    const ListAnswerPolicy& policy, const char* writer) {
    // A failed answer leaves before either caching call, so it never replaces what is stored under
    // the key.
    if (job.GetErrorCode() != 0) {
        Hand(list, job, kListModeFailed, policy.failureTicks ? policy.tickable : FALSE);
        return FALSE;
    }
    const bool cached = key && host;
    // Of this call and the one after the hand-over, exactly one runs for a good answer with a key
    // and a host; without either, neither does.
    if (cached && policy.cacheFirst) CacheAnswerOf(host, key, job, writer);
    if (policy.resetFilter)
        ::SendMessage(list, NLM_FILTERFIELD, kFreshAnswerField, kFreshAnswerValue);
    if (policy.optionField)
        ::SendMessage(list, NLM_FIELDOPTION, static_cast<WPARAM>(policy.optionField),
                      static_cast<LPARAM>(policy.option));
    Hand(list, job, policy.goodMode, policy.tickable);
    if (cached && !policy.cacheFirst) CacheAnswerOf(host, key, job, writer);
    return TRUE;
}

void SetListDictionary(HWND list, IKxJob& dictionary) {
    ::SendMessage(list, NLM_SETDICTIONARY, reinterpret_cast<WPARAM>(&dictionary), 0);
}

void ShowDictionaryData(HWND list, IAddinPort* host, IKxJob& job, const char* key, bool cacheFirst,
                        const char* writer) {
    const bool cached = key && host;
    if (cached && cacheFirst) CacheAnswerOf(host, key, job, writer);
    ::SendMessage(list, NLM_SHOWDICTDATA, reinterpret_cast<WPARAM>(&job), 0);
    if (cached && !cacheFirst) CacheAnswerOf(host, key, job, writer);
}

BOOL ShowCachedAnswer(HWND list, IAddinPort* host, const char* key, BOOL tickable,
                      const char* reader) {
    // This object must outlive the message below, which passes a pointer to the job it holds. No
    // mode, filter or option is sent here, so the list shows the answer under those it already
    // has.
    CCachedAnswer cached(host, key, FALSE, reader);
    if (!cached) return FALSE;
    ::SendMessage(list, NLM_SHOWJOB, reinterpret_cast<WPARAM>(&*cached), tickable);
    return TRUE;
}

void EmptyList(HWND list) {
    ::SendMessage(list, NLM_SHOWJOB, 0, 0);
}

void FilterList(HWND list, int field, const char* text) {
    ::SendMessage(list, NLM_FILTERFIELD, static_cast<WPARAM>(field),
                  reinterpret_cast<LPARAM>(text ? text : ""));
}

void FilterListByText(HWND list, int field, const char* value) {
    CString text;
    // Field 3 with value "A" gives "3=A"; a null value gives "3=".
    text.Format("%d=%s", field, value ? value : "");
    ::SendMessage(list, NLM_FILTERTEXT, 0,
                  reinterpret_cast<LPARAM>(static_cast<const char*>(text)));
}

void RequestCurrentRow(HWND list) {
    ::SendMessage(list, NLM_REPORTCURRENT, 0, 0);
}

void TickAllRows(HWND list, BOOL tick) {
    ::SendMessage(list, NLM_TICKALL, 0, tick ? 1 : 0);
}

void RequestChosenRows(HWND list, WPARAM which) {
    ::SendMessage(list, NLM_REPORTROWS, which, 0);
}

void ExportList(HWND list, const char* title) {
    // The title travels in its own message first, since the export message carries none.
    if (title) ::SendMessage(list, NLM_EXPORTTITLE, reinterpret_cast<WPARAM>(title), 0);
    ::SendMessage(list, NLM_EXPORT, 0, 0);
}

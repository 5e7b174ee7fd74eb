// The messages of the host's list control (type "AddinNList"). A window drives the list by
// sending these to the list's window; the list tells the window of the user's acts with the
// notifications below. Row numbers count the rows of the answer shown, 0 its first row.
#pragma once

// --- To the list: wParam, lParam ---------------------------------------------------------------
// Shows the job's answer (job, 1 for tick boxes); a failed job shows its failure, one never
// answered the columns of its function, no job empties the list.
#define NLM_SHOWJOB 0x2340
// The mode for the next job handed over (mode, 1).
#define NLM_SETMODE 0x2341
// Shows only rows whose field has the text (field id, text); an empty text lifts that field's
// restriction.
#define NLM_FILTERFIELD 0x2342
// Ticks (0, 1) or unticks (0, 0) every row shown.
#define NLM_TICKALL 0x2343
// Exports the rows shown (0, 0).
#define NLM_EXPORT 0x2344
// Asks for the chosen rows (0: the ticked ones, 1: the current one; 0): answered with
// UM_LISTSELECT.
#define NLM_REPORTROWS 0x2354
// The title of the next export (text, 0).
#define NLM_EXPORTTITLE 0x2356
// Asks for the current row (0, 0): answered with UM_LISTCONFIRM.
#define NLM_REPORTCURRENT 0x2357
// Returns the current row, negative when none.
#define NLM_GETCURRENT 0x2358
// A display option of a field's column (field id, option).
#define NLM_FIELDOPTION 0x235a
// Writes a cell: wParam two texts of 256 bytes (the field id, the row), lParam the new text.
#define NLM_WRITECELL 0x235b
// Puts the list on a row (0, row); the second also scrolls it into view.
#define NLM_SETROW 0x2363
#define NLM_SHOWROW 0x2364
// Shows only rows that match the text "field=value" (0, text); no text shows all.
#define NLM_FILTERTEXT 0x2365
// Lets the user pick a cell of the row (0, row): answered with UM_LISTCONFIRM.
#define NLM_PICKCELL 0x2367
// Returns a copy of the row's value of the field (row, field id), which the caller frees with
// free(); null when the row is not shown.
#define NLM_CELLTEXT 0x2368
// The dictionary that the next data answer is shown with (job of function 180, 0).
#define NLM_SETDICTIONARY 0x236d
// Shows a data answer with the dictionary (job of function 182, 0).
#define NLM_SHOWDICTDATA 0x236e

// --- To the list's parent --------------------------------------------------------------------
// Chosen rows: lParam the row numbers, each followed by a comma ("0,2,5,"), or after a choice of
// the user the row alone; wParam the list's control id.
#define UM_LISTSELECT 0x2354
// The current row: lParam its number ("-1" for none), wParam the list's control id. After a cell
// pick, lParam "1,<row>" and wParam the text "top,bottom,left,right" of the cell's offsets from
// the list window's top-left corner.
#define UM_LISTCONFIRM 0x2357
// A key on a row: wParam the virtual key, lParam the row number.
#define UM_LISTROWKEY 0x2374
// A row number in wParam.
#define UM_LISTROWNUMBER 0x2355
// A link of a row clicked: wParam the row, lParam the link's value.
#define UM_LISTLINK 0x2377
// The contract of a row clicked: wParam the row.
#define UM_LISTCONTRACT 0x5597

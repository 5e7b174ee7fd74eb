// Documents and pages on a printer's context, recorded in order; a test can make the next
// call of a kind fail.

#include "gdi_objects.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

using win32sim::PrintRecord;

// One log serves the whole process: FailNextPrintCall queues in failing, printCall takes from
// there and adds to records, and the reset hook empties both.
struct PrintLog {
    std::vector<PrintRecord> records;
    std::vector<PrintRecord::Kind> failing;
};

// Made on first use and never destroyed, so it can be reached at whatever point of start-up or
// exit a call comes.
PrintLog& printLog() {
    static PrintLog* log = new PrintLog;
    return *log;
}

// The comma expression lets a static initialiser register the hook. The reset does not touch the
// counter in StartDocA, so job numbers go on rising across resets.
const bool kResetRegistered = (win32sim::AddResetHook([] { printLog() = PrintLog{}; }), true);

// Uses up one queued failure of the kind, so queuing a kind twice fails its next two permitted
// calls.
bool takeFailure(PrintRecord::Kind kind) {
    auto& failing = printLog().failing;
    for (auto it = failing.begin(); it != failing.end(); ++it)
        if (*it == kind) {
            failing.erase(it);
            return true;
        }
    return false;
}

// Runs one call: allowed says whether the document's state permits it, and change updates
// that state when it succeeds. The call is recorded either way.
template <class Change>
int printCall(HDC dc, PrintRecord::Kind kind, bool (*allowed)(const PrinterState&), Change change,
              std::string docName = {}) {
    DeviceContext* context = LookupDc(dc);
    if (!context || !context->printer) {
        SetLastError(ERROR_INVALID_HANDLE);
        return SP_ERROR;
    }
    // The state is asked first: a call out of order fails without using up a queued failure, which
    // then waits for the next permitted call.
    const bool ok = allowed(context->print) && !takeFailure(kind);
    printLog().records.push_back(PrintRecord{kind, dc, std::move(docName), ok});
    // A failed call leaves the state as it was: after a failed EndDoc the document is still open
    // and StartDocA is refused.
    if (!ok) return SP_ERROR;
    return change(context->print);
}

bool documentOpen(const PrinterState& p) {
    return p.docOpen;
}

// Also closes a page left open; otherwise StartPage would be refused in the next document.
int closeDocument(PrinterState& p) {
    p.docOpen = p.pageOpen = false;
    return 1;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

const std::vector<PrintRecord>& PrintLog() {
    return printLog().records;
}

void FailNextPrintCall(PrintRecord::Kind kind) {
    printLog().failing.push_back(kind);
}

}  // namespace win32sim

extern "C" {

int StartDocA(HDC dc, const DOCINFOA* info) {
    // Counts successful starts over all contexts, so the first document gets job 1 and a refused
    // call uses no number.
    static int jobs = 0;
    return printCall(
        dc, PrintRecord::kStartDoc, [](const PrinterState& p) { return !p.docOpen; },
        [](PrinterState& p) {
            p.docOpen = true;
            p.pagesStarted = 0;
            return ++jobs;
        },
        info && info->lpszDocName ? info->lpszDocName : "");
}

int StartPage(HDC dc) {
    return printCall(
        dc, PrintRecord::kStartPage, [](const PrinterState& p) { return p.docOpen && !p.pageOpen; },
        [](PrinterState& p) {
            p.pageOpen = true;
            ++p.pagesStarted;
            return 1;
        });
}

int EndPage(HDC dc) {
    return printCall(
        dc, PrintRecord::kEndPage, [](const PrinterState& p) { return p.pageOpen; },
        [](PrinterState& p) {
            p.pageOpen = false;
            return 1;
        });
}

int EndDoc(HDC dc) {
    return printCall(dc, PrintRecord::kEndDoc, documentOpen, closeDocument);
}

int AbortDoc(HDC dc) {
    return printCall(dc, PrintRecord::kAbortDoc, documentOpen, closeDocument);
}
}

/*
 * Simulates the host's list control: a window that shows a job's answer as rows and reports the
 * user's acts on them. Messages sent to the window reach receive, which logs each one and then
 * changes the rows, filter, ticks or current row. The user's acts check the row in most cases,
 * change the same state and send a message to the parent window, which has handled it when the act
 * returns. Row numbers are indexes into the whole answer, not positions among the rows the filter
 * lets through.
 */
#include "hostsim/lib/host_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/kx_job.h"
#include "host/list_messages.h"
#include "hostsim/lib/text.h"
#include "windows.h"

namespace hostsim {
namespace {

const char kListClass[] = "AddinNList";
// The field the windows name, with 255, before they hand over a fresh answer.
constexpr int kFreshAnswerField = 10001;

// Decides what reaches receive. A message handled there but missing here would go to
// DefWindowProcA and never be logged.
bool isListMessage(UINT message) {
    switch (message) {
        case NLM_SHOWJOB:
        case NLM_SETMODE:
        case NLM_FILTERFIELD:
        case NLM_TICKALL:
        case NLM_EXPORT:
        case NLM_REPORTROWS:
        case NLM_EXPORTTITLE:
        case NLM_REPORTCURRENT:
        case NLM_GETCURRENT:
        case NLM_FIELDOPTION:
        case NLM_WRITECELL:
        case NLM_SETROW:
        case NLM_SHOWROW:
        case NLM_FILTERTEXT:
        case NLM_PICKCELL:
        case NLM_CELLTEXT:
        case NLM_SETDICTIONARY:
        case NLM_SHOWDICTDATA:
            return true;
        default:
            return false;
    }
}

// For these messages wParam is a job pointer that readMessage follows, so one whose wParam means
// anything else must stay out.
bool carriesJob(UINT message) {
    return message == NLM_SHOWJOB || message == NLM_SHOWDICTDATA || message == NLM_SETDICTIONARY;
}

// Every job the host hands out is one of its own.
SimJob* jobOf(WPARAM wParam) {
    // wParam holds an interface pointer, so it is restored as IKxJob first; the static_cast then
    // adjusts it to the SimJob that contains it.
    return static_cast<SimJob*>(reinterpret_cast<IKxJob*>(wParam));
}

const char* textOf(LPARAM value) {
    return reinterpret_cast<const char*>(value);
}

// A field restriction passes a text; the windows also pass a small number in its place.
bool isText(LPARAM value) {
    // Values that fit in 16 bits, such as 255, count as numbers and are never followed as
    // pointers.
    return value != 0 && !IS_INTRESOURCE(value);
}

// The message with its texts and job read out, before the list acts on it.
ListMessage readMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The texts are copied because the log outlives the sender's buffers.
    ListMessage m{message, wParam, lParam, {}, 0};
    if (carriesJob(message) && wParam) m.jobId = jobOf(wParam)->record().id;
    switch (message) {
        case NLM_FILTERFIELD:
        case NLM_FILTERTEXT:
            if (isText(lParam)) m.texts.push_back(textOf(lParam));
            break;
        case NLM_EXPORTTITLE:
            if (wParam) m.texts.push_back(textOf(static_cast<LPARAM>(wParam)));
            break;
        case NLM_WRITECELL:
            if (wParam) {
                // wParam points to two 256-byte buffers, field number then row number; strnlen
                // keeps the read inside each even without a terminator.
                const auto* cell = reinterpret_cast<const char(*)[256]>(wParam);
                m.texts.push_back(std::string(cell[0], strnlen(cell[0], 256)));
                m.texts.push_back(std::string(cell[1], strnlen(cell[1], 256)));
            }
            // Pushed even without a cell, so three texts mean a cell was named and one means it
            // was not; argumentsOf relies on that count.
            m.texts.push_back(OrEmpty(textOf(lParam)));
            break;
        default:
            break;
    }
    return m;
}

// "job #3, 1", "118, \"text\"", "16, 1": the arguments as the trace shows them (GBK).
std::string argumentsOf(const ListMessage& m) {
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    std::string first = m.jobId ? "job #" + std::to_string(m.jobId)
                                : std::to_string(static_cast<long long>(m.wParam));
    std::string second = std::to_string(static_cast<long long>(m.lParam));
    if (m.message == NLM_EXPORTTITLE && !m.texts.empty()) first = quoted(m.texts[0]);
    if ((m.message == NLM_FILTERFIELD || m.message == NLM_FILTERTEXT) && !m.texts.empty())
        second = quoted(m.texts[0]);
    if (m.message == NLM_WRITECELL && m.texts.size() == 3) {
        first = quoted(m.texts[0]) + " " + quoted(m.texts[1]);
        second = quoted(m.texts[2]);
    }
    return first + ", " + second;
}

std::string hex(UINT message) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", message);
    return text;
}

// Reads as atoi does: "2,5," gives 2, and text without a leading number gives 0.
int leadingNumber(const std::string& text) {
    return std::atoi(text.c_str());
}

void registerListClass() {
    // The static makes registration happen once per process, as registering the same class name
    // again would fail.
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;  // each list subclasses its window
        wc.lpszClassName = kListClass;
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
}

}  // namespace

SimList* SimList::FromHandle(HWND hwnd) {
    // Null also when the handle belongs to a control of another kind.
    return dynamic_cast<SimList*>(SimControl::FromHandle(hwnd));
}

SimList::SimList(std::string type, UINT id, HWND window, Observer observer)
    : SimControl(std::move(type), id, window, std::move(observer)) {
    // Until this line the window runs on DefWindowProcA, so list messages have an effect only once
    // the object exists.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProc));
}

LRESULT CALLBACK SimList::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SimList* self = FromHandle(hwnd);
    if (!self || !isListMessage(message)) return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->receive(message, wParam, lParam);
}

std::string SimList::describe(const ControlCall& call) const {
    return call.operation + " " + GbkToUtf8(call.argument);
}

void SimList::log(const ListMessage& message) {
    m_messages.push_back(message);
    record(hex(message.message), argumentsOf(message));
}

LRESULT SimList::receive(UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before acting: some messages make the list notify its parent at once, and whatever
    // the parent sends back must appear after its cause.
    log(readMessage(message, wParam, lParam));
    switch (message) {
        case NLM_SETMODE:
            // Kept for later: show copies the mode into its hand-over record, so it counts only
            // for jobs shown after it.
            m_mode = static_cast<int>(wParam);
            return 0;
        case NLM_SHOWJOB:
        case NLM_SHOWDICTDATA:
            // Rows can be ticked only when NLM_SHOWJOB comes with lParam exactly 1; dictionary
            // data never can.
            show(message, jobOf(wParam), message == NLM_SHOWJOB && lParam == 1);
            return 0;
        case NLM_SETDICTIONARY:
            m_dictionary = wParam ? jobOf(wParam)->answer().rows : std::vector<Row>{};
            return 0;
        case NLM_FILTERFIELD:
            // A text restricts the field in wParam, alongside restrictions on other fields, and an
            // empty text lifts that one. A number in place of the text clears all restrictions if
            // the field is 10001 and otherwise changes nothing.
            if (isText(lParam)) {
                const std::string text = textOf(lParam);
                if (text.empty())
                    m_filter.erase(static_cast<int>(wParam));
                else
                    m_filter[static_cast<int>(wParam)] = text;
            } else if (wParam == kFreshAnswerField) {
                m_filter.clear();
            }
            return 0;
        case NLM_FILTERTEXT:
            setFilterText(isText(lParam) ? textOf(lParam) : nullptr);
            return 0;
        case NLM_TICKALL:
            // Old ticks go first, so with lParam set only the rows now shown end up ticked, not
            // those the filter hides.
            m_ticked.clear();
            if (lParam && m_tickable)
                for (int shown : shownRows()) m_ticked.insert(shown);
            return 0;
        case NLM_EXPORTTITLE:
            m_exportTitle = wParam ? textOf(static_cast<LPARAM>(wParam)) : "";
            return 0;
        case NLM_EXPORT:
            // The title stays for later exports until replaced. The rows are those passing the
            // filter at this moment.
            m_exports.push_back({m_exportTitle, rows()});
            return 0;
        case NLM_REPORTROWS:
            reportChosen(wParam);
            return 0;
        case NLM_REPORTCURRENT:
            notify(UM_LISTCONFIRM, id(), std::to_string(m_current));
            return 0;
        case NLM_GETCURRENT:
            return m_current;
        case NLM_SETROW:
        case NLM_SHOWROW:
            // A row that is not shown leaves the current row as it was.
            if (isShown(static_cast<int>(lParam))) m_current = static_cast<int>(lParam);
            return 0;
        case NLM_WRITECELL:
            writeCell(reinterpret_cast<const char(*)[256]>(wParam), textOf(lParam));
            return 0;
        case NLM_CELLTEXT:
            return reinterpret_cast<LRESULT>(
                cellText(static_cast<int>(wParam), static_cast<int>(lParam)));
        default:  // NLM_FIELDOPTION, NLM_PICKCELL: recorded; the user picks the cell
            return 0;
    }
}

// Starts over for a new job: rows, ticks, failure text and current row are reset, while filter,
// mode, dictionary and export title carry over. An unanswered job shows columns only, an error
// code shows the failure text, anything else shows rows. A null job shows nothing but is still
// recorded as a hand-over.
void SimList::show(UINT message, IKxJob* job, bool tickable) {
    ListHandover handover{message, m_mode};
    m_rows.clear();
    m_failure.clear();
    m_ticked.clear();
    m_current = -1;
    m_tickable = tickable;
    m_function = 0;
    m_shows = ListShows::Nothing;
    if (auto* sim = static_cast<SimJob*>(job)) {
        const JobRecord& record = sim->record();
        m_function = sim->GetFunction();
        handover.jobId = record.id;
        handover.function = m_function;
        handover.sent = record.mode != SendMode::NotSent;
        handover.answered = record.answered;
        if (!record.answered) {
            m_shows = ListShows::Columns;
        } else if (sim->answer().errorCode != 0) {
            m_shows = ListShows::Failure;
            m_failure = sim->answer().errorText;
        } else {
            m_shows = ListShows::Rows;
            m_rows = sim->answer().rows;
        }
    }
    handover.tickable = tickable;
    m_handovers.push_back(handover);
}

// Replaces the whole filter with one restriction: "118=a=b" demands "a=b" in field 118, as only
// the first equals sign splits. Without one, or with nothing before it, no filter remains. Unlike
// NLM_FILTERFIELD, an empty value here is a real restriction.
void SimList::setFilterText(const char* text) {
    m_filter.clear();
    const std::string filter = OrEmpty(text);
    const size_t equals = filter.find('=');
    if (equals == std::string::npos || equals == 0) return;
    m_filter[leadingNumber(filter.substr(0, equals))] = filter.substr(equals + 1);
}

void SimList::writeCell(const char (*cell)[256], const char* text) {
    if (!cell) return;
    const int field = leadingNumber(std::string(cell[0], strnlen(cell[0], 256)));
    const int row = leadingNumber(std::string(cell[1], strnlen(cell[1], 256)));
    // Only the range is checked, so a row hidden by the filter can be written too. A field the row
    // lacks is added.
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_rows[static_cast<size_t>(row)][field] = OrEmpty(text);
}

// Null means the row is not shown; a shown row without the field gives an empty text. Each result
// is a new strdup copy that the list does not keep, so the receiver has to free it.
char* SimList::cellText(int row, int field) const {
    if (!isShown(row)) return nullptr;
    const Row& cells = m_rows[static_cast<size_t>(row)];
    auto it = cells.find(field);
    return strdup(it == cells.end() ? "" : it->second.c_str());
}

// A scripted reply wins and is used once. Otherwise a tickable list, unless asked with 1, reports
// its ticked and shown rows: rows 0 and 2 give "0,2,", none gives an empty text. In the remaining
// cases the current row goes out, as "3,", or "-1" without a comma when there is none.
void SimList::reportChosen(WPARAM which) {
    std::string text;
    if (m_scriptedReply) {
        text = *m_scriptedReply;
        m_scriptedReply.reset();
    } else if (m_tickable && which != 1) {
        for (int shown : shownRows())
            if (m_ticked.count(shown)) text += std::to_string(shown) + ",";
    } else {
        text = m_current >= 0 ? std::to_string(m_current) + "," : "-1";
    }
    notify(UM_LISTSELECT, id(), text);
}

// Each restricted field must be present and match exactly; a missing cell fails even against an
// empty text. With no restrictions every row passes.
bool SimList::passes(const Row& row) const {
    return std::all_of(m_filter.begin(), m_filter.end(), [&](const auto& f) {
        auto it = row.find(f.first);
        return it != row.end() && it->second == f.second;
    });
}

// With four rows of which the filter passes the second and fourth, the result is 1 and 3.
std::vector<int> SimList::shownRows() const {
    std::vector<int> shown;
    if (m_shows != ListShows::Rows) return shown;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (passes(m_rows[i])) shown.push_back(static_cast<int>(i));
    return shown;
}

std::vector<Row> SimList::rows() const {
    std::vector<Row> rows;
    for (int shown : shownRows()) rows.push_back(m_rows[static_cast<size_t>(shown)]);
    return rows;
}

// Asked once per cell a window reads: the one row is looked at, not the whole answer.
bool SimList::isShown(int row) const {
    return m_shows == ListShows::Rows && row >= 0 && row < static_cast<int>(m_rows.size()) &&
           passes(m_rows[static_cast<size_t>(row)]);
}

std::string SimList::cellOffsets(int row, int field) const {
    const std::vector<int> shown = shownRows();
    const auto line = std::find(shown.begin(), shown.end(), row) - shown.begin();
    std::set<int> columns;
    for (const Row& r : m_rows)
        for (const auto& cell : r) columns.insert(cell.first);
    const auto column = std::distance(columns.begin(), columns.find(field));
    const long top = kHeaderHeight + line * kRowHeight;
    const long left = column * kColumnWidth;
    return std::to_string(top) + "," + std::to_string(top + kRowHeight) + "," +
           std::to_string(left) + "," + std::to_string(left + kColumnWidth);
}

// --- The user's acts ---------------------------------------------------------------------

void SimList::choose(const std::string& rowText) {
    const int row = leadingNumber(rowText);
    // The current row moves only to a shown row, but the text goes to the parent unchanged either
    // way.
    if (isShown(row)) m_current = row;
    notify(UM_LISTSELECT, id(), rowText);
}

bool SimList::click(int row) {
    if (!isShown(row)) return false;
    // Set before notifying, since the parent may ask for the current row while it handles the
    // message.
    m_current = row;
    notify(UM_LISTCONFIRM, id(), std::to_string(row));
    return true;
}

bool SimList::key(int virtualKey, int row) {
    if (!isShown(row)) return false;
    m_current = row;
    // wParam carries the key here, not the control's id.
    notify(UM_LISTROWKEY, static_cast<WPARAM>(virtualKey), std::to_string(row));
    return true;
}

bool SimList::pickCell(int row, int field) {
    if (!isShown(row) || !m_rows[static_cast<size_t>(row)].count(field)) return false;
    m_current = row;
    const std::string offsets = cellOffsets(row, field);
    // The same message as a click, but wParam points to the offsets text instead of holding the
    // id. The local string is enough because the send returns only after the parent has handled
    // it.
    notify(UM_LISTCONFIRM, reinterpret_cast<WPARAM>(offsets.c_str()), "1," + std::to_string(row));
    return true;
}

bool SimList::clickLink(int row, LPARAM value) {
    if (!isShown(row)) return false;
    notify(UM_LISTLINK, static_cast<WPARAM>(row), value);
    return true;
}

bool SimList::clickContract(int row) {
    if (!isShown(row)) return false;
    notify(UM_LISTCONTRACT, static_cast<WPARAM>(row), 0);
    return true;
}

void SimList::reportRow(int row) {
    // The number is passed on without checking that such a row is shown.
    notify(UM_LISTROWNUMBER, static_cast<WPARAM>(row), 0);
}

bool SimList::tick(const std::vector<int>& rows, bool on) {
    // All or nothing: one row that is not shown leaves every tick unchanged.
    if (!m_tickable || !std::all_of(rows.begin(), rows.end(), [&](int r) { return isShown(r); }))
        return false;
    for (int row : rows) {
        if (on)
            m_ticked.insert(row);
        else
            m_ticked.erase(row);
    }
    return true;
}

LRESULT SimList::notify(UINT message, WPARAM wParam, const std::string& text) {
    // The text pointer is good only during the send; a parent that needs the text later must copy
    // it.
    return notify(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT SimList::notify(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(GetParent(hwnd()), message, wParam, lParam);
}

std::unique_ptr<SimControl> MakeHostList(HWND parent, const RECT& rect, UINT id, DWORD style,
                                         SimControl::Observer observer) {
    registerListClass();
    // The rectangle holds edges while the call wants sizes: left 10 and right 210 make a width of
    // 200. The id travels in the menu argument, which Windows reads as an id only for child
    // windows.
    HWND window =
        CreateWindowExA(0, kListClass, "", style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!window) return nullptr;
    return std::make_unique<SimList>("AddinNList", id, window, std::move(observer));
}

}  // namespace hostsim

/*
 * Plays a scripted scenario against a simulated host: each JSON step names a verb, a table maps
 * the verb to a function, and that function acts on the host, adds lines to its trace and returns
 * whether it worked. RunScenario takes the steps in order and stops at the first failure, putting
 * the step's number and verb before the reason. Steps share state through the Host: the loaded
 * module, the current client, the opened window, the prepared answers. Order therefore matters: a
 * load step precedes those that need the add-in, and an open step precedes those that act on its
 * window. Text for the module goes from UTF-8 to GBK on the way in and back for the trace.
 */
#include "hostsim/lib/scenario.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <zlib.h>

#include "hostsim/lib/text.h"
#include "hostsim/lib/window.h"
#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

using Step = nlohmann::json;
using Verb = std::function<bool(const Step&, Host&, std::string&)>;

// A step's text in the code page the module works in. A missing key gives the fallback, converted
// in the same way; a value that is not a JSON string makes nlohmann::json throw instead of giving
// the fallback.
std::string text(const Step& step, const char* key, const char* fallback = "") {
    return Utf8ToGbk(step.value(key, std::string(fallback)));
}

// A zlib stream of the bytes. Empty input still gives a few bytes of header and checksum, not an
// empty string. The original length is not stored with the block.
std::string Compressed(const std::string& bytes) {
    // compressBound is the largest size the stream can take, so compress has room even for bytes
    // that do not shrink.
    std::string block(compressBound(bytes.size()), '\0');
    uLongf length = block.size();
    // length goes in as the room in block and comes out as the bytes written; the resize below
    // depends on that to cut off the unused zeros.
    compress(reinterpret_cast<Bytef*>(block.data()), &length,
             reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    block.resize(length);
    return block;
}

// Steps that call into the add-in ask this first, since host.addin() is null until a module is
// loaded. The error carries just the reason; RunScenario adds the step number and verb.
bool needAddin(Host& host, std::string& error) {
    if (host.addin()) return true;
    error = "the module is not loaded";
    return false;
}

// The current client's user; null, with the error said, without a current client.
SimUser* currentUser(Host& host, std::string& error) {
    // The user is part of the client, so the pointer is borrowed: callers use it within their step
    // and do not delete it.
    if (host.currentClient()) return &host.currentClient()->user();
    error = "no current client";
    return nullptr;
}

// Traces what the add-in says of itself. The GBK name is converted here, while the display name
// goes to Quoted as it is; the build date and time are added without conversion.
bool identity(const Step&, Host& host, std::string& error) {
    if (!needAddin(host, error)) return false;
    IAddin* addin = host.addin();
    host.trace.Add("identity: name " + GbkToUtf8(addin->GetName()) + ", display name " +
                   Quoted(addin->GetDisplayName()) + ", built " + addin->GetBuildDate() + " " +
                   addin->GetBuildTime());
    return true;
}

bool interfaces(const Step&, Host& host, std::string& error) {
    if (!needAddin(host, error)) return false;
    // The first call passes no buffer and just asks for the number; the second fills a list of
    // exactly that size. The list must not be resized between the two, because the add-in is told
    // count as its room.
    const int count = host.addin()->GetInterfaces(nullptr, 0);
    std::vector<AddinRegistration> list(count);
    host.addin()->GetInterfaces(list.data(), count);
    host.trace.Add("interfaces: " + std::to_string(count));
    for (const AddinRegistration& r : list)
        host.trace.Add("  " + std::string(r.name) + " " + r.version);
    return true;
}

bool entries(const Step&, Host& host, std::string& error) {
    if (!needAddin(host, error)) return false;
    const std::vector<IFeatureEntry*> list = host.entries();
    host.trace.Add("feature entries: " + std::to_string(list.size()));
    // Room for "0x", the eight hex digits of a 32-bit value and the closing zero, eleven
    // characters at most. Flags of 18 show as "0x12".
    char flags[16];
    for (IFeatureEntry* e : list) {
        std::snprintf(flags, sizeof flags, "0x%x", e->GetFlags());
        host.trace.Add("  kind " + std::to_string(e->GetKind()) + ", flags " + flags + ", code " +
                       GbkToUtf8(e->GetCode()) + ", title " + Quoted(e->GetTitle()));
    }
    return true;
}

// Prepares the answer the back end gives to one function number; nothing is sent by this step
// itself. {"function": 7, "rows": [{"12": "abc"}]} makes function 7 answer with one row whose
// field 12 is "abc". With "when" the same step describes two answers, a failure for the matching
// jobs and the rows for the rest.
bool backend(const Step& step, Host& host, std::string& error) {
    if (!step.contains("function")) {
        error = "backend needs a function";
        return false;
    }
    // Fields the step leaves out keep harmless defaults: error 0, no text, no delay, and an answer
    // that does come.
    Answer answer;
    answer.errorCode = step.value("error", 0);
    answer.errorText = text(step, "text");
    answer.delayMs = step.value("delay", 0u);
    answer.never = step.value("never", false);
    answer.errorNumber = step.value("number", 0);
    for (const auto& row : step.value("rows", Step::array())) {
        Row r;
        // JSON keys are strings but rows are keyed by field number, so "12" becomes 12. A key that
        // does not start with a number makes std::stoi throw.
        for (const auto& [field, value] : row.items()) {
            // {"zlib": "text"}: the text's GBK bytes compressed, as the back end stores data.
            const bool compressed = value.is_object();
            // The conversion to GBK comes before the compression, so the module finds GBK text
            // once it has inflated the block. An object without "zlib" counts as empty text and is
            // still compressed.
            const std::string gbk = Utf8ToGbk(compressed ? value.value("zlib", std::string())
                                                         : value.get<std::string>());
            r[std::stoi(field)] = compressed ? Compressed(gbk) : gbk;
        }
        answer.rows.push_back(std::move(r));
    }
    // Without conditions the one answer, error fields and rows together, serves every job of the
    // function.
    if (!step.contains("when")) {
        host.backend.on(step["function"].get<int>(), answer);
        return true;
    }
    // Only the jobs whose fields have the values get the failure; the others get the rows.
    std::map<int, std::string> when;
    for (const auto& [field, value] : step["when"].items())
        when[std::stoi(field)] = Utf8ToGbk(value.get<std::string>());
    Answer good;
    // The step's answer is split in two: good takes the rows and the delay but no error, and
    // answer keeps the error fields. A "never" in the step therefore holds back just the matching
    // jobs.
    good.rows = std::move(answer.rows);
    good.delayMs = answer.delayMs;
    // A moved-from vector has no promised content, so it is cleared to make sure the failure
    // carries no rows.
    answer.rows.clear();
    // The handler is called for jobs that come after this step has returned, so it holds its own
    // copies of the conditions and both answers.
    host.backend.on(step["function"].get<int>(), [when, good, answer](const JobRecord& job) {
        // All the conditions must hold. With "when" {"10": "A", "11": "B"}, a job with 10=A and
        // 11=C gets the rows, and so does a job without field 11. An empty "when" matches every
        // job. Both sides are compared as GBK bytes.
        for (const auto& [id, value] : when) {
            const FieldCall* field = job.field(id);
            if (!field || field->value != value) return good;
        }
        return answer;
    });
    return true;
}

// The window the last open step made.
bool needWindow(Host& host, Window& window, std::string& error) {
    // The feature can outlive its window, for example after a click that closed it, so the handle
    // is checked as well as the pointer. The caller's window is assigned only on success; callers
    // start it with a null handle and must not use it after false.
    IFeature* feature = host.opened();
    if (feature && IsWindow(feature->GetHwnd())) {
        window = Window(feature->GetHwnd());
        return true;
    }
    error = "no window is open";
    return false;
}

// Types text into an item of the open window. It does not go through actOn because the trace line
// depends on the kind of control.
bool typeStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int id = step.value("id", 0);
    const std::string typed = text(step, "text");
    // The control is looked up before typing so that text meant for a "SafeEdit" appears in the
    // trace as "****". An item that is no host control gives null here and is traced with its
    // text.
    const SimControl* control = window.hostControl(id);
    const bool secret = control && control->type() == "SafeEdit";
    // Traced before the act, so lines that the typing itself causes come after it, and a refused
    // attempt still shows in the trace.
    host.trace.Add("type " + std::to_string(id) + " " + (secret ? "****" : Quoted(typed)));
    if (!window.type(id, typed)) {
        error = "item " + std::to_string(id) + " cannot be typed into";
        return false;
    }
    host.pump();
    return true;
}

// Follows the order of typeStep: trace, act, pump. A refused click returns before the pump.
bool clickStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int id = step.value("id", 0);
    host.trace.Add("click " + std::to_string(id));
    if (!window.click(id)) {
        error = "item " + std::to_string(id) + " cannot be clicked";
        return false;
    }
    host.pump();
    return true;
}

// The dialog of the template, whenever it opens, gets its texts typed and is answered by clicks
// on its items in order; an item the user cannot reach in this opening is passed over, and the
// clicks end with the dialog, so one list serves openings that differ (a page closed by its
// only button).
bool dialogStep(const Step& step, Host& host, std::string& error) {
    // Zero stands for a missing template. Both parts are checked here because the handler below
    // runs later, when it can no longer fail the step.
    const UINT templateId = step.value("template", 0u);
    const std::vector<int> clicks = step.value("click", std::vector<int>());
    if (!templateId || clicks.empty()) {
        error = "a dialog step needs a template and the items to click";
        return false;
    }
    // nlohmann::json keeps object keys sorted as text, so the typing follows that order and not
    // the order in the file: item "10" is typed before item "9". The clicks are an array and keep
    // their order.
    std::vector<std::pair<int, std::string>> typed;
    if (step.contains("type"))
        for (const auto& [id, value] : step["type"].items())
            typed.emplace_back(std::stoi(id), Utf8ToGbk(value.get<std::string>()));
    const bool deliver = step.value("deliver", false);
    // The step just registers this handler, so it must come before the step that opens the dialog.
    // The lists are captured by copy because the step object is gone from scope by then; host is
    // captured by reference and must outlive the handler.
    host.onModal(templateId, [&host, templateId, clicks, typed, deliver](HWND dialog) {
        Window window(dialog);
        host.trace.Add("dialog " + std::to_string(templateId) + " " + Quoted(WindowText(dialog)));
        for (const auto& [id, text] : typed) {
            host.trace.Add("  dialog: type " + std::to_string(id) + " " + Quoted(text));
            window.type(id, text);
        }
        for (int id : clicks) {
            // An earlier click may have closed the dialog. Its handle is then dead, and looking up
            // further items would ask a window that no longer exists.
            if (!IsWindow(dialog)) break;
            const HWND item = window.item(id);
            // IsWindowVisible also takes hidden parents into account, so a button on a page that
            // is not showing is passed over, as is a disabled one. Passed-over items leave no
            // trace line.
            if (!IsWindowVisible(item) || !IsWindowEnabled(item)) continue;
            host.trace.Add("  dialog: click " + std::to_string(id));
            window.click(id);
        }
        // Runs while the handler is still active, after the clicks, and just for steps that ask
        // for it.
        if (deliver) host.pump();
    });
    return true;
}

// A user's act on an item of the window the last open made, traced and then delivered.
bool actOn(const Step& step, Host& host, std::string& error, const std::string& what,
           const std::function<bool(Window&, int)>& act) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int id = step.value("id", 0);
    host.trace.Add(what + " " + std::to_string(id));
    if (!act(window, id)) {
        error = "item " + std::to_string(id) + ": cannot " + what;
        return false;
    }
    host.pump();
    return true;
}

// "2026-12-27" as a date; false for any other form.
bool readDate(const std::string& text, SYSTEMTIME& date) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) != 3) return false;
    // The third member of SYSTEMTIME is the day of the week, left at 0 here, so the day comes
    // fourth: "2026-12-27" gives {2026, 12, 0, 27, 0, 0, 0, 0}.
    date = SYSTEMTIME{
        static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day), 0, 0, 0, 0};
    return true;
}

// The host's local time from now on: "2026-12-28 11:35" (seconds may follow).
bool nowStep(const Step& step, Host& host, std::string& error) {
    const std::string text = step.value("time", std::string());
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // sscanf returns how many numbers it read. "2026-12-28 11:35" gives five and leaves second at
    // 0; with ":20" added it gives six. A date without a time gives three and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute,
                    &second) < 5) {
        error = "a time reads yyyy-mm-dd hh:mm[:ss], not \"" + text + "\"";
        return false;
    }
    // Sets the simulated Windows local time, not host.clock, which the "advance" step moves.
    win32sim::SetNowLocal(year, month, day, hour, minute, second);
    host.trace.Add("now " + text);
    return true;
}

// Chooses a line by its index, 0 when the step names none. The lambda may refer to the local index
// because actOn calls it before returning.
bool chooseStep(const Step& step, Host& host, std::string& error) {
    const int index = step.value("index", 0);
    return actOn(step, host, error, "choose line " + std::to_string(index) + " of",
                 [&](Window& w, int id) { return w.choose(id, index); });
}

// The same for the pages of a tab control, through chooseTab.
bool tabStep(const Step& step, Host& host, std::string& error) {
    const int index = step.value("index", 0);
    return actOn(step, host, error, "choose tab " + std::to_string(index) + " of",
                 [&](Window& w, int id) { return w.chooseTab(id, index); });
}

// Reads the date before looking for the window, so a malformed date is reported as such even when
// no window is open.
bool dateStep(const Step& step, Host& host, std::string& error) {
    const std::string text = step.value("date", std::string());
    SYSTEMTIME date{};
    if (!readDate(text, date)) {
        error = "a date reads yyyy-mm-dd, not \"" + text + "\"";
        return false;
    }
    return actOn(step, host, error, "choose date " + text + " in",
                 [&](Window& w, int id) { return w.chooseDate(id, date); });
}

// One step of a spin control for each scenario step, upwards unless "up" is false.
bool spinStep(const Step& step, Host& host, std::string& error) {
    const bool up = step.value("up", true);
    return actOn(step, host, error, std::string("step ") + (up ? "up" : "down"),
                 [&](Window& w, int id) { return w.spin(id, up); });
}

bool leaveStep(const Step& step, Host& host, std::string& error) {
    return actOn(step, host, error, "leave", [](Window& w, int id) { return w.leave(id); });
}

// A key has no item id: it goes to whatever has the focus, so an earlier step must have put the
// focus somewhere. An open window is required all the same.
bool keyStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int key = step.value("key", 0);
    host.trace.Add("press key " + std::to_string(key));
    if (!win32sim::ui::PressKey(key)) {
        error = "nothing has the focus";
        return false;
    }
    host.pump();
    return true;
}

// The host frame gives the window the last open made its client size, as the host does when it
// places a feature window.
bool sizeStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int width = step.value("width", 0), height = step.value("height", 0);
    host.trace.Add("size " + std::to_string(width) + " x " + std::to_string(height));
    // The two flags make the call ignore the position 0, 0 and the null insert-after handle, so
    // the window stays where it is in place and stacking order. A missing width or height counts
    // as 0.
    SetWindowPos(window.hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
    return true;
}

// What the window shows: each item's text, or that it is hidden.
bool showStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    // Without "items" the loop has nothing to do and the step succeeds with no trace line.
    for (int id : step.value("items", std::vector<int>())) {
        // A hidden item is a result to show, not a failure, and its text is not read.
        const bool shown = IsWindowVisible(window.item(id)) != FALSE;
        host.trace.Add("  item " + std::to_string(id) + ": " +
                       (shown ? Quoted(window.text(id)) : std::string("hidden")));
    }
    return true;
}

// The host list a step names ("list", default 100) in the window the last open made.
SimList* listOf(const Step& step, Host& host, std::string& error) {
    // The list belongs to the window, so the pointer is used within the step and not kept. Null
    // comes with the error already set, either by needWindow or below.
    Window window(nullptr);
    if (!needWindow(host, window, error)) return nullptr;
    const int id = step.value("list", 100);
    SimList* list = window.list(id);
    if (!list) error = "the window has no list " + std::to_string(id);
    return list;
}

// The user chooses rows of a list: the window is told the row text as it stands ("0,2,").
bool rowsStep(const Step& step, Host& host, std::string& error) {
    SimList* list = listOf(step, host, error);
    if (!list) return false;
    // The text is passed on unparsed; a missing "rows" hands the list an empty string.
    const std::string rows = step.value("rows", std::string());
    host.trace.Add("choose rows " + Quoted(rows) + " of list " + std::to_string(list->id()));
    list->choose(rows);
    host.pump();
    return true;
}

// The user clicks a row of a list (it becomes current), or the row's contract.
bool rowStep(const Step& step, Host& host, std::string& error, bool contract) {
    // Serves two verbs: "row" passes contract as false and "contract" as true. They differ in the
    // call made on the list and in the trace wording.
    SimList* list = listOf(step, host, error);
    if (!list) return false;
    const int row = step.value("row", 0);
    host.trace.Add(std::string(contract ? "click the contract of row " : "click row ") +
                   std::to_string(row) + " of list " + std::to_string(list->id()));
    // False from the list means the row is not among those it shows; the step then fails before
    // the pump.
    if (!(contract ? list->clickContract(row) : list->click(row))) {
        error = "list " + std::to_string(list->id()) + " does not show row " + std::to_string(row);
        return false;
    }
    host.pump();
    return true;
}

// The user ticks rows of a list with tick boxes.
bool tickStep(const Step& step, Host& host, std::string& error) {
    SimList* list = listOf(step, host, error);
    if (!list) return false;
    const std::vector<int> rows = step.value("rows", std::vector<int>());
    // Built for the trace alone: rows [0, 2] show as "0,2,". The list gets the numbers themselves.
    std::string shown;
    for (int row : rows) shown += std::to_string(row) + ",";
    host.trace.Add("tick rows " + shown + " of list " + std::to_string(list->id()));
    if (!list->tick(rows)) {
        error = "list " + std::to_string(list->id()) + " cannot tick those rows";
        return false;
    }
    return true;
}

// What a list view of the window shows: its column titles, then each row's cells.
void showListView(HWND view, int id, Host& host) {
    // The contents are asked for with window messages, so the cells come from the control itself
    // and not from the answer that filled it.
    const int rows = static_cast<int>(SendMessageA(view, LVM_GETITEMCOUNT, 0, 0));
    const HWND header = reinterpret_cast<HWND>(SendMessageA(view, LVM_GETHEADER, 0, 0));
    // A list view has no message for its number of columns, so its header control is asked.
    const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    host.trace.Add("  list " + std::to_string(id) + ": " + std::to_string(rows) + " rows");
    // The cell at (row, column); row -1 is the column's title.
    auto cell = [view](int row, int column) {
        // Texts longer than 511 bytes are cut to fit with the closing zero. The empty start gives
        // an empty cell when the control writes nothing.
        char text[512] = "";
        if (row < 0) {
            LVCOLUMNA title{};
            title.mask = LVCF_TEXT;
            title.pszText = text;
            title.cchTextMax = sizeof text;
            SendMessageA(view, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&title));
        } else {
            LVITEMA item{};
            // For this message the row travels as the message parameter and the column in
            // iSubItem, while the title request above takes the column as its parameter.
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(view, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        }
        return Quoted(text);
    };
    // Starting at -1 lets the titles go through the same loop as the cells. A view of two columns
    // and one row gives a "columns:" line and a "row 0:" line, each with two quoted texts.
    for (int row = -1; row < rows; ++row) {
        std::string line = row < 0 ? "    columns:" : "    row " + std::to_string(row) + ":";
        for (int column = 0; column < columns; ++column) line += " " + cell(row, column);
        host.trace.Add(line);
    }
}

// What a list shows: a host list its rows, each with its number in the answer and its fields;
// a list view of the window its cells.
bool showListStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int id = step.value("list", 100);
    // The window class decides which way to read the list. It is checked first because listOf
    // would report an ordinary list view as missing if window.list does not know its id.
    char className[32] = "";
    GetClassNameA(window.item(id), className, sizeof className);
    if (std::string(className) == WC_LISTVIEWA) {
        showListView(window.item(id), id, host);
        return true;
    }
    SimList* list = listOf(step, host, error);
    if (!list) return false;
    const std::string head = "  list " + std::to_string(list->id()) + ": ";
    // Three of the states are told in one line and return; Rows alone goes on to the code below.
    switch (list->shows()) {
        case ListShows::Nothing:
            host.trace.Add(head + "empty");
            return true;
        case ListShows::Columns:
            host.trace.Add(head + "columns of function " + std::to_string(list->function()));
            return true;
        case ListShows::Failure:
            host.trace.Add(head + "failure " + Quoted(list->failureText()));
            return true;
        case ListShows::Rows:
            break;
    }
    // The two lists run in parallel: rows[i] is the place in the answer and shown[i] holds the
    // fields of that same row. A list showing answer rows 2 and 0 traces "row 2:" with shown[0],
    // then "row 0:" with shown[1].
    const std::vector<int> rows = list->shownRows();
    host.trace.Add(head + std::to_string(rows.size()) + " rows of function " +
                   std::to_string(list->function()));
    const std::vector<Row> shown = list->rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string line = "    row " + std::to_string(rows[i]) + ":";
        for (const auto& [field, value] : shown[i])
            line += " " + std::to_string(field) + "=" + Quoted(value);
        host.trace.Add(line);
    }
    return true;
}

// The profile a step names: "login" (the current client's), "system", "user" or "client".
SimProfile* profileOf(const Step& step, Host& host, std::string& error) {
    // Besides the names above, "hostlist" gives the host's list profile. The host or its client
    // owns the profile, so the pointer is borrowed.
    const std::string of = step.value("of", std::string("login"));
    if (of == "system") return &host.systemProfile;
    if (of == "user") return &host.userProfile;
    if (of == "client") return &host.clientProfile;
    if (of == "hostlist") return &host.hostList;
    if (of == "login" && host.currentClient()) return &host.currentClient()->loginProfile;
    // "login" gets this far just when there is no current client, hence its own message; any other
    // name here is unknown.
    error = of == "login" ? "the host has no client" : "no profile \"" + of + "\"";
    return nullptr;
}

// Fills a profile from XML in the step or from a file; "xml" wins when both are given. The new
// tree replaces the old one, it is not merged into it.
bool profileStep(const Step& step, Host& host, std::string& error) {
    SimProfile* profile = profileOf(step, host, error);
    if (!profile) return false;
    const std::string of = step.value("of", std::string("login"));
    if (step.contains("xml")) {
        // LoadXml takes GBK, so the text is converted first, while LoadFile below reads a UTF-8
        // file by itself. On failure the old tree stays. The trace shows the step's own UTF-8
        // text.
        if (!profile->LoadXml(text(step, "xml"))) {
            error = "the " + of + " profile's XML does not read";
            return false;
        }
        host.trace.Add(of + " profile " + step.value("xml", std::string()));
        return true;
    }
    const std::string file = step.value("file", std::string());
    if (!profile->LoadFile(file)) {
        error = "cannot read the profile " + file;
        return false;
    }
    host.trace.Add(of + " profile from " + file);
    return true;
}

// The values the module read from a profile, one line per element.
void traceReads(const std::string& label, SimProfile& profile, Trace& trace) {
    // Joins neighbouring reads of one element and keeps their order. Reads of x and y on A, x on
    // B, then z on A give three lines: A with x and y, B with x, A with z.
    std::string line;
    std::string path;
    for (const ProfileRead& read : profile.reads()) {
        // The test for an empty line starts the first line even when the first path is itself
        // empty and so equals the initial path.
        if (read.path != path || line.empty()) {
            if (!line.empty()) trace.Add(line);
            path = read.path;
            line = "  " + label + " " + GbkToUtf8(path) + ":";
        }
        line += " " + GbkToUtf8(read.name) + "=" + Quoted(read.value);
    }
    // The loop writes a line when the next element begins, so the last one is still waiting here.
    if (!line.empty()) trace.Add(line);
    // Clearing keeps these reads out of the next report.
    profile.clearReads();
}

// Runs one of the add-in's profile notifications and shows what it read.
bool profileNotice(Host& host, std::string& error, const char* what,
                   void (IAddin::*notice)(LPARAM)) {
    if (!needAddin(host, error)) return false;
    // Taken once, so the profile cleared before the notification is the one shown after it.
    // Without a client just the system profile is reported.
    SimClient* client = host.currentClient();
    // Reads from earlier steps are dropped, leaving those the notification causes.
    if (client) client->loginProfile.clearReads();
    host.systemProfile.clearReads();
    host.trace.Add(what);
    (host.addin()->*notice)(0);
    // Pumped before the reads are shown, so that reads made while messages are delivered are
    // reported too.
    host.pump();
    if (client) traceReads("login", client->loginProfile, host.trace);
    traceReads("system", host.systemProfile, host.trace);
    return true;
}

// Writes the file at a Windows path when the step has a text, else shows what it holds.
bool fileStep(const Step& step, Host& host, std::string& error) {
    const std::string path = text(step, "path");
    // The Windows path is mapped to one on the real file system; an empty result means that no
    // simulated drive holds it, for example before the "drive" step.
    const std::string hostPath = win32sim::HostPath(path);
    if (hostPath.empty()) {
        error = "no drive holds " + GbkToUtf8(path);
        return false;
    }
    // "from" replaces "text" when both are given. It copies a file's bytes unchanged, while "text"
    // is written as GBK.
    if (step.contains("text") || step.contains("from")) {
        std::string bytes = text(step, "text");
        if (step.contains("from")) {
            const std::string from = step.value("from", std::string());
            std::ifstream source(from, std::ios::binary);
            if (!source) {
                error = "cannot read " + from;
                return false;
            }
            bytes.assign(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
        }
        // The folders are made first because ofstream creates a file but not the folders above it.
        std::filesystem::create_directories(std::filesystem::path(hostPath).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the next step runs.
        std::ofstream(hostPath, std::ios::binary) << bytes;
        host.trace.Add("file " + Quoted(path) + " written");
        return true;
    }
    std::ifstream in(hostPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read from the buffer and do not touch the stream's state, so in is false here
    // just when the file did not open. An empty file shows as an empty quoted text, not as
    // "missing".
    host.trace.Add("file " + Quoted(path) + ": " + (in ? Quoted(bytes) : std::string("missing")));
    return true;
}

// The user clicks a character of a rich edit; the shell calls that follow are shown.
bool linkStep(const Step& step, Host& host, std::string& error) {
    Window window(nullptr);
    if (!needWindow(host, window, error)) return false;
    const int id = step.value("id", 0);
    const LONG at = step.value("at", 0);
    // The list of shell calls covers earlier steps too. Its length before the click marks where
    // the new calls begin: with two calls recorded, the loop below starts at index 2.
    const size_t before = win32sim::ShellExecutions().size();
    host.trace.Add("click character " + std::to_string(at) + " of item " + std::to_string(id));
    if (!win32sim::ui::ClickRichEditText(window.item(id), at)) {
        error = "item " + std::to_string(id) + " is no rich edit the user can reach";
        return false;
    }
    host.pump();
    const auto& calls = win32sim::ShellExecutions();
    for (size_t i = before; i < calls.size(); ++i)
        host.trace.Add("shell " + Quoted(calls[i].verb) + " " + Quoted(calls[i].file) + " " +
                       GbkToUtf8(calls[i].parameters));
    return true;
}

// Calls the personal-data function, opened at its first call.
bool callStep(const Step& step, Host& host, std::string& error) {
    if (!needAddin(host, error)) return false;
    // A function object opened by an earlier call is used again, so "code" matters just while none
    // is open.
    IAddinFunction* function = host.openedFunction();
    if (!function) function = host.openFunction(text(step, "code", "SorelGN.FN260"));
    if (!function) {
        error = "the entry makes no function object";
        return false;
    }
    PersonalDataCall call;
    const std::string operation = step.value("operation", std::string("upload"));
    // Two words are known by name; any other text is read as a number, so a test can pass an
    // operation without a name: "7" gives 7. Text without a leading number gives 0.
    call.operation = operation == "upload"     ? kPersonalDataUpload
                     : operation == "download" ? kPersonalDataDownload
                                               : std::atoi(operation.c_str());
    call.key = text(step, "key");
    call.path = text(step, "path");
    call.noPrompt = step.value("noprompt", false);
    call.type = step.value("type", 0);
    call.loginText = text(step, "login");
    call.field1217 = text(step, "1217");
    call.name = text(step, "name");
    host.callPersonalData(function, call);
    return true;
}

// Built at the first call and shared after that. A new verb needs an entry here; short ones are
// written in place, longer ones as functions above. Each must return true or set the error, since
// RunScenario shows that text as the reason.
const std::map<std::string, Verb>& verbs() {
    static const std::map<std::string, Verb> table = {
        {"load",
         [](const Step& step, Host& host, std::string& error) {
             // QV_MODULE_PATH is the module to load when the step names none.
             if (host.load(step.value("path", std::string(QV_MODULE_PATH)))) return true;
             error = "the module does not load";
             return false;
         }},
        {"identity", identity},
        {"interfaces", interfaces},
        {"initialize",
         [](const Step&, Host& host, std::string& error) {
             if (!needAddin(host, error)) return false;
             host.initialize();
             return true;
         }},
        {"entries", entries},
        {"backend", backend},
        {"open",
         [](const Step& step, Host& host, std::string& error) {
             if (!needAddin(host, error)) return false;
             // The step succeeds whether or not a window appears; a later step that needs one
             // reports its absence through needWindow.
             host.open(text(step, "code"));
             return true;
         }},
        {"type", typeStep},
        {"click", clickStep},
        {"show", showStep},
        {"size", sizeStep},
        {"link", linkStep},
        {"choose", chooseStep},
        {"tab", tabStep},
        {"date", dateStep},
        {"spin", spinStep},
        {"key", keyStep},
        {"leave", leaveStep},
        {"rows", rowsStep},
        {"row", [](const Step& step, Host& host,
                   std::string& error) { return rowStep(step, host, error, false); }},
        {"contract", [](const Step& step, Host& host,
                        std::string& error) { return rowStep(step, host, error, true); }},
        {"tick", tickStep},
        {"showlist", showListStep},
        {"advance",
         [](const Step& step, Host& host, std::string&) {
             host.clock.advance(step.value("ms", 0u));
             return true;
         }},
        {"dialog", dialogStep},
        {"now", nowStep},
        {"box",
         [](const Step& step, Host& host, std::string&) {
             host.gui.answer(step.value("answer", IDOK));
             return true;
         }},
        {"client",
         [](const Step& step, Host& host, std::string&) {
             // The added client becomes the current one at once, so later steps on the user, the
             // security or the login profile apply to it.
             host.setCurrentClient(&host.addClient(text(step, "id", "C2"), text(step, "user", "U2"),
                                                   text(step, "account", "A2")));
             host.trace.Add("client " + GbkToUtf8(host.currentClient()->GetClientId()));
             return true;
         }},
        {"security",
         [](const Step& step, Host& host, std::string& error) {
             SimUser* user = currentUser(host, error);
             if (!user) return false;
             SimUser::SecurityFacts facts;
             facts.market = static_cast<uint8_t>(step.value("market", 0));
             const std::string code = text(step, "code");
             // Recorded with the current client's user, so a "client" step between this one and
             // the module's question changes who is asked.
             user->KnowSecurity(code, facts);
             host.trace.Add("security " + GbkToUtf8(code) + " known on market " +
                            std::to_string(facts.market));
             return true;
         }},
        {"customer",
         [](const Step& step, Host& host, std::string& error) {
             SimUser* user = currentUser(host, error);
             if (!user) return false;
             const std::string name = text(step, "name");
             user->SetCustomerName(name);
             host.trace.Add("customer name " + GbkToUtf8(name));
             return true;
         }},
        {"reportuser",
         [](const Step& step, Host& host, std::string& error) {
             if (!needAddin(host, error)) return false;
             // A named client need not be the current one. An unknown name and a host with no
             // current client both give null and the same error.
             SimClient* client = step.contains("client") ? host.findClient(text(step, "client"))
                                                         : host.currentClient();
             if (!client) {
                 error = "no such client";
                 return false;
             }
             host.reportUser(&client->user());
             return true;
         }},
        {"messaging",
         [](const Step& step, Host& host, std::string&) {
             const bool installed = step.value("installed", true);
             if (installed)
                 host.messagingClient.install();
             else
                 host.messagingClient.uninstall();
             host.trace.Add(installed ? "messaging client installed"
                                      : "messaging client not installed");
             return true;
         }},
        {"profile", profileStep},
        {"drive",
         [](const Step&, Host& host, std::string&) {
             host.useTemporaryDrive();
             return true;
         }},
        {"file", fileStep},
        {"brokertag",
         [](const Step& step, Host& host, std::string&) {
             host.setBrokerTag(text(step, "tag"), step.value("number", 0));
             host.trace.Add("broker tag " + Quoted(text(step, "tag")) + " (" +
                            std::to_string(step.value("number", 0)) + ")");
             return true;
         }},
        {"comm",
         [](const Step& step, Host& host, std::string&) {
             // Prepared for the next connection, so it belongs before the step that makes the
             // module connect. Without "error" the code is 0.
             Answer answer = Answer::Error(step.value("error", 0), text(step, "text"));
             answer.delayMs = step.value("delay", 0u);
             answer.never = step.value("never", false);
             host.comm.answerConnect(answer);
             return true;
         }},
        {"call", callStep},
        {"loadconfig",
         [](const Step&, Host& host, std::string& error) {
             return profileNotice(host, error, "load configuration", &IAddin::LoadConfig);
         }},
        {"fontsize",
         [](const Step&, Host& host, std::string& error) {
             return profileNotice(host, error, "reload font size", &IAddin::ReloadFontSize);
         }},
        {"unload",
         [](const Step&, Host& host, std::string&) {
             // Uninitialize has to come first, while the module's code is still loaded. Without an
             // add-in the step goes straight to the unload and still succeeds.
             if (host.addin()) host.addin()->Uninitialize();
             host.unload();
             return true;
         }},
    };
    return table;
}

}  // namespace

// A scenario without steps succeeds. After a failure the host keeps what the earlier steps did,
// including the trace, and the remaining steps do not run.
bool RunScenario(const nlohmann::json& scenario, Host& host, std::string& error) {
    int index = 0;
    for (const Step& step : scenario.value("steps", Step::array())) {
        // Counted before use, so messages number the steps from 1.
        ++index;
        const std::string verb = step.value("do", std::string());
        auto it = verbs().find(verb);
        // A step without "do" has an empty verb and ends here too.
        if (it == verbs().end()) {
            error = "step " + std::to_string(index) + ": unknown verb \"" + verb + "\"";
            return false;
        }
        // A fresh string for each step keeps the caller's error untouched while steps succeed. A
        // click with nothing open as the third step gives "step 3 (click): no window is open".
        std::string why;
        if (!it->second(step, host, why)) {
            error = "step " + std::to_string(index) + " (" + verb + "): " + why;
            return false;
        }
    }
    return true;
}

}  // namespace hostsim

// The host's list control "AddinNList": a headless window that shows the answer of a job its
// window hands it, filtered, ticked and chosen as a user would, and that tells its window of
// the user's acts with the notifications of host/list_messages.h. It keeps its own copy of the
// answer, so the window may release the job at once. Rows are numbered as in the answer (0 its
// first row), whatever a filter hides.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hostsim/lib/controls.h"
#include "hostsim/lib/job.h"

namespace hostsim {

// A message the list received, with its texts read out (GBK) and the job it carried.
struct ListMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::vector<std::string> texts;
    int jobId = 0;
};

// A job handed over to be shown, with the mode set before it.
struct ListHandover {
    UINT message = 0;  // NLM_SHOWJOB or NLM_SHOWDICTDATA
    int mode = 0;
    int jobId = 0;  // 0: the list was emptied
    int function = 0;
    bool sent = false;
    bool answered = false;
    bool tickable = false;
};

struct ListExport {
    std::string title;  // GBK
    std::vector<Row> rows;
};

enum class ListShows { Nothing, Columns, Rows, Failure };

class SimList final : public SimControl {
public:
    // The list of the window, or null when it is none.
    static SimList* FromHandle(HWND hwnd);
    SimList(std::string type, UINT id, HWND window, Observer observer);

    // --- What the window did and what the list shows ---
    const std::vector<ListMessage>& messages() const { return m_messages; }
    const std::vector<ListHandover>& handovers() const { return m_handovers; }
    int mode() const { return m_mode; }
    ListShows shows() const { return m_shows; }
    // The function of the job shown (its columns, rows or failure).
    int function() const { return m_function; }
    const std::string& failureText() const { return m_failure; }
    bool tickable() const { return m_tickable; }
    // The field restrictions in force: field id to text.
    const std::map<int, std::string>& filter() const { return m_filter; }
    // The answer's numbers of the rows shown, in order, and those rows.
    std::vector<int> shownRows() const;
    std::vector<Row> rows() const;
    std::vector<int> ticked() const { return {m_ticked.begin(), m_ticked.end()}; }
    int currentRow() const { return m_current; }
    const std::vector<Row>& dictionary() const { return m_dictionary; }
    const std::vector<ListExport>& exports() const { return m_exports; }

    // --- What the user does; false, doing nothing, when the row is not shown ---
    // Chooses rows: the window gets UM_LISTSELECT with the text as it stands ("0,2,"); the
    // leading row becomes current.
    void choose(const std::string& rowText);
    // Clicks a row: it becomes current and the window gets UM_LISTCONFIRM with its number.
    bool click(int row);
    // Presses a key on a row: it becomes current; UM_LISTROWKEY.
    bool key(int virtualKey, int row);
    // Picks a cell of a row: UM_LISTCONFIRM with "1,<row>" and the cell's offsets.
    bool pickCell(int row, int field);
    // Clicks a row's link or its contract.
    bool clickLink(int row, LPARAM value);
    bool clickContract(int row);
    // The list reports a row number (UM_LISTROWNUMBER).
    void reportRow(int row);
    // Ticks or unticks rows of a tickable list.
    bool tick(const std::vector<int>& rows, bool on = true);
    // The text of the next answer to NLM_REPORTROWS, in place of the list's own.
    void replyToRowRequest(std::string rowText) { m_scriptedReply = std::move(rowText); }

    // Geometry of the headless list: a header, then rows of one height; a column per field
    // of the answer, in field order, all of one width.
    static constexpr int kHeaderHeight = 20;
    static constexpr int kRowHeight = 18;
    static constexpr int kColumnWidth = 80;

protected:
    void* typed() override { return nullptr; }
    std::string describe(const ControlCall& call) const override;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT receive(UINT message, WPARAM wParam, LPARAM lParam);
    void show(UINT message, IKxJob* job, bool tickable);
    void writeCell(const char (*cell)[256], const char* text);
    char* cellText(int row, int field) const;
    void setFilterText(const char* text);
    void reportChosen(WPARAM which);
    void log(const ListMessage& message);

    bool isShown(int row) const;
    bool passes(const Row& row) const;
    std::string cellOffsets(int row, int field) const;
    LRESULT notify(UINT message, WPARAM wParam, const std::string& text);
    LRESULT notify(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<ListMessage> m_messages;
    std::vector<ListHandover> m_handovers;
    std::vector<ListExport> m_exports;
    int m_mode = 0;
    ListShows m_shows = ListShows::Nothing;
    int m_function = 0;
    std::string m_failure;
    bool m_tickable = false;
    std::vector<Row> m_rows;
    std::vector<Row> m_dictionary;
    std::map<int, std::string> m_filter;
    std::set<int> m_ticked;
    int m_current = -1;
    std::string m_exportTitle;
    std::optional<std::string> m_scriptedReply;
};

// The list window, made for IAddinPort::CreateControl.
std::unique_ptr<SimControl> MakeHostList(HWND parent, const RECT& rect, UINT id, DWORD style,
                                         SimControl::Observer observer);

}  // namespace hostsim

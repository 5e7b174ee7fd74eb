// A report list whose columns are measured, as the windows fill one from an answer: each column
// centred under its title and as wide as the widest text it shows plus a margin. The widths are
// set once, after every row is in, with the list's redrawing off meanwhile; then the list sorts
// again by its header's state.
//
//   const int width = InsertMeasuredColumn(list, 0, "代码", list.GetFont());
//   CMeasuredFill fill(list, &width, 1, kNavy, kPale);
//   fill.Cell(0, 0, "600001");
//   fill.Finish(20);
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <afxwin.h>

#include "ui/report_list_ctrl.h"

// The width of the text in the font, in pixels.
int MeasureText(CDC& dc, const char* text);

// Inserts a centred column as wide as its title in the font, sorted as text by its header;
// returns that width.
int InsertMeasuredColumn(CReportListCtrl& list, int column, const char* title, CFont* font);

class CMeasuredFill {
public:
    // Empties the list, its redrawing off; the columns start at the widths given (their
    // titles').
    CMeasuredFill(CReportListCtrl& list, const int* widths, int columns, COLORREF textColor,
                  COLORREF backColor);
    ~CMeasuredFill();
    CMeasuredFill(const CMeasuredFill&) = delete;
    CMeasuredFill& operator=(const CMeasuredFill&) = delete;

    // Column 0 inserts the row, its data the row number; the others set their cell.
    void Cell(int row, int column, const char* text) { Cell(row, column, text, std::strlen(text)); }
    // length is strlen(text).
    void Cell(int row, int column, const char* text, size_t length);
    // Every column's cell of the row at once, as Cell of each in column order.
    void Row(int row, const char* const* texts, const size_t* lengths);
    // Each column gets its width plus the margin; the sort is asked for and the list redrawn.
    void Finish(int margin);
    // The width each column has reached, margin not included.
    const std::vector<int>& Widths() const { return m_widths; }

private:
    void measure(int column, const char* text, size_t length);

    // A column's text often repeats the row above's (a market, a date, the client's own
    // account): its width is then known.
    struct LastMeasured {
        static constexpr size_t kTextSize = 64;  // a longer text is measured each time
        static constexpr size_t kNone = SIZE_MAX;
        size_t length = kNone;
        int width = 0;
        char text[kTextSize];
    };

    CReportListCtrl& m_list;
    CClientDC m_dc;
    // By handle: the framework's wrapper of the old font is temporary and goes with the first
    // message the fill sends when no message is being handled.
    HGDIOBJ m_oldFont;
    std::vector<int> m_widths;
    std::vector<LastMeasured> m_last;
    COLORREF m_textColor;
    COLORREF m_backColor;
};

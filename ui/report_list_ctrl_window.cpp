// The report list's window: the header's attachment, painting every cell, clicks and the space
// bar on check boxes, the sort its header asks for, the context menu and the font zoom.
#include <windows.h>
// commdlg.h needs windows.h first, as the Windows SDK has it.
#include <commdlg.h>

#include <algorithm>

#include "core/list_compare.h"
#include "host/host_types.h"
#include "res/resource.h"
#include "ui/report_list_ctrl.h"
#include "ui/report_list_messages.h"
#include "ui/report_output.h"

namespace {

constexpr COLORREF kListBackground = RGB(0xFA, 0xFA, 0xFA);
// A COLORREF keeps blue in the high byte and red in the low one, so this is red 0x1D, green 0xBE,
// blue 0xC7, the reverse of the RGB() argument order above.
constexpr COLORREF kHighlightBack = 0xC7BE1D;
constexpr COLORREF kSelectedBack = RGB(0xBC, 0xBC, 0xBC);
constexpr COLORREF kCheckMark = RGB(255, 0, 0);
constexpr int kHeaderBand = 18;  // the client's top band painted with the background

// Where the check mark's seven strokes start, from the cell's top-left corner.
constexpr POINT kCheckStrokes[] = {{10, 5}, {9, 6}, {8, 7}, {7, 8}, {6, 9}, {5, 8}, {4, 7}};
// LineTo leaves out its end point, so a stroke colours exactly this many pixels: the first,
// starting at y 5 and ending at y 8, covers 5, 6 and 7.
constexpr int kCheckStrokeLength = 3;

// The font heights of the zoom levels 0, 1 and 2.
constexpr int kZoomHeights[] = {13, 14, 16};

}  // namespace

// The custom draw notification is reflected: the list would send it to its parent, and MFC hands
// it back here, so the parent needs no drawing code. The menu commands arrive here because the
// popup is tracked with this window as its owner.
BEGIN_MESSAGE_MAP(CReportListCtrl, CListCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CReportListCtrl::OnCustomDraw)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
ON_MESSAGE(UM_LISTSORT, &CReportListCtrl::OnSort)
ON_COMMAND(ID_REPORT_LIST_OUTPUT, &CReportListCtrl::OnOutput)
ON_COMMAND_RANGE(ID_REPORT_LIST_PARENT_1, ID_REPORT_LIST_PARENT_3,
                 &CReportListCtrl::OnParentCommand)
ON_COMMAND(ID_REPORT_LIST_SUMMARY, &CReportListCtrl::OnSummary)
ON_COMMAND(ID_REPORT_LIST_REFRESH, &CReportListCtrl::OnRefresh)
ON_COMMAND(ID_REPORT_LIST_PARENT_4, &CReportListCtrl::OnAskParent)
END_MESSAGE_MAP()

// --- The window and its header ----------------------------------------------------------------

void CReportListCtrl::attachHeader() {
    // Both PreSubclassWindow and OnCreate call this, and a window handle must not be subclassed
    // twice. The flag is set after success alone, so a first call that finds no header leaves the
    // second free to try again.
    if (m_headerSubclassed) return;
    if (CHeaderCtrl* header = CListCtrl::GetHeaderCtrl())
        if (m_header.SubclassWindow(header->m_hWnd)) m_headerSubclassed = 1;
}

// A control from a dialog template exists complete with its header by now, so the header is
// attached here. For a list being created this runs before WM_CREATE, when there is no header yet,
// and OnCreate does the work.
void CReportListCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    attachHeader();
}

int CReportListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The control sets itself up in the base handler, so the header is looked for only after it.
    // Returning -1 makes the window's creation fail.
    if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    attachHeader();
    return 0;
}

void CReportListCtrl::OnDestroy() {
    // WM_DESTROY comes while the window handle is still valid, so whatever freeRecords asks of the
    // control is still answered.
    freeRecords();
    releaseSpareBlocks();
    CListCtrl::OnDestroy();
}

// TRUE reports the background as erased, which avoids the flicker of a fill under the cells. The
// price is that custom drawing must cover the client itself: paintBackground does the area around
// the rows and paintCell the cells.
BOOL CReportListCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

BOOL CReportListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* note = reinterpret_cast<const NMHDR*>(lParam);
    // The header notifies its parent, which is this list. The code comes in an ANSI or a Unicode
    // form, so both are accepted.
    if (note && (note->code == HDN_ENDTRACKA || note->code == HDN_ENDTRACKW)) {
        SetRedraw(FALSE);
        // A new column width moves the cells to its right as well as the strip beside the last
        // column, so the whole client is repainted and not just the dragged column.
        Invalidate(TRUE);
        SetRedraw(TRUE);
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

LRESULT CReportListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Forgotten after as well: a handler (a sort's comparison) may look rows up as they move.
    const bool keeps = keepsRecords(message);
    // Row -1 with a null record leaves nothing remembered, so a lookup made while this message is
    // handled cannot meet a record kept from before it.
    if (!keeps) rememberRecord(-1, nullptr);
    if (message == WM_SETFONT) {
        // The dialog's zoom level + 1 rides in the high word.
        const int zoom = HIWORD(lParam) - 1;
        // An ordinary WM_SETFONT has 0 in the high word, giving level -1, and both fonts stay as
        // they are. A high word of 2 gives level 1 and height 14; one of 4 gives 3, past the
        // table's end, and is ignored.
        if (zoom >= 0 && zoom < static_cast<int>(std::size(kZoomHeights))) {
            createFont(kZoomHeights[zoom]);
            m_header.SetHeaderFontHeight(kZoomHeights[zoom]);
        }
    }
    const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
    if (!keeps) rememberRecord(-1, nullptr);
    return result;
}

// --- Geometry ---------------------------------------------------------------------------------

// Column 0's bounds span the whole row: it ends where the first later visible column begins.
CRect CReportListCtrl::cellRect(int row, int column) const {
    CRect rect;
    GetSubItemRect(row, column, LVIR_BOUNDS, rect);
    if (column == 0) {
        CHeaderCtrl* header = CListCtrl::GetHeaderCtrl();
        const int columns = header ? header->GetItemCount() : 0;
        // Hidden columns have width 0 and are passed over. If no later column is visible, the loop
        // changes nothing and the row's full bounds stand, which are then column 0's own.
        for (int c = 1; c < columns; ++c) {
            if (GetColumnWidth(c) == 0) continue;
            CRect next;
            GetSubItemRect(row, c, LVIR_BOUNDS, next);
            rect.right = next.left;
            break;
        }
    }
    return rect;
}

// From column 0's left edge to the last column's right edge.
CRect CReportListCtrl::rowRect(int row) const {
    CRect rect = cellRect(row, 0);
    // With a single column, column 0's rectangle already is the row. Otherwise the larger right
    // edge wins, so the result is never narrower than column 0.
    if (m_columnCount > 1)
        rect.right = std::max(rect.right, cellRect(row, m_columnCount - 1).right);
    return rect;
}

// --- Painting ---------------------------------------------------------------------------------

void CReportListCtrl::paintBackground(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    const int rows = GetItemCount();
    // Without rows there is no row rectangle to measure from, so the whole client is filled at
    // once.
    if (rows == 0) {
        pDC->FillSolidRect(&client, kListBackground);
        return;
    }
    // The first row supplies the columns' left and right edges, the last row the lower edge. The
    // fills that follow use them to colour the client around the rows, since OnEraseBkgnd erases
    // nothing.
    const CRect first = rowRect(0);
    const CRect last = rowRect(rows - 1);
    pDC->FillSolidRect(first.left, 0, first.Width(), first.top, kListBackground);
    pDC->FillSolidRect(client.left, client.top, client.Width(), kHeaderBand, kListBackground);
    // The strip beside the last column: with rows ending at 300 in a client 400 wide, it starts at
    // 300 and is 100 wide. Rows reaching the client's edge or beyond need none.
    if (first.right < client.right)
        pDC->FillSolidRect(first.right, client.top, client.right - first.right, client.Height(),
                           kListBackground);
    if (last.bottom < client.bottom)
        pDC->FillSolidRect(client.left, last.bottom, client.Width(), client.bottom - last.bottom,
                           kListBackground);
}

// A highlighted row, then a dimmed one, then a selected one override the cell's colours.
void CReportListCtrl::rowColors(int row, const RowRecord& record, bool firstSelectedOnly,
                                COLORREF& text, COLORREF& back) const {
    // The first condition that holds decides, so a row both highlighted and selected looks
    // highlighted. The override also replaces the grey text OnCustomDraw chose for a disabled row.
    // If none holds, the caller's colours stay untouched. With firstSelectedOnly just the row
    // GetSelectedRow answers counts as selected, otherwise any row in the selected state.
    if (record.highlighted) {
        back = kHighlightBack;
        text = RGB(0, 0, 0);
    } else if (record.dimmed) {
        text = ::GetSysColor(COLOR_WINDOWTEXT);
        back = ::GetSysColor(COLOR_BTNFACE);
    } else if (firstSelectedOnly ? GetSelectedRow() == row
                                 : (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0) {
        text = ::GetSysColor(COLOR_WINDOWTEXT);
        back = kSelectedBack;
    }
}

// Top, right and bottom; the left edge too for every column but the first.
void CReportListCtrl::drawGrid(CDC* pDC, const CRect& r, int column) {
    CPen pen(PS_SOLID, 1, m_gridColor);
    // The previous pen must be back in the context before this function ends, because the local
    // pen's destructor deletes it and GDI cannot delete a selected pen.
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.left, r.bottom);
    if (column != 0) pDC->LineTo(r.left, r.top);
    pDC->SelectObject(old);
}

void CReportListCtrl::drawKeptText(CDC* pDC, CRect rect, const Cell& cell, COLORREF text,
                                   COLORREF back, bool selectFont) {
    // Returning here leaves the context's colours, mode and font unchanged.
    if (cell.text.Empty()) return;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(text);
    pDC->SetBkColor(back);
    // Without selectFont the text is drawn in whichever font the context already holds; paintCell
    // does this for the text beside a check box.
    CFont* old = selectFont ? pDC->SelectObject(&m_font) : nullptr;
    // rect is passed by value, so this step down from the top grid line does not reach the caller.
    rect.top += 1;
    // A length of -1 makes DrawText read up to the terminating null. The cell's align value is
    // used directly as DT_ flags, and DT_VCENTER takes effect only together with DT_SINGLELINE.
    pDC->DrawText(cell.text.Text(), -1, &rect,
                  static_cast<UINT>(cell.align) | DT_VCENTER | DT_SINGLELINE);
    if (old) pDC->SelectObject(old);
}

void CReportListCtrl::paintCell(CDC* pDC, int row, int column, COLORREF textColor,
                                COLORREF backColor) {
    const CRect rect = cellRect(row, column);
    const RowRecord* record = recordOf(row);
    const Cell* cell = cellOf(row, column);
    // A position without a cell still gets its fill and grid, in the colours passed in. Past this
    // branch the record is dereferenced without a test, so cellOf must answer null for a row that
    // has no record.
    if (!cell) {
        pDC->FillSolidRect(&rect, backColor);
        drawGrid(pDC, rect, column);
        return;
    }
    // A check value of -1 means the cell has no box. With m_checkBoxes off, a cell holding 0 or 1
    // is drawn as plain text too.
    const bool checkCell = cell->check != -1 && m_checkBoxes;
    rowColors(row, *record, checkCell, textColor, backColor);
    pDC->FillSolidRect(&rect, backColor);
    if (checkCell) pDC->FillSolidRect(&rect, backColor);
    drawGrid(pDC, rect, column);
    if (!checkCell) {
        drawKeptText(pDC, rect, *cell, textColor, backColor, true);
        return;
    }
    // The box is a square as high as the row less 2 pixels above and below: a cell from y 40 to 58
    // gives top 42, bottom 56 and a side of 14, starting 1 pixel in from the cell's left edge.
    const int left = rect.left + 1, top = rect.top + 2, bottom = rect.bottom - 2;
    const int right = left + (bottom - top);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = pDC->SelectObject(&black);
    pDC->MoveTo(left, top);
    pDC->LineTo(right, top);
    pDC->LineTo(right, bottom);
    pDC->LineTo(left, bottom);
    pDC->LineTo(left, top);
    if (cell->check == 1) {
        CPen mark(PS_SOLID, 1, record->enabled ? kCheckMark : ::GetSysColor(COLOR_GRAYTEXT));
        pDC->SelectObject(&mark);
        for (const POINT& s : kCheckStrokes) {
            pDC->MoveTo(rect.left + s.x, rect.top + s.y);
            pDC->LineTo(rect.left + s.x, rect.top + s.y + kCheckStrokeLength);
        }
        // The mark pen is destroyed at the end of this block, so it has to leave the context
        // first. The black pen is swapped out the same way before the function ends.
        pDC->SelectObject(&black);
    }
    pDC->SelectObject(old);
    // The text's rectangle starts at the box's right edge, so alignment and clipping work within
    // what is left of the cell.
    drawKeptText(pDC, CRect(right, rect.top, rect.right, rect.bottom), *cell, textColor, backColor,
                 false);
}

// The control calls this in stages, and each answer asks for the next: the whole list (paint the
// surroundings, request items), the item (request its cells), then the single cell, which
// paintCell draws completely. CDRF_SKIPDEFAULT there keeps the control from drawing over it.
void CReportListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    CDC* dc = CDC::FromHandle(draw->nmcd.hdc);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            if (GetItemCount() == 0) {
                paintBackground(dc);
                *pResult = CDRF_SKIPDEFAULT;
                return;
            }
            // Without columns the list keeps its own background.
            if (m_columnCount > 0) paintBackground(dc);
            *pResult = CDRF_NOTIFYITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT:
            *pResult = CDRF_NOTIFYSUBITEMDRAW;
            return;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec);
            const int column = draw->iSubItem;
            const RowRecord* record = recordOf(row);
            const Cell* cell = cellOf(row, column);
            COLORREF text = cell ? cell->textColor : ::GetSysColor(COLOR_WINDOWTEXT);
            COLORREF back = cell ? cell->backColor : ::GetSysColor(COLOR_WINDOW);
            // Grey replaces the cell's own text colour in a disabled row. It is a starting value:
            // rowColors may still override it inside paintCell.
            if (record && !record->enabled) text = ::GetSysColor(COLOR_GRAYTEXT);
            draw->clrText = text;
            draw->clrTextBk = back;
            paintCell(dc, row, column, text, back);
            *pResult = CDRF_SKIPDEFAULT;
            return;
        }
        default:
            *pResult = CDRF_DODEFAULT;
    }
}

// --- Clicks and keys --------------------------------------------------------------------------

void CReportListCtrl::toggleCheck(int row) {
    Cell* first = cellOf(row, 0);
    if (!first) return;
    // The mouse and space bar handlers come here only with 0 or 1. A -1 would become 0, that is, a
    // cell without a box would gain an empty one.
    first->check = first->check ? 0 : 1;
    const CRect box = cellRect(row, 0);
    InvalidateRect(&box, FALSE);
    SelectRow(row);
    // In single-check mode at most one box is meant to stay ticked. With row 2 remembered, ticking
    // row 5 clears and repaints row 2 and remembers 5; unticking row 5 afterwards sets the memory
    // to -1, meaning none.
    if (m_singleCheck) {
        if (first->check == 1) {
            if (m_lastCheckedRow != -1 && m_lastCheckedRow != row) {
                if (Cell* previous = cellOf(m_lastCheckedRow, 0)) previous->check = 0;
                const CRect other = cellRect(m_lastCheckedRow, 0);
                InvalidateRect(&other, FALSE);
            }
            m_lastCheckedRow = row;
        } else {
            m_lastCheckedRow = -1;
        }
    }
    // The message is sent, not posted, and goes out after the check values are settled, so an
    // owner that reads the list in its handler sees the new state, including the box cleared in
    // single-check mode.
    if (m_checkBoxes) ::SendMessageA(m_owner, UM_LISTCHECKCHANGED, static_cast<WPARAM>(row), 0);
    UpdateWindow();
}

// The row under the point, or -1.
int CReportListCtrl::rowAt(CPoint point) {
    // SubItemHitTest recognises a hit in any column, and its answer is already -1 when the point
    // is on no row.
    LVHITTESTINFO hit{};
    hit.pt = point;
    return SubItemHitTest(&hit);
}

void CReportListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    // The tests run in order, and the first match ends the click. A click in one of these columns,
    // or beside every row, is reported and never reaches the base class, so the control does not
    // act on it. Clicks in other columns go on to the second list and then to the check box test.
    if (m_cellClickNotify) {
        const int row = rowAt(point);
        if (row < 0) {
            ::SendMessageA(m_owner, UM_LISTCLICK, 0, 0);
            return;
        }
        for (int column : m_clickColumns)
            if (cellRect(row, column).PtInRect(point)) {
                ::SendMessageA(m_owner, UM_LISTCLICK, 0, 0);
                ::SendMessageA(m_owner, UM_LISTCELLCLICK, static_cast<WPARAM>(row), column);
                return;
            }
    }
    if (m_cellClickNotify2 && !m_clickColumns2.empty()) {
        const int row = rowAt(point);
        if (row >= 0)
            for (int column : m_clickColumns2)
                if (cellRect(row, column).PtInRect(point)) {
                    ::SendMessageA(m_owner, UM_LISTCELLCLICK2, static_cast<WPARAM>(row), column);
                    return;
                }
    }
    const int row = rowAt(point);
    if (row >= 0) {
        const RowRecord* record = recordOf(row);
        // A disabled row, or one without a record, swallows the click here: no box is toggled and
        // the control does not get to select the row.
        if (!record || !record->enabled) return;
        const Cell* first = cellOf(row, 0);
        // All of column 0 responds, not just the drawn square. The click then still goes to the
        // control below.
        if (first && (first->check == 0 || first->check == 1) && cellRect(row, 0).PtInRect(point))
            toggleCheck(row);
    }
    CListCtrl::OnLButtonDown(nFlags, point);
}

BOOL CReportListCtrl::PreTranslateMessage(MSG* pMsg) {
    // The key is seen before it is dispatched, so the box changes first. The message is not
    // consumed and continues to the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_SPACE) {
        const int row = GetSelectedRow();
        const Cell* first = cellOf(row, 0);
        if (first && (first->check == 0 || first->check == 1)) toggleCheck(row);
    } else if (pMsg->message == WM_WINDOWPOSCHANGED) {
        Invalidate(FALSE);
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

// --- The context menu -------------------------------------------------------------------------

void CReportListCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
    // The control handles the click first, so its own selection work is done before the menu
    // opens.
    CListCtrl::OnRButtonDown(nFlags, point);
    CMenu menu;
    if (!menu.LoadMenu(IDR_REPORT_LIST_MENU)) return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        if (m_exportDisabled)
            popup->EnableMenuItem(ID_REPORT_LIST_OUTPUT, MF_BYCOMMAND | MF_GRAYED);
        // The click arrives in client coordinates while TrackPopupMenu expects screen ones. The
        // chosen command is posted to this window as WM_COMMAND, so its handler runs after the
        // menu has been destroyed.
        CPoint screen = point;
        ClientToScreen(&screen);
        popup->TrackPopupMenu(TPM_LEFTALIGN, screen.x, screen.y, this);
    }
    menu.DestroyMenu();
}

// The rows go to a text file the user names, the list's title proposed as its name. The file
// is only opened once chosen, so a cancel or a refused file leaves an old one as it was.
void CReportListCtrl::OnOutput() {
    // The menu item is already greyed in this case; the test covers the command arriving by
    // another way.
    if (m_exportDisabled) return;
    char path[MAX_PATH] = "";
    ::lstrcpynA(path, m_title, sizeof path);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ::GetParent(m_hWnd);
    // The filter is pairs of label and pattern separated by nulls. It must end in two nulls: the
    // one written last and the one the compiler adds to the literal.
    dialog.lpstrFilter = "文本文件(*.txt)\0*.txt\0所有文件(*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrDefExt = "txt";
    // The host's working folder stays where it was.
    dialog.Flags =
        OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // The dialog answers zero for a cancel and for an error of its own alike, so both end quietly.
    if (!::GetSaveFileNameA(&dialog)) return;
    if (ExportReportText(this, path)) return;
    CString text;
    text.Format("无法写入文件:%s", path);
    ::MessageBoxA(dialog.hwndOwner, text, "提示", MB_OK | MB_ICONSTOP);
}

void CReportListCtrl::OnParentCommand(UINT nID) {
    // The parent gets the same command id as if the menu were its own. Posting lets this handler
    // return before the parent acts.
    GetParent()->PostMessage(WM_COMMAND, nID, 0);
}

// This one goes to m_owner, which also receives the click and check messages, whereas the
// neighbouring commands go to GetParent().
void CReportListCtrl::OnSummary() {
    ::PostMessageA(m_owner, UM_LISTSUMMARY, 0, 0);
}

void CReportListCtrl::OnRefresh() {
    GetParent()->PostMessage(UM_FEATUREREFRESH, 0, 1);
}

void CReportListCtrl::OnAskParent() {
    GetParent()->PostMessage(UM_LISTPARENTCOMMAND, 0, 0);
}

// --- Sorting ----------------------------------------------------------------------------------

void CReportListCtrl::SortByKeys(const int* columns, const int* directions, int count) {
    // The keys are stored in the header's state, where OnSort reads them when the posted message
    // arrives. The rows are therefore not yet sorted on return. The lParam of 0 means no
    // UM_LISTSORTED follows.
    m_header.SetSortKeys(columns, directions, count);
    PostMessage(UM_LISTSORT, 0, 0);
}

// The prepared data of one sort. Keys are built once per cell before sorting, so a comparison does
// not have to fetch and convert texts again.
struct CReportListCtrl::SortPass {
    struct Key {
        int column;
        int direction;
    };
    std::vector<Key> columns;
    // By the row's position before the sort, then by column; a missing cell has the default key.
    std::vector<CListSortKey> keys;
};

// Every row's record learns its position, by which the comparison finds its keys.
CReportListCtrl::SortPass CReportListCtrl::sortPass(const CXHeaderCtrl::SortState& sort) {
    SortPass pass;
    // Column numbers index the header's direction and type arrays, so one outside the range is
    // dropped before it is used. Directions are stored by column, not by key order: keys 4 and 1
    // take direction[4] and direction[1].
    auto inRange = [](int column) { return column >= 0 && column < CXHeaderCtrl::kMaxColumns; };
    if (sort.multiColumn == 1) {
        for (int i = 0; i < sort.keyCount && i < CXHeaderCtrl::kMaxColumns; ++i)
            if (inRange(sort.keys[i]))
                pass.columns.push_back({sort.keys[i], sort.direction[sort.keys[i]]});
    } else if (inRange(sort.sortColumn)) {
        pass.columns.push_back({sort.sortColumn, sort.sortDirection});
    }
    const int rows = GetItemCount();
    pass.keys.reserve(static_cast<size_t>(rows) * pass.columns.size());
    for (int row = 0; row < rows; ++row) {
        RowRecord* record = recordOf(row);
        if (record) record->position = row;
        // A key is pushed for every chosen column even if the row has no record or cell. Otherwise
        // later rows would shift and CompareRows would read another row's keys.
        for (const SortPass::Key& key : pass.columns) {
            const Cell* cell = cellIn(record, key.column);
            pass.keys.push_back(cell ? CListSortKey(cell->text.Text(), sort.colType[key.column])
                                     : CListSortKey());
        }
    }
    return pass;
}

LRESULT CReportListCtrl::OnSort(WPARAM, LPARAM lParam) {
    // A reference, so what is changed here changes the header's own state.
    CXHeaderCtrl::SortState& sort = m_header.GetSortState();
    if (m_lockCount > 0) {
        // A refused request still frees the header, or it would refuse every later click.
        m_header.SetBusy(FALSE);
        return 0;
    }
    // In single-column mode a direction of 0 means no sort is wanted.
    if (!sort.multiColumn && !sort.sortDirection) {
        m_header.SetBusy(FALSE);
        return 0;
    }
    if (!m_header.IsBusy()) m_header.SetBusy(TRUE);
    SortPass pass = sortPass(sort);
    if (sort.multiColumn == 1 || sort.sortColumn != -1) {
        sort.list = this;
        // SortItems returns only when the sort is finished, so the local pass outlives every
        // comparison that points to it.
        SortItems(&CReportListCtrl::CompareRows, reinterpret_cast<DWORD_PTR>(&pass));
    }
    m_header.SetBusy(FALSE);
    // After a double click the direction goes back to 0, so another single-column request does
    // nothing until a direction is set again. The parent is told only if there are rows.
    if (lParam == 1) {
        sort.sortDirection = 0;
        if (GetItemCount() > 0) GetParent()->PostMessage(UM_LISTSORTED, 0, 0);
    }
    return 0;
}

// The item data are the rows' records; the kept texts are compared, so a list that keeps none
// finds every row equal.
int CALLBACK CReportListCtrl::CompareRows(LPARAM first, LPARAM second, LPARAM sortPass) {
    const auto* a = reinterpret_cast<const RowRecord*>(first);
    const auto* b = reinterpret_cast<const RowRecord*>(second);
    const auto* pass = reinterpret_cast<const SortPass*>(sortPass);
    if (!a || !b || !pass) return 0;
    const size_t count = pass->columns.size();
    // The position is the row's place before the sort, so it stays valid while the control moves
    // items. With 2 key columns, position 3 starts at index 6 and uses keys 6 and 7.
    const CListSortKey* keysA = pass->keys.data() + static_cast<size_t>(a->position) * count;
    const CListSortKey* keysB = pass->keys.data() + static_cast<size_t>(b->position) * count;
    // Later columns matter only while the earlier ones tie; the first difference decides, with
    // that column's direction applied by CompareListKeys.
    for (size_t k = 0; k < count; ++k)
        if (const int result = CompareListKeys(keysA[k], keysB[k], pass->columns[k].direction))
            return result;
    return 0;
}

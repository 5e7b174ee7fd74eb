// The edits a feature window makes to its form when it adapts one dialog template to a feature
// code and a broker: texts, visibility, enabling and positions of the template's controls, read
// and changed by id in the dialog's client pixels. Every edit reads the rectangles as they are
// at that moment, so a rule written after another sees what the earlier one left. A missing
// control is left alone and measures as an empty rectangle.
//
//   CFormEditor form(*this);
//   form.Hide({IDC_MIN_LBL, IDC_MIN, IDC_MIN_UNIT});
//   form.MoveBy(Ctrls(kTermRow, IDC_ORDER), 0, form.Top(IDC_UNIT) - form.Top(IDC_MIN));
#pragma once

#include <initializer_list>
#include <vector>

#include <afxwin.h>

using CtrlIds = std::vector<int>;

namespace form_detail {
inline size_t Count(int) {
    return 1;
}
template <size_t N>
size_t Count(const int (&)[N]) {
    return N;
}
inline void Append(CtrlIds& ids, int id) {
    ids.push_back(id);
}
template <size_t N>
void Append(CtrlIds& ids, const int (&row)[N]) {
    ids.insert(ids.end(), row, row + N);
}
}  // namespace form_detail

// Ids and rows of ids (int arrays) joined in order.
template <class... Parts>
CtrlIds Ctrls(const Parts&... parts) {
    CtrlIds ids;
    ids.reserve((form_detail::Count(parts) + ... + 0));
    (form_detail::Append(ids, parts), ...);
    return ids;
}

// How a control is stacked: lowered sits 3 px lower (a label beside its field); advancing moves
// the running y below it. A gap of -1 takes the stack's own.
struct StackItem {
    enum Mark { Lowered, Advancing, LoweredAdvancing, Fixed };
    int id;
    Mark mark;
    int gap = -1;
};

class CFormEditor {
public:
    explicit CFormEditor(CWnd& dialog) : m_dialog(dialog) {}

    CWnd& Dialog() const { return m_dialog; }
    // The control's window rectangle in the dialog's client coordinates.
    CRect Rect(int id) const;
    int Left(int id) const { return Rect(id).left; }
    int Top(int id) const { return Rect(id).top; }
    int Right(int id) const { return Rect(id).right; }
    int Bottom(int id) const { return Rect(id).bottom; }
    int Width(int id) const { return Rect(id).Width(); }
    int Height(int id) const { return Rect(id).Height(); }
    // The text's width in the control's font.
    int TextWidth(int id, const char* text) const;

    void Show(const CtrlIds& ids, int how = SW_SHOW);
    void Hide(const CtrlIds& ids) { Show(ids, SW_HIDE); }
    void Enable(const CtrlIds& ids, BOOL enable);
    void SetText(const CtrlIds& ids, const char* text);
    // The text of a resource string.
    void SetString(const CtrlIds& ids, UINT stringId);

    // Moves keeping size and visibility.
    void MoveBy(const CtrlIds& ids, int dx, int dy);
    void MoveTo(int id, int left, int top);
    // Moves the controls together so that the first one's top becomes top.
    void MoveTopTo(const CtrlIds& ids, int top);
    // Moves so that each control's bottom becomes bottom, keeping its left edge and height.
    void MoveBottomTo(const CtrlIds& ids, int bottom);
    void Place(int id, int left, int top, int width, int height);
    // Puts the control on the other's rectangle.
    void PlaceAt(int id, int other);

    // Stacks the controls from the running y with the gap (each shown); returns the new y.
    int Stack(int y, int gap, std::initializer_list<StackItem> items);

private:
    CWnd* item(int id) const { return m_dialog.GetDlgItem(id); }

    CWnd& m_dialog;
};

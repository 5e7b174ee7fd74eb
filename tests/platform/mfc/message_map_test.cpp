/*
 * Sends messages straight into WindowProc and OnWndMsg and compares the handler calls recorded in
 * g_seen. CForm's map is searched before the map of its base, and a control that has an attached
 * object gets the first turn at its own notifications through reflected entries. The handle map
 * tests then cover the link between window handles and CWnd objects: permanent entries, temporary
 * ones, and an object that deletes itself along with its window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxwin.h"

namespace {

// Handles that no window stands behind: the maps only need them as keys.
HWND fakeHandle(UINT_PTR n) {
    return reinterpret_cast<HWND>(n);
}

// Handlers append here in call order. The vector outlives a single test, so the fixture empties it
// before the next one.
std::vector<std::string> g_seen;

class CBaseForm : public CWnd {
protected:
    afx_msg void OnBaseButton() { g_seen.push_back("base button"); }
    afx_msg void OnOverridden() { g_seen.push_back("base overridden"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseForm, CWnd)
ON_BN_CLICKED(10, &CBaseForm::OnBaseButton)
ON_BN_CLICKED(11, &CBaseForm::OnOverridden)
END_MESSAGE_MAP()

class CForm : public CBaseForm {
public:
    using CWnd::OnWndMsg;

protected:
    // This hides the base method and is not virtual. It wins because CForm's own map has an entry
    // for ID 11, found before the base entry for the same ID.
    afx_msg void OnOverridden() { g_seen.push_back("derived overridden"); }
    afx_msg void OnRange(UINT id) { g_seen.push_back("range " + std::to_string(id)); }
    afx_msg void OnEditChange() { g_seen.push_back("edit change"); }
    // The value stored through result becomes the return value of WindowProc for WM_NOTIFY.
    afx_msg void OnNotice(NMHDR* header, LRESULT* result) {
        g_seen.push_back("notify " + std::to_string(header->idFrom));
        *result = 5;
    }
    afx_msg LRESULT OnAnswer(WPARAM wParam, LPARAM lParam) {
        g_seen.push_back("answer");
        return static_cast<LRESULT>(wParam + lParam);
    }
    afx_msg void OnSize(UINT type, int cx, int cy) {
        g_seen.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" +
                         std::to_string(cy));
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
        g_seen.push_back("down " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
                         std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CForm, CBaseForm)
ON_BN_CLICKED(11, &CForm::OnOverridden)
ON_COMMAND_RANGE(20, 29, &CForm::OnRange)
ON_EN_CHANGE(30, &CForm::OnEditChange)
ON_NOTIFY(NM_CLICK, 40, &CForm::OnNotice)
ON_MESSAGE(0x1788, &CForm::OnAnswer)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// A control that handles its own notifications before its parent sees them.
class CSelfFilteringEdit : public CEdit {
protected:
    afx_msg void OnReflectedChange() { g_seen.push_back("edit's own change"); }
    // Stores 9 where the form's handler stores 5, so the return value alone tells which of the two
    // ran.
    afx_msg void OnReflectedClick(NMHDR*, LRESULT* result) {
        g_seen.push_back("edit's own click");
        *result = 9;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfFilteringEdit, CEdit)
ON_CONTROL_REFLECT(EN_CHANGE, &CSelfFilteringEdit::OnReflectedChange)
ON_NOTIFY_REFLECT(NM_CLICK, &CSelfFilteringEdit::OnReflectedClick)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override { g_seen.clear(); }

    // WM_COMMAND carries the ID in the low word of wParam and the notification code in the high
    // word. With no control handle lParam is 0, so there is no control to reflect to.
    LRESULT command(UINT id, UINT code, HWND control = nullptr) {
        return form.WindowProc(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
    }

    CForm form;
};

TEST_F(MessageMapTest, CommandsFindTheMostDerivedEntryAlongTheChain) {
    command(10, BN_CLICKED);
    command(11, BN_CLICKED);
    command(25, BN_CLICKED);
    command(30, EN_CHANGE);
    command(30, EN_KILLFOCUS);  // no entry: default processing, nothing seen
    command(99, BN_CLICKED);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"base button", "derived overridden", "range 25",
                                                "edit change"}));
}

TEST_F(MessageMapTest, MessagesAndNotificationsCarryTheirArguments) {
    EXPECT_EQ(form.WindowProc(0x1788, 40, 2), 42);
    form.WindowProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    // The -5 travels in the low 16 bits of lParam and must be sign-extended when unpacked; read as
    // unsigned it would arrive as 65531.
    form.WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7));
    NMHDR header{fakeHandle(0x4000), 40, NM_CLICK};
    EXPECT_EQ(form.WindowProc(WM_NOTIFY, 40, reinterpret_cast<LPARAM>(&header)), 5);
    // The ID still matches but the code does not, and an ON_NOTIFY entry needs both, so OnWndMsg
    // reports the message as unhandled.
    header.code = NM_DBLCLK;
    LRESULT unused = 0;
    EXPECT_FALSE(form.OnWndMsg(WM_NOTIFY, 40, reinterpret_cast<LPARAM>(&header), &unused));
    EXPECT_FALSE(form.OnWndMsg(0x1789, 0, 0, &unused));
    EXPECT_EQ(g_seen,
              (std::vector<std::string>{"answer", "size 0 300x200", "down 1 -5,7", "notify 40"}));
}

TEST_F(MessageMapTest, AControlsOwnReflectedHandlerComesBeforeItsParent) {
    CSelfFilteringEdit edit;
    HWND editHandle = fakeHandle(0x5000);
    // Attaching links the handle to this object, which lets the form get from the handle in a
    // notification to the edit's own map.
    ASSERT_TRUE(edit.Attach(editHandle));
    command(30, EN_CHANGE, editHandle);
    NMHDR header{editHandle, 40, NM_CLICK};
    EXPECT_EQ(form.WindowProc(WM_NOTIFY, 40, reinterpret_cast<LPARAM>(&header)), 9);
    command(30, EN_KILLFOCUS, editHandle);  // not reflected: nobody handles it
    edit.Detach();
    command(30, EN_CHANGE, editHandle);  // a window without its object: the parent's handler
    EXPECT_EQ(g_seen,
              (std::vector<std::string>{"edit's own change", "edit's own click", "edit change"}));
}

TEST(HandleMapTest, PermanentObjectsStayAndTemporariesGoAfterTheMessage) {
    CWnd owner;
    HWND attached = fakeHandle(0x6000), foreign = fakeHandle(0x6001);
    ASSERT_TRUE(owner.Attach(attached));
    EXPECT_FALSE(CWnd().Attach(attached));  // one object per window
    EXPECT_EQ(CWnd::FromHandle(attached), &owner);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    // A handle without an object gets a temporary one, and asking again returns the same pointer
    // until DeleteTempMap runs. The pointer must not be used after that.
    CWnd* temporary = CWnd::FromHandle(foreign);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), temporary);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    CWnd::DeleteTempMap();
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(owner.Detach(), attached);
    EXPECT_EQ(CWnd::FromHandlePermanent(attached), nullptr);
}

// A modeless page deletes itself once its window is gone; destroying it through its object
// touches nothing of it afterwards.
class CSelfDeletingWnd : public CWnd {
public:
    // The flag belongs to the test and is held by reference, so it can still be read once the
    // object is gone.
    explicit CSelfDeletingWnd(bool& deleted) : m_deleted(deleted) {}
    ~CSelfDeletingWnd() override { m_deleted = true; }

protected:
    // Called at the end of the window's destruction. The object must therefore come from new, and
    // nobody else may delete it.
    void PostNcDestroy() override { delete this; }

private:
    bool& m_deleted;
};

TEST(HandleMapTest, AnObjectDeletingItselfWithItsWindowIsDestroyedThroughItself) {
    bool deleted = false;
    auto* page = new CSelfDeletingWnd(deleted);
    ASSERT_TRUE(page->CreateEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Copied out beforehand, because page is a dangling pointer once DestroyWindow returns.
    const HWND hWnd = page->m_hWnd;
    EXPECT_TRUE(page->DestroyWindow());
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

}  // namespace

// Rebuilding a combo box so that styles fixed at creation take effect, keeping what it held.
#include "core/combo_rebuild.h"

#include <gtest/gtest.h>

#include "win32sim/win32sim.h"

namespace {

constexpr int kCombo = 1010;

class ComboRebuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        m_form = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 100, 80, 400, 300,
                                 nullptr, nullptr, nullptr, nullptr);
        m_before = edit(1009);
        HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, "COMBOBOX", "",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, 20, 30, 120,
                                    200, m_form, reinterpret_cast<HMENU>(kCombo), nullptr, nullptr);
        m_after = edit(1011);
        combo.Attach(hwnd);
        m_font.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        combo.SetFont(&m_font, FALSE);
        const char* items[] = {"abc", "ABC", "深A 0001"};
        for (int i = 0; i < 3; ++i) combo.SetItemData(combo.AddString(items[i]), 100 + i);
    }
    void TearDown() override {
        combo.DestroyWindow();
        DestroyWindow(m_form);
        m_font.DeleteObject();
    }

    HWND edit(int id) {
        return CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, m_form,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    CRect droppedRect() const {
        CRect rect;
        combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    void expectItemsKept() const {
        ASSERT_EQ(combo.GetCount(), 3);
        const char* items[] = {"abc", "ABC", "深A 0001"};
        for (int i = 0; i < 3; ++i) {
            CString text;
            combo.GetLBText(i, text);
            EXPECT_EQ(text, items[i]);
            EXPECT_EQ(combo.GetItemData(i), static_cast<DWORD_PTR>(100 + i));
        }
    }

    CComboBox combo;
    HWND m_form = nullptr;
    HWND m_before = nullptr;
    HWND m_after = nullptr;

private:
    CFont m_font;
};

TEST_F(ComboRebuildTest, TheNewWindowKeepsStyleIdFontPlaceItemsAndTheExactSelection) {
    combo.SetCurSel(1);  // "ABC": the list's own search would find "abc"
    combo.ModifyStyle(CBS_DROPDOWN, CBS_DROPDOWNLIST);
    const HWND old = combo.m_hWnd;
    const CRect dropped = droppedRect();
    HFONT font = reinterpret_cast<HFONT>(combo.SendMessage(WM_GETFONT));

    ASSERT_TRUE(RecreateComboBox(&combo, nullptr));
    EXPECT_NE(combo.m_hWnd, old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(GetDlgItem(m_form, kCombo), combo.m_hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(combo.m_hWnd), &combo);
    EXPECT_EQ(combo.GetStyle(), WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST);
    EXPECT_EQ(combo.GetExStyle() & WS_EX_CLIENTEDGE, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(reinterpret_cast<HFONT>(combo.SendMessage(WM_GETFONT)), font);
    EXPECT_EQ(droppedRect(), dropped);
    CRect closed;
    combo.GetWindowRect(&closed);
    EXPECT_EQ(closed.Height(), 16 + 4 + 6);
    expectItemsKept();
    EXPECT_EQ(combo.GetCurSel(), 1);
    // Its place in the tab order is the old one's.
    EXPECT_EQ(GetWindow(m_before, GW_HWNDNEXT), combo.m_hWnd);
    EXPECT_EQ(GetWindow(combo.m_hWnd, GW_HWNDNEXT), m_after);
}

TEST_F(ComboRebuildTest, WithNothingSelectedTheTypedTextIsKept) {
    combo.SetWindowText("typed 12");
    ASSERT_EQ(combo.GetCurSel(), CB_ERR);
    ASSERT_TRUE(RecreateComboBox(&combo, nullptr));
    expectItemsKept();
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "typed 12");
}

TEST_F(ComboRebuildTest, NothingIsRebuiltWithoutACombo) {
    EXPECT_FALSE(RecreateComboBox(nullptr, nullptr));
    CComboBox empty;
    EXPECT_FALSE(RecreateComboBox(&empty, nullptr));
}

}  // namespace

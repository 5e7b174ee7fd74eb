// The input kinds of amount, quantity and code edits, and the filter that holds an edit to its
// kind while the user types or pastes.
#include "core/input_filter.h"

#include <string>

#include <gtest/gtest.h>

#include "support/scoped_resources.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

TEST(CheckInputText, AcceptsWhatEachKindAllows) {
    struct Case {
        int type;
        int decimals;
        const char* text;
        BOOL accepted;
    };
    // A type outside the known kinds accepts everything, as kInputAny does. For decimals, the
    // limit counts digits after the point: 0 refuses the point itself and -1 sets no limit. The
    // signed kind takes one minus at any place, so "1-5" passes. The ten-thousands kind takes
    // plain digits, or exactly one digit and a point, so "7." passes while "75." does not.
    const Case cases[] = {
        {kInputAny, 0, "理 any", TRUE},
        {12, 0, "理 any", TRUE},
        {-1, 0, "理 any", TRUE},
        {kInputDigits, 0, "", TRUE},
        {kInputDigits, 0, "0123456789", TRUE},
        {kInputDigits, 0, "12a", FALSE},
        {kInputLetters, 0, "AzbY", TRUE},
        {kInputLetters, 0, "Ab1", FALSE},
        {kInputAlnum, 0, "Ab19", TRUE},
        {kInputAlnum, 0, "Ab 19", FALSE},
        {kInputDecimal, 2, "12.34", TRUE},
        {kInputDecimal, 2, "12.", TRUE},
        {kInputDecimal, 2, ".5", TRUE},
        {kInputDecimal, 2, "12.345", FALSE},
        {kInputDecimal, 2, "1.2.3", FALSE},
        {kInputDecimal, 0, "12", TRUE},
        {kInputDecimal, 0, "12.", FALSE},
        {kInputDecimal, -1, "1.23456", TRUE},
        {kInputDecimal, -1, "-1", FALSE},
        {kInputNumber, 0, "42", TRUE},
        {kInputNumber, 0, "4.2", FALSE},
        {kInputEmail, 0, "a.b@c.d", TRUE},
        {kInputEmail, 0, "a_b@c", FALSE},
        {kInputDotted, 0, "10.0.0.1", TRUE},
        {kInputDotted, 0, "1.2.3.4.5", FALSE},
        {kInputDotted, 0, "1a", FALSE},
        {kInputMask, 0, "***", TRUE},
        {kInputMask, 0, "*1", FALSE},
        {kInputSigned, 0, "-1.5", TRUE},
        {kInputSigned, 0, "1-5", TRUE},
        {kInputSigned, 0, "--1", FALSE},
        {kInputSigned, 0, "1.5.", FALSE},
        {kInputTenThousands, 0, "75", TRUE},
        {kInputTenThousands, 0, "7.", TRUE},
        {kInputTenThousands, 0, "7.5", FALSE},
        {kInputTenThousands, 0, "75.", FALSE},
        {kInputTenThousands, 0, ".", FALSE},
        {kInputAlnumBlank, 0, "ab 12", TRUE},
        {kInputAlnumBlank, 0, "ab-12", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckInputText(c.text, c.type, c.decimals), c.accepted)
            << "type " << c.type << ", decimals " << c.decimals << ", \"" << c.text << "\"";
}

// The loop needs the kinds to be numbered without gaps from kInputDigits to kInputAlnumBlank;
// kInputAny lies outside it because it accepts such text. Decimals are unlimited, so the limit
// cannot be the reason for a refusal.
TEST(CheckInputText, EveryKindRefusesADoubleByteCharacter) {
    for (int type = kInputDigits; type <= kInputAlnumBlank; ++type)
        EXPECT_FALSE(CheckInputText("1理", type, -1)) << type;
}

constexpr UINT kFormTemplate = 9200;
constexpr int kAmount = 1001;

// A form whose amount edit is filtered as the feature windows filter theirs.
class CAmountForm : public CDialog {
public:
    CAmountForm(int type, int decimals) : m_nType(type), m_nDecimals(decimals) {}
    // Destroys the window while the object is still a CAmountForm, before its members and the base
    // classes are torn down.
    ~CAmountForm() override {
        if (m_hWnd) DestroyWindow();
    }

    CString m_strAmount;

protected:
    // Ties the member to the edit in both directions. The tests compare the two, since after a
    // refusal both must hold the last accepted value.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kAmount, m_strAmount); }
    // Runs after the edit has already changed, so a refused character is taken back rather than
    // kept out.
    afx_msg void OnChangeAmount() {
        FilterEditInput(this, GetDlgItem(kAmount), m_nType, m_nDecimals);
    }

    DECLARE_MESSAGE_MAP()

private:
    int m_nType;
    int m_nDecimals;
};

BEGIN_MESSAGE_MAP(CAmountForm, CDialog)
ON_EN_CHANGE(kAmount, &CAmountForm::OnChangeAmount)
END_MESSAGE_MAP()

const win32res::DialogItem kFormItems[] = {
    {kAmount, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 80, 14},
};

class FilterEditInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        // The resource handle is process-wide, so the previous one is kept and put back in
        // TearDown.
        m_previousResources = AfxGetResourceHandle();
        AfxSetResourceHandle(resources.module());
        // The form's template is a child window and cannot be created without a parent.
        parent = CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                 nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(parent);
        AfxSetResourceHandle(m_previousResources);
    }

    struct Shown {
        std::string text;
        std::string member;
        DWORD caret;
    };
    // Types the text key by key, then optionally pastes one over it.
    Shown enter(int type, int decimals, const std::string& typed, const char* pasted = nullptr) {
        CAmountForm form(type, decimals);
        EXPECT_TRUE(form.Create(kFormTemplate, CWnd::FromHandle(parent)));
        HWND edit = GetDlgItem(form.m_hWnd, kAmount);
        EXPECT_TRUE(win32sim::ui::Type(edit, typed));
        // A single-line edit sends its change notification for text set this way too, so the
        // filter sees the whole new text at once, as with a paste.
        if (pasted) SetWindowTextA(edit, pasted);
        char text[64] = "";
        GetWindowTextA(edit, text, sizeof text);
        DWORD start = 0, end = 0;
        // The caret is read as the end of the selection, which is only right if nothing is
        // selected; the check below makes sure of that.
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, end);
        return {text, static_cast<LPCTSTR>(form.m_strAmount), end};
    }

    qvtest::ScopedResources resources{reinterpret_cast<HINSTANCE>(0x7c100000),
                                      {},
                                      {{kFormTemplate, WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, "",
                                        "宋体", 9, 0, 0, 120, 40, kFormItems, 1}}};
    HINSTANCE m_previousResources = nullptr;
    HWND parent = nullptr;
};

TEST_F(FilterEditInputTest, ARefusedKeyLeavesTheLastAcceptedValue) {
    struct Case {
        int type;
        int decimals;
        const char* typed;
        const char* shown;
    };
    // Only the offending key is lost, and typing goes on after it. With no decimals, "12.5" loses
    // its point and the 5 joins the rest as "125". In "1a2" the caret must return behind the 1, or
    // the 2 would land in front of it.
    const Case cases[] = {
        {kInputDecimal, 2, "12.345", "12.34"},
        {kInputDecimal, 0, "12.5", "125"},
        {kInputSigned, 0, "--1", "-1"},
        {kInputDigits, 0, "1a2", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Shown shown = enter(c.type, c.decimals, c.typed);
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.member, c.shown);
        EXPECT_EQ(shown.caret, std::string(c.shown).size());
    }
}

// The paste is refused as a whole: "7.5" over "3" brings back "3", with no attempt to keep the
// part that would have been valid.
TEST_F(FilterEditInputTest, ARefusedPasteGoesBackWithTheCaretAtTheEnd) {
    const Shown tenThousands = enter(kInputTenThousands, 0, "3", "7.5");
    EXPECT_EQ(tenThousands.text, "3");
    EXPECT_EQ(tenThousands.member, "3");
    EXPECT_EQ(tenThousands.caret, 1u);

    const Shown chinese = enter(kInputDigits, 0, "12", "12理");
    EXPECT_EQ(chinese.text, "12");
    EXPECT_EQ(chinese.caret, 2u);
}

TEST_F(FilterEditInputTest, ADigitAndAPointMeanThatManyTenThousands) {
    // The point is the trigger: 7 becomes 7 * 10000 = 70000, with the caret behind its five
    // digits. Zero has no useful multiple, so "0." empties the edit instead of showing a 0.
    const Shown seven = enter(kInputTenThousands, 0, "7.");
    EXPECT_EQ(seven.text, "70000");
    EXPECT_EQ(seven.member, "70000");
    EXPECT_EQ(seven.caret, 5u);

    const Shown zero = enter(kInputTenThousands, 0, "0.");
    EXPECT_EQ(zero.text, "");
    EXPECT_EQ(zero.member, "");
}

}  // namespace

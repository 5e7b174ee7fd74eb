/*
 * Drives a form dialog through its whole life in the simulated Windows: creation, filling, user
 * actions, window messages, data exchange, modal use and destruction. The form logs what reaches
 * its handlers in seen and the raw message numbers in windowProcMessages, and the tests compare
 * these records with what they sent. A large part deals with the lockout during UpdateData: while
 * a dialog exchanges data, notices from its own controls are held back, and afterwards they must
 * get through again, also after a nested or failed exchange. Each test owns its dialogs, while the
 * fixture supplies the host window and the resources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "afxwin.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr UINT kFormTemplate = 100;
constexpr UINT kPopupTemplate = 101;  // the same form as a pop-up, for modal use
enum : int {
    kName = 1001,
    kOrder = 1002,
    kRenew = 1003,
    kFirstTerm = 1004,
    kSecondTerm = 1005,
    kAccount = 1006,
    kAmount = 1008,
};
constexpr UINT kJobAnswer = 0x1788;

// WS_GROUP on the first radio button opens the group and WS_GROUP on the combo box closes it.
// DDX_Radio therefore sees two buttons, with index 0 for the first and 1 for the second.
const win32res::DialogItem kFormItems[] = {
    {kName, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 80, 14},
    {kOrder, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 10, 30, 40, 14},
    {kRenew, "BUTTON", "renew", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 10, 50, 60, 10},
    {kFirstTerm, "BUTTON", "7", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 0, 10, 65,
     30, 10},
    {kSecondTerm, "BUTTON", "14", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 50, 65, 30, 10},
    {kAccount, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_GROUP | CBS_DROPDOWNLIST, 0, 10, 80, 80,
     60},
    {kAmount, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 10, 100, 80, 14},
};
// Both templates share one list of controls. The child style suits Create, which puts the form
// into the host, and the pop-up style suits DoModal.
const win32res::DialogTemplate kDialogs[] = {
    {kFormTemplate, WS_CHILD | DS_SETFONT, 0, "form", "\xCB\xCE\xCC\xE5", 9, 0, 0, 200, 150,
     kFormItems, std::size(kFormItems)},
    {kPopupTemplate, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, "form",
     "\xCB\xCE\xCC\xE5", 9, 0, 0, 200, 150, kFormItems, std::size(kFormItems)},
};
const win32res::ModuleResources kResources = {nullptr, 0, kDialogs, std::size(kDialogs),
                                              nullptr, 0};

// A form as the module's feature windows are: members exchanged with the controls, handlers
// for its controls and messages, and a record of what reached it.
class CFormDlg : public CDialog {
public:
    // A form made this way gets its template from Create. DoModal takes no template, so the modal
    // test names it in the other constructor.
    CFormDlg() = default;
    explicit CFormDlg(UINT templateId) : CDialog(templateId) {}
    // A modeless window goes before its members do: its controls notify it while they close.
    ~CFormDlg() override {
        if (m_hWnd) DestroyWindow();
    }

    // The starting values differ from what empty controls would show, so a filled control proves
    // that the exchange ran: the second radio button, the second account, a set check box.
    CString m_strName = "first";
    int m_nAmount = 100;
    int m_bRenew = BST_CHECKED;
    int m_nTerm = 1;
    int m_nAccount = 1;
    CEdit m_edit;
    std::vector<CString> seen;
    std::vector<UINT> windowProcMessages;
    // A copy, because the request that lParam points to is good just for the duration of the
    // message.
    AFX_CTLCOLOR lastColorRequest{};
    // A member, as OnCtlColor hands out its handle and the brush has to outlive that call.
    CBrush brush{RGB(1, 2, 3)};
    std::function<void()> whileExchanging;  // runs after the name, before the amount

protected:
    // The order matters to the tests. A bad amount ends the exchange on the spot, so the name has
    // been read by then, while the check box, the radio buttons and the account have not.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kName, m_edit);
        DDX_Text(pDX, kName, m_strName);
        if (whileExchanging) whileExchanging();
        DDX_Text(pDX, kAmount, m_nAmount);
        DDX_Check(pDX, kRenew, m_bRenew);
        DDX_Radio(pDX, kFirstTerm, m_nTerm);
        DDX_CBIndex(pDX, kAccount, m_nAccount);
    }
    // The accounts have to be in the list before the base class is called, because the base call
    // fills the controls and selecting index 1 needs two entries.
    BOOL OnInitDialog() override {
        auto* accounts = static_cast<CComboBox*>(GetDlgItem(kAccount));
        accounts->AddString("A001");
        accounts->AddString("A002");
        seen.push_back("init");
        return CDialog::OnInitDialog();
    }
    // The message is noted before it is dispatched, so one sent from inside a handler stands after
    // the one that caused it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        windowProcMessages.push_back(message);
        if (message == WM_CTLCOLOR) lastColorRequest = *reinterpret_cast<AFX_CTLCOLOR*>(lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    afx_msg void OnOrder() { seen.push_back("order"); }
    // Reads through m_edit, which works once the first exchange has attached it to the control.
    afx_msg void OnChangeName() {
        CString text;
        m_edit.GetWindowText(text);
        seen.push_back("change:" + text);
    }
    afx_msg void OnNameKillFocus() { seen.push_back("leave"); }
    afx_msg void OnSelchangeAccount() { seen.push_back("account"); }
    // Returns the argument plus one, so the sender can see that the answer came from this handler.
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM) {
        seen.push_back("answer");
        return static_cast<LRESULT>(wParam) + 1;
    }
    afx_msg void OnSize(UINT, int cx, int cy) {
        CString text;
        text.Format("size:%dx%d", cx, cy);
        seen.push_back(text);
    }
    afx_msg void OnTimer(UINT_PTR id) {
        CString text;
        text.Format("timer:%d", static_cast<int>(id));
        seen.push_back(text);
    }
    // The entry is made before the base class does its part, while the window still exists.
    afx_msg void OnDestroy() {
        seen.push_back("destroy");
        CDialog::OnDestroy();
    }
    // Colours just the name edit, by setting the text colour in the given device context and
    // returning the brush. The other controls go to the base class and leave the context as that
    // sets it.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        if (pWnd->GetDlgCtrlID() != kName) return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        pDC->SetTextColor(RGB(255, 0, 0));
        return brush;
    }
    // A result made from the notice code cannot be mistaken for the 0 that an unhandled notice
    // returns.
    afx_msg void OnListNotify(NMHDR* header, LRESULT* result) {
        seen.push_back("notify");
        *result = static_cast<LRESULT>(header->code) * 2;
    }

    DECLARE_MESSAGE_MAP()
};

// Id 3358 belongs to none of the form's controls. The tests build that notice by hand and send it
// to the dialog.
BEGIN_MESSAGE_MAP(CFormDlg, CDialog)
ON_BN_CLICKED(kOrder, &CFormDlg::OnOrder)
ON_EN_CHANGE(kName, &CFormDlg::OnChangeName)
ON_EN_KILLFOCUS(kName, &CFormDlg::OnNameKillFocus)
ON_CBN_SELCHANGE(kAccount, &CFormDlg::OnSelchangeAccount)
ON_MESSAGE(kJobAnswer, &CFormDlg::OnJobAnswer)
ON_NOTIFY(NM_CLICK, 3358, &CFormDlg::OnListNotify)
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class FrameworkDialog : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        QvRegisterModuleResources(AfxGetResourceHandle(), &kResources);
        host = ::CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(host, nullptr) << "the host window of the dialogs";
    }
    // The dialogs are locals of the test bodies and are already gone here, so the host and the
    // resources can be taken away.
    void TearDown() override {
        ::DestroyWindow(host);
        QvRegisterModuleResources(AfxGetResourceHandle(), nullptr);
    }
    // Takes the dialog as an argument because two of them can be open at once with the same
    // control ids.
    HWND item(const CWnd& dialog, int id) { return ::GetDlgItem(dialog.m_hWnd, id); }

    HWND host = nullptr;
};

TEST_F(FrameworkDialog, ChildDialogIsAttachedInitializedAndFilledFromItsMembers) {
    CFormDlg dlg;
    // The template's 200 by 150 dialog units become 300 by 225 pixels in this font, a factor of
    // 1.5 each way. That is the size in the first entry of seen.
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    // The permanent map holds the object itself, so a lookup by handle gives back this very dialog
    // and not a temporary wrapper.
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    EXPECT_EQ(::GetParent(dlg.m_hWnd), host);
    // The size arrives at creation; filling the edit in OnInitDialog is an exchange, so its
    // change notice does not reach the dialog.
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"size:300x225", "init"}));
    EXPECT_EQ(dlg.m_edit.m_hWnd, item(dlg, kName));
    EXPECT_EQ(CWnd::FromHandlePermanent(item(dlg, kName)), &dlg.m_edit);

    CString text;
    dlg.GetDlgItemText(kName, text);
    EXPECT_EQ(text, "first");
    dlg.GetDlgItemText(kAmount, text);
    EXPECT_EQ(text, "100");
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRenew), BST_CHECKED);
    // The member holds 1, which counts from zero within the group and so means the second button.
    EXPECT_EQ(dlg.IsDlgButtonChecked(kFirstTerm), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kSecondTerm), BST_CHECKED);
    EXPECT_EQ(::SendMessageA(item(dlg, kAccount), CB_GETCURSEL, 0, 0), 1);

    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_edit.m_hWnd, nullptr);  // its window went with the dialog
    EXPECT_EQ(dlg.seen.back(), "destroy");
}

TEST_F(FrameworkDialog, UserActionsReachTheMessageMapHandlers) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    // The template lacks WS_VISIBLE, so the form has to be shown before a user can act on it. The
    // entries from creation are dropped afterwards.
    dlg.ShowWindow(SW_SHOW);
    dlg.seen.clear();

    ASSERT_TRUE(win32sim::ui::Type(item(dlg, kName), "ab"));
    // The click takes the focus from the edit first, which is why "leave" stands before "order" in
    // the expected list.
    ASSERT_TRUE(win32sim::ui::Click(item(dlg, kOrder)));
    // The account at index 1 was selected by the filling, so choosing 0 is a real change.
    ASSERT_TRUE(win32sim::ui::Choose(item(dlg, kAccount), 0));
    win32sim::PumpMessages();
    const std::vector<CString> expected = {"change:", "change:a", "change:ab",
                                           "leave",   "order",    "account"};
    // Typing first clears the selection, which may or may not raise a change of its own.
    std::vector<CString> got = dlg.seen;
    if (!got.empty() && got.front() != "change:") got.insert(got.begin(), "change:");
    EXPECT_EQ(got, expected);
}

TEST_F(FrameworkDialog, WindowMessagesReachTheirHandlersWithTheirArguments) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    dlg.seen.clear();

    EXPECT_EQ(dlg.SendMessage(kJobAnswer, 41, 0), 42);
    // The form was 300 by 225, so this alters its height and brings one size message.
    dlg.MoveWindow(0, 0, 300, 200);
    dlg.SetTimer(7, 500);
    // With a period of 500 the timer falls due at 500 and at 1000 within these 1100 milliseconds,
    // which gives the two timer entries.
    win32sim::Advance(1100);
    win32sim::PumpMessages();
    dlg.KillTimer(7);
    NMHDR header{item(dlg, kName), 3358, NM_CLICK};
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, 3358, reinterpret_cast<LPARAM>(&header)),
              static_cast<LRESULT>(NM_CLICK) * 2);
    header.code = NM_DBLCLK;  // no entry for it
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, 3358, reinterpret_cast<LPARAM>(&header)), 0);

    EXPECT_EQ(dlg.seen,
              (std::vector<CString>{"answer", "size:300x200", "timer:7", "timer:7", "notify"}));
}

TEST_F(FrameworkDialog, ControlColourArrivesAsTheFrameworkRequest) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    // Declared after the dialog, so it is released before the dialog's window is destroyed.
    CClientDC dc(&dlg);
    // Sends what an edit sends to its parent before it paints: the device context, the control,
    // and a brush expected as the result.
    const LRESULT brush =
        ::SendMessageA(dlg.m_hWnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.m_hDC),
                       reinterpret_cast<LPARAM>(item(dlg, kName)));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), static_cast<HBRUSH>(dlg.brush));
    EXPECT_EQ(::GetTextColor(dc.m_hDC), RGB(255, 0, 0));
    ASSERT_FALSE(dlg.windowProcMessages.empty());
    // The framework turns the system's message into WM_CTLCOLOR and passes it through WindowProc
    // again, so that is the last number recorded, although WM_CTLCOLOREDIT was sent.
    EXPECT_EQ(dlg.windowProcMessages.back(), static_cast<UINT>(WM_CTLCOLOR));
    EXPECT_EQ(dlg.lastColorRequest.hWnd, item(dlg, kName));
    EXPECT_EQ(dlg.lastColorRequest.hDC, dc.m_hDC);
    EXPECT_EQ(dlg.lastColorRequest.nCtlType, static_cast<UINT>(CTLCOLOR_EDIT));
    // Another control gets the default answer, without the handler's colour.
    ::SetTextColor(dc.m_hDC, RGB(0, 0, 0));
    ::SendMessageA(dlg.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                   reinterpret_cast<LPARAM>(item(dlg, kAmount)));
    // The colour was put back to black before the second request, so the handler's red would show
    // here.
    EXPECT_EQ(::GetTextColor(dc.m_hDC), RGB(0, 0, 0));
}

TEST_F(FrameworkDialog, DataExchangeReadsTheControlsBackAndRefusesABadNumber) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    dlg.SetDlgItemText(kName, "second");
    // Blanks around a number are accepted, while the letter after the digits further down is not.
    dlg.SetDlgItemText(kAmount, " 250 ");
    dlg.CheckDlgButton(kRenew, BST_UNCHECKED);
    dlg.CheckRadioButton(kFirstTerm, kSecondTerm, kFirstTerm);
    ::SendMessageA(item(dlg, kAccount), CB_SETCURSEL, 0, 0);
    // Every control was set to something other than its member holds, so each check below proves a
    // value was read back.
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strName, "second");
    EXPECT_EQ(dlg.m_nAmount, 250);
    EXPECT_EQ(dlg.m_bRenew, BST_UNCHECKED);
    EXPECT_EQ(dlg.m_nTerm, 0);
    EXPECT_EQ(dlg.m_nAccount, 0);

    dlg.SetDlgItemText(kAmount, "12x");
    // Leaves just the box of the next exchange to be counted.
    win32sim::ClearBoxes();
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "Please enter an integer.");
    EXPECT_EQ(::GetFocus(), item(dlg, kAmount));
    // The refused text does not touch the member, which keeps the number from the exchange before.
    EXPECT_EQ(dlg.m_nAmount, 250);
}

TEST_F(FrameworkDialog, DataExchangeLocksOutTheDialogsOwnControlNotifications) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    const LPARAM order = reinterpret_cast<LPARAM>(item(dlg, kOrder));
    NMHDR header{item(dlg, kName), 3358, NM_CLICK};
    // Starts at -1, so a 0 later shows that the notice was sent and came back unhandled.
    LRESULT notifyResult = -1;
    // Runs in the middle of DoDataExchange, between the name and the amount, so these messages
    // arrive while the lockout is on.
    dlg.whileExchanging = [&] {
        // BN_CLICKED is 0, so this command and the later one without a control have the same
        // wParam. The control handle in lParam is what marks this one as a notice to be held back.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED), order);
        notifyResult = dlg.SendMessage(WM_NOTIFY, 3358, reinterpret_cast<LPARAM>(&header));
        // A menu or accelerator command names no control and goes through.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kOrder, 0), 0);
    };
    dlg.seen.clear();
    // A text unlike the present one makes the edit raise a change notice during the exchange,
    // which must not be logged either.
    dlg.m_strName = "other";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    // The one entry comes from the command without a control. The click, the list notice and the
    // change of the name were held back.
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"order"}));
    EXPECT_EQ(notifyResult, 0);

    // After the exchange the same notices reach the handlers again.
    dlg.whileExchanging = nullptr;
    // The hook is off by now, so the following messages are sent outside any exchange.
    dlg.seen.clear();
    dlg.SetDlgItemText(kName, "typed");
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED), order);
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, 3358, reinterpret_cast<LPARAM>(&header)),
              static_cast<LRESULT>(NM_CLICK) * 2);
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"change:typed", "order", "notify"}));
}

TEST_F(FrameworkDialog, NestedExchangeOfAnotherDialogLocksOutItsOwnAndGivesTheFirstBack) {
    CFormDlg outer;
    CFormDlg inner;
    ASSERT_TRUE(outer.Create(kFormTemplate, CWnd::FromHandle(host)));
    ASSERT_TRUE(inner.Create(kFormTemplate, CWnd::FromHandle(host)));
    inner.m_strName = "inner";
    outer.whileExchanging = [&] {
        // The inner exchange takes over the lockout and has to give it back to the outer dialog
        // when it ends. If it just cleared it, the outer text set next would be logged.
        inner.UpdateData(FALSE);
        // Back in the outer exchange: the outer dialog is still held off, the inner one not.
        outer.SetDlgItemText(kName, "outer, again");
        // The inner dialog's own exchange is over, so its change gets through although the outer
        // one is still running.
        inner.SetDlgItemText(kName, "inner, typed");
    };
    outer.seen.clear();
    inner.seen.clear();
    outer.m_strName = "outer";
    ASSERT_TRUE(outer.UpdateData(FALSE));
    EXPECT_TRUE(outer.seen.empty());
    EXPECT_EQ(inner.seen, (std::vector<CString>{"change:inner, typed"}));

    // Without this the next exchange of the outer dialog would run the nested one again.
    outer.whileExchanging = nullptr;
    outer.SetDlgItemText(kName, "after");
    EXPECT_EQ(outer.seen, (std::vector<CString>{"change:after"}));
}

TEST_F(FrameworkDialog, FailedValidationEndsTheLockout) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    dlg.SetDlgItemText(kAmount, "12x");
    // The bad number leaves DoDataExchange by an exception, so the lockout has to be lifted on
    // that path too. Otherwise the dialog would stay deaf to its controls.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    dlg.seen.clear();
    dlg.SetDlgItemText(kName, "typed");
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"change:typed"}));
}

TEST_F(FrameworkDialog, WritingAnUnchangedTextRaisesNoChangeNotice) {
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(kFormTemplate, CWnd::FromHandle(host)));
    dlg.seen.clear();
    // Creation already put "first" into the edit. AfxSetWindowText compares before it writes and
    // leaves an equal text alone, so the edit has nothing to report.
    AfxSetWindowText(item(dlg, kName), "first");
    EXPECT_TRUE(dlg.seen.empty());
    AfxSetWindowText(item(dlg, kName), "other");
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"change:other"}));
}

TEST_F(FrameworkDialog, ModalDialogRunsUntilTheDriverEndsIt) {
    // The driver has to be in place before DoModal, which returns when the dialog has ended. It is
    // tied to the template id and gets the handle of the open dialog.
    win32sim::OnModal(kPopupTemplate, [](HWND dialog) {
        win32sim::ui::Type(::GetDlgItem(dialog, kName), "typed");
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, kOrder)));
    });
    // The template is fixed at construction and no parent is given.
    CFormDlg form(kPopupTemplate);
    // The form has no entry for IDOK, so the command goes to the base class, whose OnOK reads the
    // controls into the members and ends the dialog with this value.
    EXPECT_EQ(form.DoModal(), IDOK);
    EXPECT_EQ(form.m_strName, "typed");  // OnOK read the controls back
    EXPECT_EQ(form.m_hWnd, nullptr);
    ASSERT_FALSE(win32sim::Dialogs().empty());
    EXPECT_EQ(win32sim::Dialogs().back().templateId, kPopupTemplate);
    EXPECT_TRUE(win32sim::Dialogs().back().modal);

    // The next form uses the same template, so the driver would run for it as well. Without one,
    // DoModal ends as cancelled and does not wait for input.
    win32sim::ClearModalDrivers();
    CFormDlg unscripted(kPopupTemplate);
    EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
}

}  // namespace

// What each mode and tab of the proxy-entrustment window shows, and where.
#include <afxdisp.h>

#include "core/settings.h"
#include "features/common/form_editor.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "xml/res_string_table.h"

using namespace dlwt;

namespace {

constexpr int kRetainedTop = 20;  // below the client area's top
constexpr int kRetainedGap = 8;
constexpr int kPlansTop = 15;
constexpr int kPlanRowsBelowTabs = 10;
constexpr int kPlanGap = 5;
constexpr int kBesideGap = 5;
constexpr int kReserveBroker = 51;
constexpr int kCodeFromListBroker = 47;

// Indexed by tab number, so LayoutPlanTab and LayoutTransferTab check that the tab is between 0
// and 2 before they use it.
constexpr UINT kRegisterTexts[] = {30452, 30453, 30454};  // "登 记 ", "修 改 ", "取 消 "
constexpr UINT kProductsTitle = 30455, kApplicationsTitle = 30456, kTransfersTitle = 30465;
constexpr UINT kPlanCancelText = 30027;  // "撤  单"

using M = StackItem;
// Apart from the lone notice, each row in the Stack lists below ends with a kField item, and the
// items beside it come before it as kLabel or kBeside. Keep that order when adding a control to a
// row.
constexpr M::Mark kLabel = M::Lowered, kField = M::Advancing, kBeside = M::Fixed;

// The rows of the plan forms that a tab may leave out.
constexpr int kCodeRows[] = {kCodeLabel, kCode, kNameLabel, kName};
constexpr int kAmountRow[] = {kAmountLabel, kAmount, kAmountSpin, kAmountUnit};
constexpr int kTriggerRow[] = {kTriggerLabel, kTrigger};
constexpr int kPasswordRow[] = {kPasswordLabel, kPassword};
constexpr int kDateRows[] = {kStartLabel, kStart, kEndLabel, kEnd};
constexpr int kAvailRow[] = {kAvailLabel, kAvail};
constexpr int kButtonRow[] = {kReset, kRegister};

// Takes the row's y and returns the y for the next row, so callers chain the calls. The amount
// field comes last although the spin and the unit belong to it, because it is the row's kField
// item.
int StackAmountRow(CFormEditor& form, int y, int gap) {
    return form.Stack(
        y, gap,
        {{kAmountLabel, kLabel}, {kAmountSpin, kBeside}, {kAmountUnit, kLabel}, {kAmount, kField}});
}

int StackButtonRow(CFormEditor& form, int y, int gap) {
    return form.Stack(y, gap, {{kReset, kBeside}, {kRegister, kField}});
}

// Writes to the skinned button if there is one, otherwise to the plain window. A button that has
// neither is left alone.
void SetButtonText(CButtonEx& button, const char* text) {
    if (button.GetTyped())
        button.GetTyped()->SetText(text);
    else if (button.m_hWnd)
        button.SetWindowText(text);
}

// Unlike SetButtonText there is no fallback here: a label without its typed object keeps its text.
void SetLabelText(CLabel& label, UINT text) {
    if (label.GetTyped()) label.GetTyped()->SetText(GetResString(nullptr, text));
}

}  // namespace

void CDLG_LC_DLWT::LayoutByCode() {
    switch (m_mode) {
        case Mode::kEntrust:
            LayoutEntrust();
            break;
        case Mode::kRetained:
            LayoutRetained();
            break;
        case Mode::kSecuritiesPlan:
        case Mode::kBankTransfer:
            LayoutPlans();
            break;
    }
    m_dtStart.SetFormat("yyyy-MM-dd");
    m_dtEnd.SetFormat("yyyy-MM-dd");
}

// "撤 单" takes the place of "预留金额设置", which moves right with the reserved amount.
void CDLG_LC_DLWT::LayoutEntrust() {
    CFormEditor form(*this);
    form.Hide({kPassword});
    // The pitch is the distance between the left edges of two neighbouring buttons. With edges at
    // 10 and 90 it is 80, and the reserve items move right by 80.
    const int pitch = form.Left(kCancelEntrust) - form.Left(kOpenEntrust);
    // Has to run before the MoveBy below, since it takes over the position that kSetReserve is
    // about to leave.
    form.MoveTo(kCancelOrders, form.Left(kSetReserve), form.Top(kSetReserve));
    form.Show({kCancelOrders});
    form.MoveBy({kSetReserve, kReserveLabel, kReserve}, pitch, 0);
}

void CDLG_LC_DLWT::LayoutRetained() {
    CFormEditor form(*this);
    const bool broker51 = g_nQSID == kReserveBroker;
    form.Hide({kOpenEntrust, kCancelEntrust, kSetReserve, kCancelOrders, kPassword});
    // Broker 51 keeps the reserve items, because ReadRetainedSetting writes the stored amount
    // there.
    if (!broker51) form.Hide({kReserveLabel, kReserve});
    SetButtonText(m_btnRegister, "确 定");
    CRect client;
    GetClientRect(&client);
    int y = client.top + kRetainedTop;
    // Broker 51 gets a holder row and a reserve row above the retained amount; other brokers get
    // the row with the open and close radio buttons instead.
    if (broker51) {
        y = form.Stack(y, kRetainedGap, {{kHolderLabel, kLabel}, {kHolder, kField}});
        // Passing each item's own top changes just its left edge, which lines the reserve row up
        // with the retained row. The Stack call after it settles the height.
        form.MoveTo(kReserveLabel, form.Left(kRetainedLabel), form.Top(kReserveLabel));
        form.MoveTo(kReserve, form.Left(kRetained), form.Top(kReserve));
        y = form.Stack(y, kRetainedGap, {{kReserveLabel, kLabel}, {kReserve, kField}});
    } else {
        y = form.Stack(y, kRetainedGap, {{kOpenRadio, kBeside}, {kCloseRadio, kField}});
    }
    // Remembered because y moves on to the next row in the following call, while the notice
    // further down must sit beside the retained amount.
    const int retainedRow = y;
    y = form.Stack(y, kRetainedGap,
                   {{kRetainedLabel, kLabel}, {kRetainedUnit, kLabel}, {kRetained, kField}});
    if (broker51) {
        form.MoveTo(kNotice, form.Right(kRetainedUnit) + kBesideGap, form.Top(kNotice));
        // The returned y is dropped on purpose: the notice shares a row that is already counted,
        // and the button below continues from y.
        form.Stack(retainedRow, kRetainedGap, {{kNotice, kLabel}});
    }
    form.Stack(y, kRetainedGap, {{kRegister, kField}});
}

void CDLG_LC_DLWT::LayoutPlans() {
    CFormEditor form(*this);
    form.Hide({kOpenEntrust, kCancelEntrust, kSetReserve, kReserveLabel, kReserve, kCancelOrders});
    CRect client;
    GetClientRect(&client);
    form.MoveTopTo({kTabs}, client.top + kPlansTop);
    form.MoveTopTo({kListTitle}, client.top + kPlansTop);
    form.Show({kTabs, kListTitle});
    const int titleHeight = form.Height(kListTitle);
    // The title's height serves as the horizontal gap: a title ending at 200 with a height of 20
    // puts the button at 220. The next call then aligns their bottoms.
    form.MoveTo(kRefresh, form.Right(kListTitle) + titleHeight, form.Top(kRefresh));
    form.MoveBottomTo({kRefresh}, form.Bottom(kListTitle));
    form.Show({kRefresh});
    // The refresh button must already be in place here, because LayoutPlanTab puts the cancel
    // button next to it on tab 2. The dates below are set for bank transfers alone.
    if (m_mode == Mode::kSecuritiesPlan) {
        LayoutPlanTab();
        form.Enable({kTrigger}, FALSE);
        // For broker 47 the code cannot be typed; it arrives through OnListSelect when a row is
        // chosen.
        if (g_nQSID == kCodeFromListBroker) form.Enable({kCode}, FALSE);
        return;
    }
    CTime start = CTime::GetCurrentTime();
    CKxUserPtr user(m_services.m_pHost ? m_services.m_pHost->GetCurrentUser() : nullptr);
    // Shifts the computer's clock by the user's time offset, taken as seconds, so that the start
    // date follows that time. Without a current user the local clock is used as it is.
    if (user) start += CTimeSpan(user->GetTimeOffset());
    m_dtStart.SetTime(&start);
    // A far-off end date that the user cannot change, since both date fields are disabled below.
    m_dtEnd.SetTime(COleDateTime(2999, 12, 31, 0, 0, 0));
    LayoutTransferTab();
    form.Enable({kTransferType, kBankAccount, kCurrency, kTrigger, kStart, kEnd}, FALSE);
}

void CDLG_LC_DLWT::LayoutPlanTab() {
    const int tab = SelectedTab();
    // Without a valid selection the tab index may be -1, which would read outside kRegisterTexts.
    if (tab < 0 || tab > 2) return;
    CFormEditor form(*this);
    form.Hide(Ctrls(kPasswordRow));
    SetLabelText(m_lblListTitle, tab == 0 ? kProductsTitle : kApplicationsTitle);
    SetButtonText(m_btnRegister, GetResString(nullptr, kRegisterTexts[tab]));
    // Tab 2 works on the rows of its list, so the form and its buttons are hidden and a cancel
    // button appears beside the refresh button. Tabs 0 and 1 do the opposite.
    if (tab == 2) {
        form.Hide(Ctrls(kCodeRows, kAmountRow, kAvailRow, kTriggerRow, kButtonRow));
        SetButtonText(m_btnCancelOrders, GetResString(nullptr, kPlanCancelText));
        form.MoveTo(kCancelOrders, form.Right(kRefresh) + kBesideGap, form.Top(kRefresh));
        form.Show({kCancelOrders});
    } else {
        form.Hide({kCancelOrders});
        if (tab == 0) form.Hide(Ctrls(kTriggerRow));
        // The form starts 10 below the tabs, so tabs ending at 60 put the first row at 70. Each
        // Stack call hands its end to the next one.
        int y = form.Bottom(kTabs) + kPlanRowsBelowTabs;
        y = form.Stack(
            y, kPlanGap,
            {{kCodeLabel, kLabel}, {kCode, kField}, {kNameLabel, kLabel}, {kName, kField}});
        // The trigger row exists on tab 1 alone and goes between the name and the amount; on tab 0
        // the amount moves up into its place.
        if (tab == 1) y = form.Stack(y, kPlanGap, {{kTriggerLabel, kLabel}, {kTrigger, kField}});
        y = StackAmountRow(form, y, kPlanGap);
        StackButtonRow(form, y, kPlanGap);
    }
    ::InvalidateRect(::GetDlgItem(m_hWnd, kListTitle), nullptr, TRUE);
}

void CDLG_LC_DLWT::LayoutTransferTab() {
    const int tab = SelectedTab();
    if (tab < 0 || tab > 2) return;
    CFormEditor form(*this);
    SetLabelText(m_lblListTitle, kTransfersTitle);
    SetButtonText(m_btnRegister, GetResString(nullptr, kRegisterTexts[tab]));
    form.Hide(Ctrls(kAvailRow));
    int y = form.Bottom(kTabs) + kPlanRowsBelowTabs;
    // The account rows are common to the three tabs. What follows them depends on the tab, so y
    // carries their end into the branch below.
    y = form.Stack(y, kPlanGap,
                   {{kFundAccountLabel, kLabel},
                    {kFundAccount, kField},
                    {kTransferTypeLabel, kLabel},
                    {kTransferType, kField},
                    {kBankAccountLabel, kLabel},
                    {kBankAccount, kField},
                    {kCurrencyLabel, kLabel},
                    {kCurrency, kField}});
    // Tab 2 takes no further input, so the buttons follow directly under the account rows.
    if (tab == 2) {
        form.Hide(Ctrls(kAmountRow, kPasswordRow, kDateRows, kTriggerRow));
    } else {
        y = StackAmountRow(form, y, kPlanGap);
        y = form.Stack(y, kPlanGap,
                       {{kPasswordLabel, kLabel},
                        {kPassword, kField},
                        {kStartLabel, kLabel},
                        {kStart, kField},
                        {kEndLabel, kLabel},
                        {kEnd, kField},
                        {kTriggerLabel, kLabel},
                        {kTrigger, kField}});
    }
    StackButtonRow(form, y, kPlanGap);
    ::InvalidateRect(::GetDlgItem(m_hWnd, kListTitle), nullptr, TRUE);
}

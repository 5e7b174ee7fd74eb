// The buy window's smaller handlers: the amount's filter and spin, the renewal checks, and the
// side pages (income calculator, product information, a product's element page and contract
// document from the list).
#include <cstdlib>
#include <cstring>

#include "core/input_filter.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/quoted_repo_trading/element_statement.h"
#include "features/quoted_repo_trading/lc_buy.h"
#include "features/quoted_repo_trading/lc_buy_codes.h"
#include "res/resource.h"
#include "ui/dlg_income_calc.h"
#include "ui/link_opener.h"
#include "xml/res_string_table.h"

using namespace lc_buy;

namespace {

constexpr int kDefaultStep = 500;
constexpr int kPageFieldSize = 256;
constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

}  // namespace

// Works from m_strAmount, so the caller must have brought that up to date. The division drops the
// remainder: 1250 shows 12 lots.
void CDlg_LC_BUY::ShowQuantityInLots() {
    m_strQuantity.Format("%d", std::atoi(m_strAmount) / 100);
    UpdateData(FALSE);
    InvalidateDlgItem(this, IDC_BUY_QUANTITY);
}

void CDlg_LC_BUY::OnChangeAmount() {
    const int broker = g_nQSID;
    if (broker == 1)
        FilterEditInput(this, &m_edtAmount, kInputDecimal, 2);
    else if (BrokerIn(broker, {45, 51, 52}))
        FilterEditInput(this, &m_edtAmount, kInputDigits, 0);
    else
        FilterEditInput(this, &m_edtAmount, kInputDecimal, -1);
    // Read after the filter, so that m_strAmount takes the text the filter left in the box.
    UpdateData(TRUE);
    if (broker == 52) ShowQuantityInLots();
}

void CDlg_LC_BUY::OnDeltaposAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    // The delta is subtracted below, so a negative one raises the amount: 1000 with a step of 500
    // and a delta of -1 becomes 1500.
    const int delta = reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    UpdateData(TRUE);
    const int broker = g_nQSID;
    // Only the leading number of the unit text counts; an empty text or one without a number gives
    // 0 and so the default step. Brokers 16 and 52 replace the step whatever the unit says.
    int step = std::atoi(m_strTradeUnit);
    if (step <= 0) step = kDefaultStep;
    if (broker == 16) step = 1;
    if (broker == 52) step = 1000;
    if (broker == 1) {
        double amount = std::atof(m_strAmount) - delta * step;
        // Catches negative results and also the tiny remainders of floating-point subtraction.
        if (amount < 0.0001) amount = 0;
        m_strAmount.Format("%.2f", amount);
    } else if (broker == 45) {
        const int floor = g_Settings.nLCBUYZXMRJEGY;
        // An empty box starts at the floor without taking a step. Otherwise the step is 10 per
        // delta and the floor holds: with a floor of 1000, one step down from 1005 gives 995 and
        // is raised to 1000.
        int amount = m_strAmount.IsEmpty() ? floor : std::atoi(m_strAmount) - delta * 10;
        if (amount < floor) amount = floor;
        m_strAmount.Format("%d", amount);
    } else {
        int amount = std::atoi(m_strAmount) - delta * step;
        if (amount < 0) amount = 0;
        m_strAmount.Format("%d", amount);
    }
    UpdateData(FALSE);
    // MFC holds back control notifications during UpdateData, so OnChangeAmount does not run for
    // the new amount and the lots are refreshed here.
    if (broker == 52) ShowQuantityInLots();
    *pResult = 0;
}

void CDlg_LC_BUY::OnRenewCheck() {
    UpdateData(TRUE);
    CFormEditor form(*this);
    if (g_nQSID == 39) {
        const int days = std::atoi(m_strDetailParam);
        const COleDateTime today = COleDateTime::GetCurrentTime();
        // The detail's leading number is the term in days: "30" gives today plus 30, while an
        // empty or non-positive one gives 365. Unticking returns to today. The picker stays
        // disabled either way, so the user cannot alter this date.
        SetEndDate(m_bRenew ? today + COleDateTimeSpan(days > 0 ? days : 365, 0, 0, 0) : today);
        form.Enable({IDC_BUY_RENEW}, TRUE);
        form.Enable({IDC_BUY_END_DATE}, FALSE);
        return;
    }
    const bool endDateTyped = g_nQSID == 81 && FeatureCode() == kShenzhenCode;
    if (m_bRenew) {
        // Renewal to a date and endless renewal exclude each other; OnEndlessRenew does the
        // opposite half.
        m_bEndlessRenew = 0;
        UpdateData(FALSE);
        form.Enable({IDC_BUY_END_DATE_LBL}, TRUE);
        form.Enable({endDateTyped ? IDC_BUY_END_DATE_TEXT : IDC_BUY_END_DATE}, TRUE);
        return;
    }
    form.Enable({IDC_BUY_END_DATE_LBL}, FALSE);
    if (endDateTyped) {
        form.Enable({IDC_BUY_END_DATE_TEXT}, FALSE);
        // A typed end date is cleared when renewal is switched off, while the picker in the other
        // branch is only disabled and keeps its date.
        m_strRenewEndText.Empty();
        UpdateData(FALSE);
        InvalidateDlgItem(this, IDC_BUY_END_DATE_TEXT);
    } else {
        form.Enable({IDC_BUY_END_DATE}, FALSE);
    }
}

// Both parameters refer to the members bound to the check boxes, so UpdateData refreshes them and
// writes their changes back. The box just clicked wins over the other; if there is a notice, it is
// shown and the clicked box is cleared too, leaving both unticked.
void CDlg_LC_BUY::OnRenewAtMaturity(int& clicked, int& other) {
    UpdateData(TRUE);
    if (clicked && other) {
        other = 0;
        UpdateData(FALSE);
    }
    if (clicked && !m_strRenewNotice.IsEmpty()) {
        m_road.Show(m_strRenewNotice, kPrompt);
        clicked = 0;
        UpdateData(FALSE);
    }
}

void CDlg_LC_BUY::OnRenewSameTerm() {
    OnRenewAtMaturity(m_bRenewSameTerm, m_bRenewOneDay);
}

void CDlg_LC_BUY::OnRenewOneDay() {
    OnRenewAtMaturity(m_bRenewOneDay, m_bRenewSameTerm);
}

void CDlg_LC_BUY::OnEndlessRenew() {
    UpdateData(TRUE);
    // Unticking endless renewal does not bring the dated renewal back.
    if (!m_bEndlessRenew) return;
    m_bRenew = 0;
    // The cleared tick must reach the form first, because OnRenewCheck reads the form again. It is
    // called directly, since setting a check box from code sends no click, and it disables the end
    // date.
    UpdateData(FALSE);
    OnRenewCheck();
}

// The stored pointer is compared but never followed here, as the page may be gone. Windows can
// reuse a handle, so a live window is not enough: MFC's permanent map must still tie it to the
// same object.
bool CDlg_LC_BUY::IncomeCalculatorOpen() const {
    // The page deletes itself with its window: only a live window still names it.
    return m_hCalcWnd && ::IsWindow(m_hCalcWnd) &&
           CWnd::FromHandlePermanent(m_hCalcWnd) == m_pCalcDlg;
}

void CDlg_LC_BUY::OnIncomeCalculator() {
    if (!IncomeCalculatorOpen()) {
        auto* page = new CDlgIncomeCalc(nullptr);
        if (!page->Create(IDD_INCOME_CALC, nullptr)) {
            delete page;
            m_pCalcDlg = nullptr;
            m_hCalcWnd = nullptr;
            return;
        }
        // Both members are set together, and only after Create succeeds, so a failed page is never
        // taken for an open one.
        m_pCalcDlg = page;
        m_hCalcWnd = page->m_hWnd;
    }
    m_pCalcDlg->ShowWindow(SW_SHOW);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    CRect target(client.right - 185, client.top, client.right + 215, client.top + 600);
    ScreenToClient(&target);
    m_pCalcDlg->MoveWindow(&target, TRUE);
}

void CDlg_LC_BUY::OnDestroy() {
    // The page has no parent: it goes with the window that opened it, not after the module.
    if (IncomeCalculatorOpen()) m_pCalcDlg->DestroyWindow();
    CZoomFeatureDlg::OnDestroy();
}

void CDlg_LC_BUY::OnProductInfo() {
    if (g_nQSID == 32 && FeatureCode() == kShenzhenCode) {
        ShowContractDocument(false);
    } else if (m_bHasProductInfo) {
        // The address comes from the back end's list row: only a web address goes to the shell.
        OpenWebAddress(nullptr, m_strProductInfoUrl);
    } else {
        ShowBoxText(m_services.m_pGui, nullptr, GetResString(nullptr, 30501), kPrompt);
    }
}

LRESULT CDlg_LC_BUY::OnListLinkClick(WPARAM wParam, LPARAM lParam) {
    const int row = static_cast<int>(wParam), column = static_cast<int>(lParam);
    if (!IsContractCode() || row == -1 || column == -1) return -1;
    CCachedAnswer list(m_services.m_pHost, ProductListKey());
    if (!list) return 0;
    // ShowElementStatement reads the current row, so the cursor has to be moved first. The value
    // named column is passed as the link to compare with the row's key.
    SeekRow(*list, row);
    ShowElementStatement(*this, GetAddin(), *list, column);
    return 0;
}

LRESULT CDlg_LC_BUY::OnListContractClick(WPARAM wParam, LPARAM) {
    if (!(g_nQSID == 32 && FeatureCode() == kShenzhenCode)) return 0;
    CCachedAnswer list(m_services.m_pHost, ProductListKey());
    if (!list) return 0;
    SeekRow(*list, static_cast<int>(wParam));
    // Kept in members before the call, because ShowContractDocument is given neither value as an
    // argument.
    m_strContractParam = ReadField(*list, 1227, kPageFieldSize);
    m_strContractCode = ReadField(*list, 510, kPageFieldSize);
    ShowContractDocument(false);
    return 0;
}

#include "features/quoted_repo_trading/lc_wtbuy.h"

#include <cstdlib>
#include <algorithm>

#include "core/document_text.h"
#include "core/feature_class.h"
#include "core/input_filter.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_code.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/product_combo.h"
#include "features/quoted_repo_trading/lc_wtbuy_codes.h"
#include "features/quoted_repo_trading/lc_wtbuy_layout.h"
#include "res/resource.h"
#include "ui/dlg_agreement_text.h"
#include "xml/res_string_table.h"

using namespace lc_wtbuy;

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kFaqFile = "qczquestion.txt";
constexpr const char* kFaqTitle = "晴川舟（报价回购）常见问题";
constexpr int kFaqMode = 13;

constexpr HolderLine kShenzhenA[] = {{0, 10066}};
const HolderComboPolicy kAccountPolicy = MakeHolderComboPolicy(kShenzhenA);

// The facts a product detail fills, repainted once filled or cleared.
constexpr int kFactItems[] = {IDC_WTBUY_NAME,     IDC_WTBUY_YIELD,  IDC_WTBUY_AVAILABLE,
                              IDC_WTBUY_MAX,      IDC_WTBUY_TERM,   IDC_WTBUY_EARLY,
                              IDC_WTBUY_QUANTITY, IDC_WTBUY_AMOUNT, IDC_WTBUY_RESERVE};

int SpinStep(const CString& code, int broker) {
    const bool entrusted = code.CompareNoCase(kEntrustedCode) == 0;
    if (broker == 79) return 1000;
    if (entrusted && broker == 56) return 100;
    if (entrusted && (broker == 18 || broker == 77 || broker == 96 || broker == 23 || broker == 41))
        return 10;
    return 1;
}

}  // namespace

IFeature* CDlg_LC_WTBUY::CreateObject() {
    return new CDlg_LC_WTBUY;
}

IMPLEMENT_FEATURE_CLASS(CDlg_LC_WTBUY)

CDlg_LC_WTBUY::CDlg_LC_WTBUY()
    : m_dtRenewEnd(COleDateTime::GetCurrentTime()),
      m_lblAccount("Label"),
      m_lblTerm("Label"),
      m_lblProduct("Label"),
      m_lblName("Label"),
      m_lblYield("Label"),
      m_lblAvailable("Label"),
      m_lblMax("Label"),
      m_lblQuantity("Label"),
      m_chkRenew("CheckButtonEX"),
      m_btnOrder("ButtonEx"),
      m_lblNotice("Label"),
      m_lblFaq("Label"),
      m_road(*this, kDefaultRoadTexts) {}

CDlg_LC_WTBUY::~CDlg_LC_WTBUY() = default;

CString CDlg_LC_WTBUY::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

bool CDlg_LC_WTBUY::IsReservation() const {
    return FeatureCode().CompareNoCase(kReservedCode) == 0;
}

void CDlg_LC_WTBUY::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WTBUY_ACCOUNT, m_cmbAccount);
    DDX_Control(pDX, IDC_WTBUY_PRODUCT, m_cmbProduct);
    DDX_Control(pDX, IDC_WTBUY_PRODUCT_EDIT, m_cmbProductEdit);
    DDX_Control(pDX, IDC_WTBUY_RENEW_CHOICE, m_cmbRenewChoice);
    DDX_Control(pDX, IDC_WTBUY_KIND_TABS, m_tabKind);
    DDX_Control(pDX, IDC_WTBUY_END_DATE, m_dtpRenewEnd);
    DDX_Text(pDX, IDC_WTBUY_TERM, m_strTerm);
    DDX_Text(pDX, IDC_WTBUY_NAME, m_strProductName);
    DDX_Text(pDX, IDC_WTBUY_YIELD, m_strYield);
    DDX_Text(pDX, IDC_WTBUY_RESERVE, m_strReserveDate);
    DDX_Text(pDX, IDC_WTBUY_AVAILABLE, m_strAvailable);
    DDX_Text(pDX, IDC_WTBUY_MAX, m_strMaxQty);
    DDX_Text(pDX, IDC_WTBUY_QUANTITY, m_strQuantity);
    DDX_Text(pDX, IDC_WTBUY_EARLY, m_strEarlyYield);
    DDX_Text(pDX, IDC_WTBUY_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_WTBUY_UNIT, m_strTradeUnit);
    DDX_DateTimeCtrl(pDX, IDC_WTBUY_END_DATE, m_dtRenewEnd);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_lblAccount, IDC_WTBUY_ACCOUNT_LBL},
                      {m_lblTerm, IDC_WTBUY_TERM_LBL},
                      {m_lblProduct, IDC_WTBUY_PRODUCT_LBL},
                      {m_lblName, IDC_WTBUY_NAME_LBL},
                      {m_lblYield, IDC_WTBUY_YIELD_LBL},
                      {m_lblAvailable, IDC_WTBUY_AVAILABLE_LBL},
                      {m_lblMax, IDC_WTBUY_MAX_LBL},
                      {m_lblQuantity, IDC_WTBUY_QUANTITY_LBL},
                      {m_chkRenew, IDC_WTBUY_RENEW},
                      {m_btnOrder, IDC_WTBUY_ORDER},
                      {m_lblNotice, IDC_WTBUY_NOTICE},
                      {m_lblFaq, IDC_WTBUY_FAQ}});
    DDX_Check(pDX, IDC_WTBUY_RENEW, m_bRenew);
}

const CFeatureRoad::Route<CDlg_LC_WTBUY> CDlg_LC_WTBUY::s_routes[3] = {
    {kListFunction, &CDlg_LC_WTBUY::OnProductListAnswer},
    {kDetailFunction, &CDlg_LC_WTBUY::OnProductDetailAnswer},
    {kOrderFunction, &CDlg_LC_WTBUY::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_LC_WTBUY, CZoomFeatureDlg)
ON_WM_SIZE()
ON_NOTIFY(UDN_DELTAPOS, IDC_WTBUY_QUANTITY_SPIN, &CDlg_LC_WTBUY::OnQuantitySpin)
ON_EN_CHANGE(IDC_WTBUY_QUANTITY, &CDlg_LC_WTBUY::OnQuantityChanged)
ON_EN_CHANGE(IDC_WTBUY_UNIT, &CDlg_LC_WTBUY::OnTradeUnitChanged)
ON_CBN_SELCHANGE(IDC_WTBUY_PRODUCT, &CDlg_LC_WTBUY::OnProductChosen)
ON_CBN_SELCHANGE(IDC_WTBUY_PRODUCT_EDIT, &CDlg_LC_WTBUY::OnProductEditChosen)
ON_BN_CLICKED(IDC_WTBUY_RENEW, &CDlg_LC_WTBUY::OnRenewClicked)
ON_BN_CLICKED(IDC_WTBUY_ORDER, &CDlg_LC_WTBUY::OnOrder)
ON_NOTIFY(TCN_SELCHANGE, IDC_WTBUY_KIND_TABS, &CDlg_LC_WTBUY::OnKindTabChanged)
ON_STN_CLICKED(IDC_WTBUY_FAQ, &CDlg_LC_WTBUY::OnFaqClicked)
ON_MESSAGE(UM_JOBANSWER, &CDlg_LC_WTBUY::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_LC_WTBUY::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_LC_WTBUY::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_LC_WTBUY::OnSessionChanged)
ON_MESSAGE(UM_LISTSELECT, &CDlg_LC_WTBUY::OnListRowChosen)
END_MESSAGE_MAP()

BOOL CDlg_LC_WTBUY::OnInitDialog() {
    CZoomFeatureDlg::OnInitDialog();
    CFormEditor form(*this);
    WtbuyLayout layout{form,        g_nQSID,         FeatureCode(),  g_Settings,
                       m_lblNotice, m_lblFaq,        m_chkRenew,     m_cmbRenewChoice,
                       m_tabKind,   m_strEarlyYield, m_strTradeUnit, m_bRenew};
    ApplyWtbuyLayout(layout);
    if (g_nQSID == 96 && !IsReservation()) m_pProductCombo = &m_cmbProductEdit;
    if (g_nQSID == 79) m_dtpRenewEnd.SetFormat(kDateFormat);

    RECT listRect = {0, 0, 100, 100};
    m_bListCreated = m_wndList.Create(m_services.m_pHost, m_hWnd, &listRect, IDC_WTBUY_LIST,
                                      WS_CHILD | WS_VISIBLE, "");
    PrimeList(m_wndList.m_hWnd, m_services.m_pHost, kDetailFunction, kListModePending);
    LoadAccounts();
    form.Enable({IDC_WTBUY_TERM, IDC_WTBUY_NAME, IDC_WTBUY_YIELD, IDC_WTBUY_AVAILABLE,
                 IDC_WTBUY_MAX, IDC_WTBUY_RESERVE},
                FALSE);
    UpdateData(FALSE);
    return FALSE;
}

void CDlg_LC_WTBUY::LoadAccounts() {
    if (!g_Settings.bHaveGDDM) return;
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cmbAccount, kAccountPolicy);
}

// The list stands right of the account combo down to the client's corner.
void CDlg_LC_WTBUY::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) return;
    CFormEditor form(*this);
    const CRect account = form.Rect(IDC_WTBUY_ACCOUNT);
    CRect client;
    GetClientRect(&client);
    int top = account.top;
    if (g_nQSID == 27 && IsReservation())
        top = form.Bottom(IDC_WTBUY_KIND_TABS);
    else if (g_nQSID == 77 || g_nQSID == 41)
        top = form.Bottom(IDC_WTBUY_FAQ) + 3;
    const int left = account.right + 6 * account.Height() / 5;
    m_wndList.MoveWindow(left, top, client.right - left, client.bottom - top);
}

// --- the product list -----------------------------------------------------------------------

void CDlg_LC_WTBUY::QueryProductList() {
    const int tab = m_tabKind.m_hWnd ? m_tabKind.GetCurSel() : -1;
    m_road.Send(ProductListRequest(FeatureCode(), g_nQSID, tab), kListFunction);
}

LRESULT CDlg_LC_WTBUY::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_LC_WTBUY::OnProductListAnswer(IKxJob& job, LPARAM) {
    ListAnswerPolicy policy = {0, true, true, FALSE};
    if (g_nQSID == 18) {
        policy.optionField = 391;
        policy.option = 2;
    }
    if (!ShowListAnswer(m_wndList.m_hWnd, m_services.m_pHost, job, kListKey, policy)) return -1;
    FillProductCombo(*m_pProductCombo, job, {{391}});
    return 0;
}

// --- choosing a product ---------------------------------------------------------------------

void CDlg_LC_WTBUY::OnProductChosen() {
    const int line = m_cmbProduct.GetCurSel();
    if (line < 0) return;
    CString productCode;
    m_cmbProduct.GetLBText(line, productCode);
    if (productCode.IsEmpty()) {
        ClearProductFacts();
        return;
    }
    if (g_nQSID == 27) {
        CCachedAnswer list(m_services.m_pHost, kListKey);
        if (list) {
            list->Rewind();
            while (list->NextRow()) {
                if (ReadField(*list, 391, kFieldSize) != productCode) continue;
                const bool renewable = ReadField(*list, 397, kFieldSize) == "1";
                m_chkRenew.EnableWindow(renewable);
                m_bRenew = renewable ? 1 : 0;
                UpdateData(FALSE);
                break;
            }
        }
    }
    QueryProductDetail(productCode);
}

void CDlg_LC_WTBUY::OnProductEditChosen() {
    const int line = m_cmbProductEdit.GetCurSel();
    if (line < 0) return;
    m_cmbProductEdit.SetCurSel(line);
    m_cmbProductEdit.GetLBText(line, m_strProductText);
    TakeTypedProduct(m_strProductText);
}

void CDlg_LC_WTBUY::TakeTypedProduct(const CString& productCode) {
    if (productCode.IsEmpty())
        ClearProductFacts();
    else
        QueryProductDetail(productCode);
}

LRESULT CDlg_LC_WTBUY::OnListRowChosen(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    CCachedAnswer list(m_services.m_pHost, kListKey);
    if (!list || !rowText) return 0;
    if (!SeekRow(*list, std::atoi(rowText))) return 0;
    m_strRowEndDate = ReadField(*list, 127, kFieldSize);
    m_strReserveDate = ReadField(*list, 126, kFieldSize);
    const CString productCode = ReadField(*list, 391, kFieldSize);
    const bool matched = SelectProductLine(*m_pProductCombo, productCode);
    UpdateData(FALSE);
    if (m_cmbProductEdit.IsWindowVisible()) {
        m_strProductText = matched ? productCode : CString();
        TakeTypedProduct(m_strProductText);
    } else {
        OnProductChosen();
    }
    return 0;
}

void CDlg_LC_WTBUY::QueryProductDetail(const CString& productCode) {
    CFeatureRequest request(kDetailFunction);
    request.Text(391, productCode).Text(123, g_szMainHolderSZ);
    if (!CCachedAnswer(m_services.m_pHost, kListKey)) return;
    request.Text(113, "1").Channel(FeatureCode());
    m_road.Send(request, kDetailFunction, {.latest = &m_detailRequest});
}

void CDlg_LC_WTBUY::PromptForPermission() {
    const CString text =
        m_strNoticeText.IsEmpty() ? CString(GetResString(nullptr, kNoRight)) : m_strNoticeText;
    if (m_road.Show(text, kPrompt) == 1)
        m_services.m_pHost->OpenFeature(g_Settings.LC_BUY_QYTZTOID, 1);
    else
        ClearProductFacts();
}

LRESULT CDlg_LC_WTBUY::OnProductDetailAnswer(IKxJob& job, LPARAM) {
    // Only the answer to the latest choice fills the form.
    if (!m_detailRequest.Takes(job)) return 0;
    if (job.GetErrorCode() != 0) return -1;
    job.Rewind();
    job.NextRow();
    m_strOrderKey = ReadField(job, 118, kFieldSize);
    m_nNoticeFlag = ReadFieldInt(job, 1223, kFieldSize);
    if (m_nNoticeFlag == 1 && g_Settings.LC_BUY_TSTSXXFS == 0) {
        m_strNoticeText = ReadField(job, 149, kMessageSize);
        PromptForPermission();
        return 0;
    }
    const int broker = g_nQSID;
    const bool renewable = ReadField(job, 665, kFieldSize) == "1";
    if (broker != 27) {
        m_chkRenew.EnableWindow(renewable);
        m_bRenew = renewable && broker != 79 ? 1 : 0;
    }
    m_strProductName = ReadField(job, 392, kFieldSize);
    m_strAvailable = ReadField(job, 301, kFieldSize);
    m_strTerm = ReadField(job, 1195, kFieldSize);
    m_strYield = ReadField(job, 1184, kFieldSize);
    m_strMaxQty = ReadField(job, 211, kFieldSize);
    if (broker == 96) {
        const int smaller = std::min(std::atoi(m_strMaxQty), ReadFieldInt(job, 250, kFieldSize));
        m_strMaxQty.Format("%d", smaller);
    }
    if (broker == 56 || broker == 36) m_strEarlyYield = ReadField(job, 1198, kFieldSize);
    UpdateData(FALSE);
    for (int id : kFactItems) InvalidateDlgItem(this, id);
    return 0;
}

void CDlg_LC_WTBUY::ClearProductFacts() {
    for (CString* value :
         {&m_strProductName, &m_strYield, &m_strAvailable, &m_strMaxQty, &m_strQuantity, &m_strTerm,
          &m_strEarlyYield, &m_strNoticeText, &m_strAmount})
        value->Empty();
    m_detailRequest.Forget();
    SelectNoProduct(*m_pProductCombo);
    m_nNoticeFlag = -1;
    if (m_cmbRenewChoice.GetCount() > 0) m_cmbRenewChoice.SetCurSel(0);
    UpdateData(FALSE);
}

// --- the form -------------------------------------------------------------------------------

void CDlg_LC_WTBUY::OnQuantitySpin(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    UpdateData(TRUE);
    const int step = SpinStep(FeatureCode(), g_nQSID);
    const int quantity = std::max(0, std::atoi(m_strQuantity) - change->iDelta * step);
    m_strQuantity.Format("%d", quantity);
    UpdateData(FALSE);
    OnQuantityChanged();
    *pResult = 0;
}

void CDlg_LC_WTBUY::OnQuantityChanged() {
    FilterEditInput(this, GetDlgItem(IDC_WTBUY_QUANTITY), 1, 0);
    if (g_nQSID != 18 || IsReservation()) return;
    UpdateData(TRUE);
    m_strAmount.Format("%d", std::atoi(m_strQuantity) * 100);
    UpdateData(FALSE);
    InvalidateDlgItem(this, IDC_WTBUY_AMOUNT);
}

void CDlg_LC_WTBUY::OnTradeUnitChanged() {
    FilterEditInput(this, GetDlgItem(IDC_WTBUY_UNIT), 1, 0);
}

void CDlg_LC_WTBUY::OnRenewClicked() {
    m_bRenew = m_bRenew == 1 ? 0 : 1;
    if (g_nQSID == 79 && !IsReservation())
        CFormEditor(*this).Show({IDC_WTBUY_END_DATE_LBL, IDC_WTBUY_END_DATE},
                                m_bRenew == 1 ? SW_SHOW : SW_HIDE);
}

void CDlg_LC_WTBUY::OnKindTabChanged(NMHDR*, LRESULT* pResult) {
    QueryProductList();
    *pResult = 0;
}

BOOL CDlg_LC_WTBUY::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        const HWND focus = ::GetFocus();
        if (focus == ::GetDlgItem(m_hWnd, IDC_WTBUY_QUANTITY)) {
            OnOrder();
            return TRUE;
        }
        if (focus &&
            (focus == m_cmbProductEdit.m_hWnd || ::GetParent(focus) == m_cmbProductEdit.m_hWnd)) {
            m_cmbProductEdit.GetWindowText(m_strProductText);
            TakeTypedProduct(m_strProductText);
            return TRUE;
        }
    }
    return CZoomFeatureDlg::PreTranslateMessage(pMsg);
}

// --- the road -------------------------------------------------------------------------------

LRESULT CDlg_LC_WTBUY::OnFeatureInit(WPARAM, LPARAM) {
    ClearProductFacts();
    QueryProductList();
    SetUpZoom();
    return 0;
}

LRESULT CDlg_LC_WTBUY::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    QueryProductList();
    return 0;
}

LRESULT CDlg_LC_WTBUY::OnSessionChanged(WPARAM, LPARAM) {
    ClearProductFacts();
    LoadAccounts();
    return 0;
}

void CDlg_LC_WTBUY::OnFaqClicked() {
    IAddinPort* host = m_services.m_pHost;
    if (!host) return;
    CString path;
    path.Format("%s%s", host->GetDocPath(), kFaqFile);
    HWND mainWindow = host->GetMainHwnd();
    if (!FileExists(path) || !mainWindow) return;
    CDlgAgreementText dialog(CWnd::FromHandle(mainWindow));
    dialog.m_nMode = kFaqMode;
    dialog.m_strTitle = kFaqTitle;
    dialog.m_rcWindow = {0, 0, 600, 400};
    dialog.m_strOkText = "关闭";
    dialog.m_bCenter = TRUE;
    dialog.m_strText = ReadDocumentText(host, path);
    dialog.DoModal();
}

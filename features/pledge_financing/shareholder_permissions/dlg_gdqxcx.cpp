/*
 * Asks the back end for an account's permission and shows the part of the answer that belongs to
 * the chosen product; under the opening code it can also send the request that opens the
 * permission. Activation fills both combos and then queries; a new client, a change in either
 * combo and a successful opening end in the same QueryPermission. Answers return through m_road,
 * which picks the handler by the tag given to Send. The selection in the product combo is read
 * when the answer arrives, not when the query leaves.
 */
#include "features/pledge_financing/shareholder_permissions/dlg_gdqxcx.h"

#include <cstdlib>

#include "core/feature_class.h"
#include "core/job_fields.h"
#include "core/sdx_function.h"
#include "core/settings.h"
#include "features/common/feature_code.h"
#include "features/common/field_parts.h"
#include "ui/appropriateness_check.h"

namespace {

constexpr UINT kHolder = 3017;
constexpr UINT kProduct = 3018;
constexpr UINT kStatus = 3209;
constexpr UINT kOpen = 3286;

constexpr int kPermissionFunction = 170;
// The opening window asks for the status with the query function.
constexpr int kOpeningStatusFunction = 140;
// The function number cannot tell the answers apart, because function 170 serves both the plain
// query and the opening. The tags must therefore differ, and this one also marks the status query
// sent with function 140.
constexpr WPARAM kStatusTag = 170;
constexpr WPARAM kOpeningTag = 1;
constexpr const char* kOpeningCode = "GPZYHG_QXKT";
constexpr int kBroker25 = 25;

constexpr int kStatusFieldSize = 32;
constexpr const char* kOpened = "已开通";
constexpr const char* kNotOpened = "未开通";
constexpr const char* kOpeningDone = "开通权限请求已成功！";

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// With routeByTag set, the numbers in s_routes are compared with the tags of Send.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

constexpr HolderComboPolicy kHolderPolicy = MakeHolderComboPolicy(kEveryMarketLine);

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Gdqxcx)

IFeature* CDlg_Gdqxcx::CreateObject() {
    return new CDlg_Gdqxcx;
}

CDlg_Gdqxcx::CDlg_Gdqxcx() : m_road(*this, kTexts) {}

void CDlg_Gdqxcx::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Control(pDX, kProduct, m_cmbProduct);
}

const CFeatureRoad::Route<CDlg_Gdqxcx> CDlg_Gdqxcx::s_routes[2] = {
    {static_cast<int>(kStatusTag), &CDlg_Gdqxcx::OnStatusAnswer},
    {static_cast<int>(kOpeningTag), &CDlg_Gdqxcx::OnOpeningAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Gdqxcx, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_Gdqxcx::OnActivated)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_Gdqxcx::OnClientChanged)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Gdqxcx::OnJobAnswer)
ON_CBN_SELCHANGE(kHolder, &CDlg_Gdqxcx::QueryPermission)
ON_CBN_SELCHANGE(kProduct, &CDlg_Gdqxcx::QueryPermission)
ON_BN_CLICKED(kOpen, &CDlg_Gdqxcx::OnOpenPermission)
END_MESSAGE_MAP()

bool CDlg_Gdqxcx::OpeningWindow() const {
    return FeatureCodeOf(m_pEntry).CompareNoCase(kOpeningCode) == 0;
}

BOOL CDlg_Gdqxcx::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // The query window leaves the button as the template has it.
    if (OpeningWindow()) ::ShowWindow(::GetDlgItem(m_hWnd, kOpen), SW_SHOW);
    return TRUE;
}

LRESULT CDlg_Gdqxcx::OnActivated(WPARAM, LPARAM) {
    // The order matters: the query needs a chosen account, and its answer needs a chosen product
    // line.
    FillProducts();
    LoadHolders();
    QueryPermission();
    return 0;
}

// The products depend on the feature code and the broker, not on the client, so their combo and
// its selection stay as they are.
LRESULT CDlg_Gdqxcx::OnClientChanged(WPARAM, LPARAM) {
    LoadHolders();
    QueryPermission();
    return 0;
}

// The order of the lines is part of the protocol: line n shows part n + 1 of field 149, so a line
// added or moved here changes which status is read.
void CDlg_Gdqxcx::FillProducts() {
    m_cmbProduct.ResetContent();
    if (OpeningWindow()) {
        m_cmbProduct.AddString("瑞泽汇");
    } else {
        m_cmbProduct.AddString("畅行融");
        // Without settings the second line gets the name used for the other brokers.
        const bool broker25 = g_pSettings && g_pSettings->m_nQSID == kBroker25;
        m_cmbProduct.AddString(broker25 ? "锦帆融" : "启航金");
    }
    m_cmbProduct.SetCurSel(0);
}

void CDlg_Gdqxcx::LoadHolders() {
    LoadHolderCombo(m_services.m_pHost, m_holders, m_cmbHolder, kHolderPolicy);
}

// Without an account in the combo there is nothing to ask about.
void CDlg_Gdqxcx::QueryPermission() {
    const HolderAccount* holder = ChosenHolder(m_cmbHolder, m_holders.records, m_holders.count);
    if (!holder) return;
    const bool opening = OpeningWindow();
    // The two windows ask differently: the opening one sends function 140 with field 736, the
    // query one function 170 without it. Both use kStatusTag, so one handler reads either answer.
    CFeatureRequest request(opening ? kOpeningStatusFunction : kPermissionFunction);
    request.Int(113, 15);
    if (opening) request.Text(736, "f");
    request.Text(123, holder->szCode).Int(125, holder->nMarket);
    m_road.Send(request, kStatusTag);
}

void CDlg_Gdqxcx::OnOpenPermission() {
    const HolderAccount* holder = ChosenHolder(m_cmbHolder, m_holders.records, m_holders.count);
    if (!holder) return;
    const CString code = FeatureCodeOf(m_pEntry);
    // Stays empty when the check below is skipped, and field 1284 is then sent empty.
    CString checked;
    const int sdxFunction = GetSdxFunctionId(m_services.m_pHost, code);
    // Function ids 0 and 1 go straight to the request; other values run the check first.
    if (sdxFunction != 0 && sdxFunction != 1) {
        CString channel;
        // For example "PC.GPZYHG_QXKT".
        channel.Format("PC.%s", static_cast<const char*>(code));
        const int result = CheckAppropriateness(
            m_services.m_pGui, m_pAddin, m_services.m_pHost, m_hWnd, "", "", "", holder->nMarket,
            holder->szCode, "SDX.CHECK_RISK_PRODUCTCODE,", channel, g_nQSID, checked, "");
        // A stopping result ends here, before anything is sent.
        if (AppropriatenessStops(result)) return;
    }
    m_road.Send(CFeatureRequest(kPermissionFunction)
                    .Int(113, 15)
                    .Text(736, "f")
                    .Text(123, holder->szCode)
                    .Int(125, holder->nMarket)
                    .Text(1217, "SDX.ORDER,")
                    .Text(1284, checked),
                kOpeningTag);
}

LRESULT CDlg_Gdqxcx::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// Field 149 holds one status per product, in the order of the product combo.
LRESULT CDlg_Gdqxcx::OnStatusAnswer(IKxJob& job, LPARAM) {
    // A failed query leaves the status text of the previous one on the dialog.
    if (m_road.Failed(job)) return -1;
    job.Rewind();
    job.NextRow();
    const CString statuses = ReadField(job, 149, kStatusFieldSize);
    const int product = m_cmbProduct.GetCurSel();
    if (product == CB_ERR) return 0;
    const CString status = CompositePart(statuses, ',', product + 1, kStatusFieldSize);
    ::SetDlgItemTextA(m_hWnd, kStatus, std::atoi(status) == 0 ? kNotOpened : kOpened);
    ::InvalidateRect(::GetDlgItem(m_hWnd, kStatus), nullptr, TRUE);
    return 0;
}

LRESULT CDlg_Gdqxcx::OnOpeningAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    m_road.Show(m_road.FirstRowMessage(job, kOpeningDone), kPrompt);
    // The status is asked for again instead of being set here, so the dialog shows what the back
    // end now reports.
    QueryPermission();
    return 0;
}

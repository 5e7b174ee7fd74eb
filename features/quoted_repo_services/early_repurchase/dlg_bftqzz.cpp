/*
 * Builds the window and keeps its controls and its string members in step. OnInitDialog creates
 * the host's list and arranges the form once, after which OnSize places the list again at every
 * size change. Form text lives in the members: code changes a member, then UpdateData(FALSE)
 * writes all of them through the table in DoDataExchange, and repaint invalidates the controls
 * concerned. A member changed without that call is not shown, and a later UpdateData(TRUE)
 * overwrites it with the old control text.
 */
#include "features/quoted_repo_services/early_repurchase/dlg_bftqzz.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_ids.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_layout.h"

using namespace bftqzz;

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";

// Tells whether the form can switch between contracts and products at all; InReservedPurchase
// tells whether products are chosen at the moment.
bool ReservedPurchaseForm(BftqzzMode mode) {
    return mode == BftqzzMode::kLargeReservation && g_nQSID == 32;
}

}  // namespace

bool DLG_BFTQZZ::InReservedPurchase() const {
    // The handle is tested first because the combo may be asked before it is attached to a window.
    // The second line, index 1, is the reserved purchase; no selection counts as not chosen.
    return m_cmbReserveOp.m_hWnd && m_cmbReserveOp.GetCurSel() == 1;
}

IMPLEMENT_FEATURE_CLASS(DLG_BFTQZZ)

IFeature* DLG_BFTQZZ::CreateObject() {
    return new DLG_BFTQZZ;
}

namespace {

// The missing answered job says "未能获得可用的工作句柄" / "信息提示" with the stop icon.
const RoadTexts kRoadTexts = {
    {}, {}, {10035, 10034, MB_ICONSTOP}, {0, 10000, MB_ICONINFORMATION}, false,
};

}  // namespace

DLG_BFTQZZ::DLG_BFTQZZ() : m_road(*this, kRoadTexts) {}

DLG_BFTQZZ::~DLG_BFTQZZ() = default;

CString DLG_BFTQZZ::FeatureCode() const {
    IFeatureEntry* entry = m_pEntry;
    // A missing entry and an entry without a code both end as an empty text, so callers can
    // compare the result without checking for null.
    const char* code = entry ? entry->GetCode() : nullptr;
    return code ? code : "";
}

// Runs at every UpdateData in either direction, not just at creation, so whatever is added here
// must bear being repeated. DDX_Control does: it attaches a control only while the member has no
// window.
void DLG_BFTQZZ::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOrder, kOrder},
                      {m_btnContractOrder, kContractOrder},
                      {m_btnWithdraw, kWithdraw},
                      {m_btnWithdrawCancel, kWithdrawCancel},
                      {m_btnWithdrawCancel2, kWithdrawCancel2},
                      {m_btnProductInfo, kProductInfo},
                      {m_lblNotice, kNotice},
                      {m_lblCutoff, kCutoff}});
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Control(pDX, kQuantity, m_editQuantity);
    DDX_Control(pDX, kReserveDate, m_dtReserve);
    DDX_Control(pDX, kRepurchaseDate, m_dtRepurchase);
    DDX_Control(pDX, kValidDate, m_dtValid);
    DDX_Control(pDX, kReserveOp, m_cmbReserveOp);
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Control(pDX, kProduct, m_cmbProduct);
    // One table serves both directions. A string absent from it, such as m_strCntrExtra or
    // m_strWithdrawCancelAmount, has no control here and is untouched by UpdateData.
    const struct {
        int id;
        CString DLG_BFTQZZ::*member;
    } texts[] = {
        {kProductCode, &DLG_BFTQZZ::m_strProductCode},
        {kProductName, &DLG_BFTQZZ::m_strProductName},
        {kAvailAmount, &DLG_BFTQZZ::m_strAvailAmount},
        {kAmount, &DLG_BFTQZZ::m_strAmount},
        {kDealDate, &DLG_BFTQZZ::m_strDealDate},
        {kContractNo, &DLG_BFTQZZ::m_strContractNo},
        {kCntrCode, &DLG_BFTQZZ::m_strCntrCode},
        {kCntrName, &DLG_BFTQZZ::m_strCntrName},
        {kYield, &DLG_BFTQZZ::m_strCntrYield},
        {kCntrAvail, &DLG_BFTQZZ::m_strCntrAvail},
        {kQuantity, &DLG_BFTQZZ::m_strQuantity},
        {kAvailBalance, &DLG_BFTQZZ::m_strAvailBalance},
        {kMinAmount, &DLG_BFTQZZ::m_strMinAmount},
        {kTradeUnit, &DLG_BFTQZZ::m_strTradeUnit},
        {kTerm, &DLG_BFTQZZ::m_strTerm},
        {kMaturityYield, &DLG_BFTQZZ::m_strMaturityYield},
        {kEarlyYield, &DLG_BFTQZZ::m_strEarlyYield},
        {kOrderAmount, &DLG_BFTQZZ::m_strOrderAmount},
        {kReserved, &DLG_BFTQZZ::m_strReservedAmount},
    };
    // Writing the members raises the edits' change filters, which read every member back
    // from controls not yet written: they stand aside until the form is written.
    m_bWritingForm = !pDX->m_bSaveAndValidate;
    // The direction comes from pDX: UpdateData(TRUE) reads each control into its member,
    // UpdateData(FALSE) writes each member out.
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
    m_bWritingForm = false;
}

BEGIN_MESSAGE_MAP(DLG_BFTQZZ, CZoomFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kOrder, &DLG_BFTQZZ::OnOrder)
ON_BN_CLICKED(kContractOrder, &DLG_BFTQZZ::OnContractOrder)
ON_BN_CLICKED(kWithdraw, &DLG_BFTQZZ::OnWithdraw)
ON_BN_CLICKED(kWithdrawCancel, &DLG_BFTQZZ::OnWithdrawCancel)
ON_EN_CHANGE(kAmount, &DLG_BFTQZZ::OnAmountChange)
ON_EN_CHANGE(kQuantity, &DLG_BFTQZZ::OnQuantityChange)
ON_MESSAGE(UM_FEATUREINIT, &DLG_BFTQZZ::OnFeatureInit)
ON_MESSAGE(UM_JOBANSWER, &DLG_BFTQZZ::OnJobAnswer)
ON_MESSAGE(UM_FEATUREREFRESH, &DLG_BFTQZZ::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &DLG_BFTQZZ::OnSessionChanged)
ON_MESSAGE(UM_LISTSELECT, &DLG_BFTQZZ::OnListSelect)
ON_MESSAGE(UM_LISTCONFIRM, &DLG_BFTQZZ::OnListConfirm)
ON_CBN_SELCHANGE(kReserveOp, &DLG_BFTQZZ::OnReserveOpChange)
ON_CBN_SELCHANGE(kProduct, &DLG_BFTQZZ::OnProductChange)
ON_NOTIFY(UDN_DELTAPOS, kOrderAmountSpin, &DLG_BFTQZZ::OnAmountSpin)
ON_BN_CLICKED(kWithdrawCancel2, &DLG_BFTQZZ::OnCancelReservedWithdrawal)
ON_BN_CLICKED(kProductInfo, &DLG_BFTQZZ::OnProductInfo)
END_MESSAGE_MAP()

BOOL DLG_BFTQZZ::OnInitDialog() {
    // Has to come first: MFC's dialog initialisation performs the first data exchange, which
    // attaches the combos, pickers and labels used below.
    CZoomFeatureDlg::OnInitDialog();
    // Only a provisional place; OnSize works out the real one from the form.
    RECT rect = {0, 0, 100, 100};
    // The result is kept because OnSize must not move a list that does not exist.
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
    SetListMode(m_list.m_hWnd, kListModePending);

    CFormEditor form(*this);
    // Gathers the controls and settings the layout works on. The holder combo is passed as a
    // callback, so the layout can have it filled without knowing this class.
    BftqzzLayout layout{form,
                        Mode(),
                        FeatureCode(),
                        g_nQSID,
                        g_Settings,
                        m_lblNotice.GetTyped(),
                        m_lblCutoff.GetTyped(),
                        m_cmbReserveOp,
                        m_dtValid,
                        [this] { LoadShenzhenHolderCombo(); }};
    // The only call that arranges the whole form; later size changes just realign the contract
    // rows and the list.
    ApplyBftqzzLayout(layout);
    for (CDateTimeCtrl* picker : {&m_dtReserve, &m_dtRepurchase, &m_dtValid})
        picker->SetFormat(kDateFormat);
    return TRUE;
}

void DLG_BFTQZZ::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // Windows can send WM_SIZE while the dialog is still being created, before OnInitDialog has
    // made the list.
    if (!m_bListCreated) return;
    CFormEditor form(*this);
    const BftqzzMode mode = Mode();
    // The rows are aligned before the list's rectangle is worked out, since that is given the same
    // form and would otherwise see the old positions.
    AlignContractRows(form, mode, g_nQSID);
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(BftqzzListRect(form, mode, g_nQSID, client));
}

// Empties the product and amount boxes only; the contract's fields belong to ClearContractFields,
// and OnFeatureInit and OnOrderAnswer call both.
void DLG_BFTQZZ::EmptyProductFields() {
    for (CString* member : {&m_strProductCode, &m_strProductName, &m_strAvailAmount, &m_strAmount})
        member->Empty();
    UpdateData(FALSE);
    repaint({kProductCode, kProductName, kAvailAmount, kAmount});
}

void DLG_BFTQZZ::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void DLG_BFTQZZ::ClearContractFields() {
    // m_strCntrOrderNo is emptied here too but is missing from the repaint list because it has no
    // control.
    for (CString* member : {&m_strDealDate, &m_strContractNo, &m_strCntrCode, &m_strCntrName,
                            &m_strCntrYield, &m_strCntrAvail, &m_strQuantity, &m_strCntrOrderNo})
        member->Empty();
    UpdateData(FALSE);
    repaint({kDealDate, kContractNo, kCntrCode, kCntrName, kYield, kCntrAvail, kQuantity});
    // Elsewhere the product fields are left alone, so choosing another operation or the blank
    // product line keeps the product name and amounts. In broker 32's form they describe the
    // product being bought and must go together with the contract.
    if (!ReservedPurchaseForm(Mode())) return;
    for (CString* member : {&m_strProductName, &m_strAvailBalance, &m_strMinAmount,
                            &m_strOrderAmount, &m_strTradeUnit, &m_strTerm, &m_strMaturityYield,
                            &m_strEarlyYield, &m_strProductCode, &m_strAvailAmount, &m_strAmount})
        member->Empty();
    UpdateData(FALSE);
    repaint({kProductName, kAvailBalance, kMinAmount, kOrderAmount, kTradeUnit, kTerm,
             kMaturityYield, kEarlyYield, kProductCode, kAvailAmount, kAmount});
    // The tick is not part of the data exchange, so it has to be reset by hand;
    // OnProductInfoAnswer sets it again for the next product.
    CheckDlgButton(kAutoRenew, BST_UNCHECKED);
}

void DLG_BFTQZZ::LoadShenzhenHolderCombo() {
    // The combo may have no window yet, in which case there is nothing to fill.
    if (!m_cmbHolder.m_hWnd) return;
    // Without a settings object the table is passed as null with a count of 0, so the two always
    // agree. Both the layout and OnFeatureInit can come here, so the combo may be filled more than
    // once.
    FillHolderComboFrom(m_cmbHolder, g_pSettings ? g_pSettings->m_Holders : nullptr,
                        g_pSettings ? g_pSettings->m_nHolderCount : 0,
                        ServiceHolderPolicy(ServiceHolderCombo::kEarlyRepurchase, g_nQSID));
}

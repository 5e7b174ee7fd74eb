// The contract list and its answer, the contract choice with the form arranged by the
// contract's market, the detail and release-type queries, and the row chosen in the list.
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/pledge_financing/repurchase_release/bfjczysq_ids.h"
#include "features/pledge_financing/repurchase_release/dlg_bfjczysq.h"

using namespace bfjczysq;

namespace {

constexpr int kContractsFunction = 1804, kDetailFunction = 1826;
// The detail, the release type and the trial all call function 1826, so the tag is what leads each
// answer to its own handler. The values have to match s_routes.
constexpr WPARAM kDetailTag = 817, kReleaseTypeTag = 818;
constexpr int kTextSize = 256;

// Below the security row: the release type's label and combo for market "1".
constexpr int kTypeLabelGap = 10, kTypeComboGap = 3;

// Top to bottom, each label, field and unit.
constexpr int kRows[][3] = {
    {kQuantityLabel, kQuantity, kQuantityUnit},    {kRatioLabel, kRatio, kRatioUnit},
    {kDividendsLabel, kDividends, kDividendsUnit}, {kReleasableLabel, kReleasable, kReleasableUnit},
    {kNewRatioLabel, kNewRatio, kNewRatioUnit},
};

}  // namespace

// The function number serves as the tag too. The answer may lead on to a contract choice and from
// there to the detail query.
void CDlg_BFJCZYSQ::QueryContracts() {
    CFeatureRequest request(kContractsFunction);
    if (ProductForm()) request.Int(115, 3);
    m_road.Send(request, kContractsFunction);
}

// The combo lines come from field 1227 for the product form and from field 377 otherwise.
// Selecting a combo line from code raises no CBN_SELCHANGE, so the choice handler is called
// directly.
LRESULT CDlg_BFJCZYSQ::OnListAnswer(IKxJob& job, LPARAM) {
    const ContractItem item = ProductForm() ? ContractItem::Field1227 : ContractItem::Field377;
    if (m_contracts.TakeList(*this, m_list.m_hWnd, job, true, item)) OnSelchangeContract();
    return 0;
}

// BeginChoice receives ClearFields so that the former contract's values can be emptied. The form
// is arranged for any choice but None, while the detail is asked only for a Named one.
void CDlg_BFJCZYSQ::OnSelchangeContract() {
    const ContractChoice choice = m_contracts.BeginChoice(
        *this, m_strCode, m_strName, [this] { ClearFields(); }, kCode, kName);
    if (choice == ContractChoice::None) return;
    ArrangeForMarket();
    if (choice == ContractChoice::Named) QueryDetail();
}

// Market "1" shows the release type and market "0" the dividend button; any other market leaves
// the form as it stands. firstRow counts the row steps from the security code to the quantity.
// With a spacing of 30 and the code label at 40, the quantity label lands at 100 for market "1"
// and at 70 for market "0", and each later row 30 lower.
void CDlg_BFJCZYSQ::ArrangeForMarket() {
    CFormEditor form(*this);
    const CString& market = m_contracts.Contract().market;
    int firstRow = 0;
    if (market == "1") {
        form.Hide({kDividend});
        // The type's label and combo fill the step that firstRow 2 leaves free under the security
        // row.
        form.MoveTo(kTypeLabel, form.Left(kTypeLabel), form.Bottom(kCodeLabel) + kTypeLabelGap);
        form.MoveTo(kType, form.Left(kType), form.Bottom(kCode) + kTypeComboGap);
        form.Show({kTypeLabel, kType});
        firstRow = 2;
    } else if (market == "0") {
        form.Hide({kTypeLabel, kType});
        form.Show({kDividend});
        firstRow = 1;
    } else {
        return;
    }
    // Measured from the security row, which is never moved here, so arranging the form repeatedly
    // doesn't make the rows drift.
    const int labelTop = form.Top(kCodeLabel), fieldTop = form.Top(kCode);
    // The 5 is the length of kRows, and a row added there needs it raised.
    for (int i = 0; i < 5; ++i) {
        const int offset = (i + firstRow) * m_nRowSpacing;
        const int* row = kRows[i];
        form.MoveTo(row[0], form.Left(row[0]), labelTop + offset);
        form.MoveTo(row[1], form.Left(row[1]), fieldTop + offset);
        form.MoveTo(row[2], form.Left(row[2]), labelTop + offset);
        repaint({row[0], row[1], row[2]});
    }
}

void CDlg_BFJCZYSQ::AddDividendFields(CFeatureRequest& request) const {
    // Read from the button itself and not from m_bReleaseDividend, so whoever changes the member
    // has to refresh the form before a request is built.
    request.Text(113, IsDlgButtonChecked(kDividend) == BST_CHECKED ? "1" : "0");
    if (ProductForm()) request.Text(113, PledgeKind(m_nVariant)).Int(1177, 4);
}

// Fields go out as head, dividend fields, release type, tail. The type is sent only for market
// "1", where its combo is visible, and as the line's index: the preset third line sends 2.
void CDlg_BFJCZYSQ::QueryDetail() {
    CFeatureRequest request(kDetailFunction);
    m_contracts.WriteHead(request, HostFundAccount(m_services.m_pHost), m_strCode);
    AddDividendFields(request);
    if (m_contracts.Contract().market == "1") request.Int(429, m_cbReleaseType.GetCurSel());
    m_contracts.WriteTail(request, "4");
    m_road.Send(request, kDetailTag);
}

LRESULT CDlg_BFJCZYSQ::OnDetailAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    m_strCode = ReadField(job, 140, kTextSize);
    m_strName = ReadField(job, 141, kTextSize);
    m_strReleasable = ReadField(job, 201, kTextSize);
    m_strDividends = ReadField(job, 148, kTextSize);
    m_strRatio = ReadField(job, 546, kTextSize);
    // Writes every bound member to the form, the quantity included, not just the five read here.
    UpdateData(FALSE);
    repaint({kCode, kName, kReleasable, kDividends, kRatio});
    return 0;
}

void CDlg_BFJCZYSQ::OnSelchangeReleaseType() {
    UpdateData(TRUE);
    const int type = m_cbReleaseType.GetCurSel();
    // An empty selection or a blank line asks nothing, so the releasable quantity stays as it was.
    if (type == CB_ERR || SelectedText(m_cbReleaseType).IsEmpty()) return;
    QueryReleaseType(type);
}

// Asks the detail function again for another type, with the dividend flag fixed at "0" whatever
// the button holds. The separate tag keeps the answer away from OnDetailAnswer.
void CDlg_BFJCZYSQ::QueryReleaseType(int type) {
    CFeatureRequest request(kDetailFunction);
    m_contracts.WriteHead(request, HostFundAccount(m_services.m_pHost), m_strCode);
    request.Text(113, "0").Int(429, type);
    m_contracts.WriteTail(request, "4");
    m_road.Send(request, kReleaseTypeTag);
}

LRESULT CDlg_BFJCZYSQ::OnReleaseTypeAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // Only the releasable quantity depends on the type here; code, name, ratio and dividends
    // remain from the detail answer.
    m_strReleasable = ReadField(job, 201, kTextSize);
    UpdateData(FALSE);
    repaint({kReleasable});
    return 0;
}

LRESULT CDlg_BFJCZYSQ::OnListSelect(WPARAM, LPARAM lParam) {
    // The form changes only through the contract choice a matching line makes.
    CString code, name;
    bool matched = false;
    if (!m_contracts.ChooseListRow(reinterpret_cast<const char*>(lParam), code, name, matched))
        return 0;
    // Runs the same path as a choice in the combo: clearing, arranging, asking the detail. A row
    // without a match only refreshes the form.
    if (matched) OnSelchangeContract();
    UpdateData(FALSE);
    repaint({kContract});
    return 0;
}

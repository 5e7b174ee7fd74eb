/*
 * Keeps a contract list, a second list and one current contract in step for the windows built on
 * it. QueryList asks for the selected tab's list, and OnJobAnswer sends each answer to its handler
 * by function number. A contract answer or a chosen contract row ends in TakeContract, which
 * clears the old trial, shows the contract and asks for a new trial. The derived window supplies
 * those steps through virtual methods, and their order matters because they share its members.
 */
#include "features/pledge_financing/financing/kfy_contract_window.h"

#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/row_text.h"
#include "features/common/tab_width.h"

using namespace kfy;

namespace {

constexpr const char* kContractsTab = "合同查询";
constexpr int kTabFrames = 32;
constexpr int kAnswerSize = 200;  // the first row of a contract answer
constexpr int kRowSize = 32;      // a chosen row
constexpr int kListGap = 18;      // between the contract number and the list
constexpr int kListDrop = 2;      // below the contract number

}  // namespace

void CKfyContractWindow::DoDataExchange(CDataExchange* pDX) {
    CKfyWindow::DoDataExchange(pDX);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Text(pDX, kContractNumber, m_strContract);
}

// Each window asks only one of the second lists.
const CFeatureRoad::Route<CKfyContractWindow> CKfyContractWindow::s_routes[5] = {
    {kContractsFunction, &CKfyContractWindow::OnListAnswer},
    {kPositionsFunction, &CKfyContractWindow::OnListAnswer},
    {kDetailsFunction, &CKfyContractWindow::OnListAnswer},
    {kTrialFunction, &CKfyContractWindow::OnTrialAnswer},
    {kOrderFunction, &CKfyContractWindow::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CKfyContractWindow, CKfyWindow)
ON_MESSAGE(UM_FEATUREINIT, &CKfyContractWindow::OnFeatureInit)
ON_MESSAGE(UM_JOBANSWER, &CKfyContractWindow::OnJobAnswer)
ON_MESSAGE(UM_FEATUREREFRESH, &CKfyContractWindow::OnFeatureRefresh)
ON_MESSAGE(UM_LISTSELECT, &CKfyContractWindow::OnListSelect)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CKfyContractWindow::OnTabChange)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CKfyContractWindow::OnInitDialog() {
    // The base call comes first because the dialog's data exchange attaches m_tabs, which the
    // lines below use.
    CKfyWindow::OnInitDialog();
    CreateList();
    // Starts from an empty strip so that the tabs get indexes 0 and 1; SecondTabShown relies on 1.
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(0, kContractsTab);
    m_tabs.InsertItem(1, m_form.secondTab);
    // SetCurSel sends no TCN_SELCHANGE, so nothing is queried here; the first query comes with
    // UM_FEATUREINIT.
    m_tabs.SetCurSel(0);
    FitTabStripToTexts(*this, kTabs, {kContractsTab, m_form.secondTab}, kTabFrames);
    return TRUE;
}

LRESULT CKfyContractWindow::OnFeatureInit(WPARAM, LPARAM) {
    QueryList();
    return 0;
}

LRESULT CKfyContractWindow::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryList();
    return 0;
}

LRESULT CKfyContractWindow::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

void CKfyContractWindow::OnTabChange(NMHDR*, LRESULT* pResult) {
    QueryList();
    *pResult = 0;
}

void CKfyContractWindow::QueryList() {
    // Brings the contract number in from the form before AddSecondListFields puts it into the
    // request.
    UpdateData(TRUE);
    if (SecondTabShown()) {
        CFeatureRequest request(m_form.secondFunction);
        AddSecondListFields(request);
        Query(request);
        return;
    }
    Query(CFeatureRequest(kContractsFunction).Text(234, m_form.contractKind));
}

LRESULT CKfyContractWindow::OnListAnswer(IKxJob& job, LPARAM) {
    if (!ShowList(job)) return -1;
    // Compares the low 16 bits alone: 0x10750 masks to 0x0750, which is 1872. The test looks at
    // the answer and not at the tab, so a contract answer is taken even if the user has changed
    // tabs meanwhile.
    if ((job.GetFunction() & 0xffff) == kContractsFunction) {
        StepToRow(job, 0);
        TakeContract(job, kAnswerSize, false);
    }
    return 0;
}

LRESULT CKfyContractWindow::OnListSelect(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (SecondTabShown()) {
        OnSecondTabRow(row);
        return 0;
    }
    // The row is looked up in the kept contract answer. Without a kept answer or such a row the
    // current contract stays.
    CCachedAnswer contracts = Cached(kContractsFunction);
    if (contracts && SeekRow(*contracts, row)) TakeContract(*contracts, kRowSize, true);
    return 0;
}

void CKfyContractWindow::TakeContract(IKxJob& row, int size, bool chosen) {
    // Must come before EmptyTrial: read afterwards, the controls would put the old trial's texts
    // back into the members.
    UpdateData(TRUE);
    EmptyTrial();
    m_strTrialValue.Empty();
    ShowContract(row, size, chosen);
    // Comes last because it sends the contract number that ShowContract has just set.
    QueryTrial();
}

// The list fills the area below the tabs to the client's right and bottom edges.
void CKfyContractWindow::OnSize(UINT nType, int cx, int cy) {
    CKfyWindow::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is being created, before its controls exist.
    if (!GetDlgItem(kContractNumber)) return;
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    const int right = form.Right(kContractNumber);
    const int top = form.Bottom(kContractNumber) + kListDrop;
    // With heightBelowContract set, a contract number ending at 40 puts the top at 42; a client
    // 500 high then gives 458, down to the bottom edge.
    const int height =
        client.Height() - (m_form.heightBelowContract ? top : form.Top(kContractNumber));
    PlaceList(right + kListGap, top, client.Width() - right - m_form.rightMargin, height);
}

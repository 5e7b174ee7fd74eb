/*
 * Drives a form whose content follows the back end's answers. Initialisation clears the account
 * fields and sends two queries, one for the state with question 1 and one for the list; the
 * answers return through OnJobAnswer and the route table. A first state that permits the form
 * fills in the accounts and asks question 11, whose answer decides which of the two buttons is
 * enabled. After an accepted order the same question is asked again, so the buttons reflect the
 * reported state and not a local assumption.
 */
#include "features/quoted_repo_services/renewal/dlg_hgdlzzset.h"

#include "core/feature_class.h"
#include "features/common/field_parts.h"
#include "features/common/host_items.h"
#include "features/quoted_repo_services/common/holder_markets.h"
#include "features/quoted_repo_services/renewal/renewal_road.h"
#include "ui/dialog_items.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kFundAccountLabel = 1161;
constexpr UINT kHolderLabel = 3024;
constexpr UINT kFundAccount = 3212;
constexpr UINT kHolderCode = 3213;
constexpr UINT kOpen = 3208;
constexpr UINT kCancel = 3108;

// The form's items, in the order they are shown.
constexpr UINT kFormItems[] = {kHolderCode,       kHolderLabel, kFundAccount,
                               kFundAccountLabel, kOpen,        kCancel};

constexpr int kFirstQuestion = 1;
// A question sent to the back end, not to be confused with kOptionOpen, a state received from it
// that happens to have the same number.
constexpr int kOptionQuestion = 11;
constexpr int kNotApplied = 1;
constexpr int kApplied = 2;
constexpr int kOptionOpen = 11;
constexpr int kOptionClosed = 12;

constexpr const char* kApplicationCode = "SZBJHG_ZZSET";
constexpr UINT kSubmitted = 30514;  // "请求已提交"

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_HGDLZZSet)

IFeature* CDlg_HGDLZZSet::CreateObject() {
    return new CDlg_HGDLZZSet;
}

CDlg_HGDLZZSet::CDlg_HGDLZZSet() : m_road(*this, kRenewalRoadTexts) {}

void CDlg_HGDLZZSet::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // UpdateData also comes through here, so this runs on each transfer of data and not only when
    // the dialog is created.
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOpen, kOpen}, {m_btnCancel, kCancel}});
    DDX_Text(pDX, kHolderCode, m_strHolderCode);
    DDX_Text(pDX, kFundAccount, m_strFundAccount);
}

// Answers are matched by tag, which for these requests is the function number. The array's size is
// repeated in the class declaration and has to change with it.
const CFeatureRoad::Route<CDlg_HGDLZZSet> CDlg_HGDLZZSet::s_routes[3] = {
    {kRenewalListFunction, &CDlg_HGDLZZSet::OnListAnswer},
    {kRenewalStateFunction, &CDlg_HGDLZZSet::OnStateAnswer},
    {kRenewalOrderFunction, &CDlg_HGDLZZSet::OnOrderAnswer},
};

// A changed session runs the same handler as the first initialisation, so everything shown for the
// former user is cleared and asked again.
BEGIN_MESSAGE_MAP(CDlg_HGDLZZSet, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kOpen, &CDlg_HGDLZZSet::OnOpenOption)
ON_BN_CLICKED(kCancel, &CDlg_HGDLZZSet::OnCancelOption)
ON_MESSAGE(UM_JOBANSWER, &CDlg_HGDLZZSet::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_HGDLZZSet::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_HGDLZZSet::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_HGDLZZSet::OnFeatureInit)
END_MESSAGE_MAP()

BOOL CDlg_HGDLZZSet::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_bListCreated = CreateRenewalList(m_list, m_services.m_pHost, m_hWnd);
    return TRUE;
}

// The list starts 2 pixels right of the fund account, at its top, out to the client's edges.
void CDlg_HGDLZZSet::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before there is a list to place.
    if (!m_bListCreated) return;
    PlaceRenewalListBeside(*this, m_list, kFundAccount, 2);
}

void CDlg_HGDLZZSet::WriteAccounts() {
    UpdateData(FALSE);
    for (UINT id : {kFundAccount, kHolderCode})
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
}

// The fields are emptied and written out before the queries go, so old accounts are not on show
// while the answers are pending.
LRESULT CDlg_HGDLZZSet::OnFeatureInit(WPARAM, LPARAM) {
    m_strHolderCode.Empty();
    m_strFundAccount.Empty();
    WriteAccounts();
    QueryRenewalState(m_road, kFirstQuestion);
    QueryRenewalList(m_road);
    return 0;
}

// IsWindowVisible also looks at the parents, so this is false while the whole dialog is hidden,
// and a refresh then sends nothing.
bool CDlg_HGDLZZSet::ListShown() const {
    return m_list.m_hWnd && ::IsWindowVisible(m_list.m_hWnd);
}

LRESULT CDlg_HGDLZZSet::OnFeatureRefresh(WPARAM, LPARAM) {
    if (ListShown()) QueryRenewalList(m_road);
    return 0;
}

LRESULT CDlg_HGDLZZSet::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_HGDLZZSet::OnListAnswer(IKxJob& job, LPARAM) {
    ShowRenewalListAnswer(m_road, m_list.m_hWnd, job);
    return 0;
}

// The list is switched along with the form. Hiding it also makes ListShown false, which stops the
// refreshes of its rows.
void CDlg_HGDLZZSet::ShowForm(bool show) {
    for (UINT id : kFormItems) ShowItem(this, id, show);
    m_list.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlg_HGDLZZSet::RedirectToApplication(const char* message) {
    m_road.Show(message, kRenewalPrompt);
    m_services.m_pHost->OpenFeature(kApplicationCode, 1);
}

// Takes the answers to both questions and tells them apart by the state alone: 1 and 2 decide
// about the form, 11 and 12 about the buttons.
LRESULT CDlg_HGDLZZSet::OnStateAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return 0;
    const RenewalState answer = ReadRenewalState(job);
    switch (answer.state) {
        case kNotApplied:
            // In state 1 a message sends the user away; without one the form is opened and filled.
            if (!answer.message.IsEmpty()) {
                RedirectToApplication(answer.message);
                return 0;
            }
            ShowForm(true);
            m_strHolderCode = LastHolderCodeOfMarket(m_services.m_pHost, 0);
            {
                // The block ends the client pointer's lifetime before the next query is sent.
                CKxClientPtr client(m_services.m_pHost->GetClient());
                m_strFundAccount = GetFundAccount(client, TRUE);
            }
            // The option is asked about only now that the first answer has opened the form.
            QueryRenewalState(m_road, kOptionQuestion);
            break;
        case kApplied:
            ShowForm(false);
            RedirectToApplication(answer.message);
            return 0;
        case kOptionOpen:
        case kOptionClosed:
            // Just one button is enabled at a time: state 12 enables kOpen and disables kCancel,
            // and state 11 does the reverse.
            EnableItem(this, kOpen, answer.state == kOptionClosed);
            EnableItem(this, kCancel, answer.state == kOptionOpen);
            break;
        default:
            break;
    }
    // Reached by unknown states too, which rewrite the fields but leave the buttons alone.
    WriteAccounts();
    return 0;
}

LRESULT CDlg_HGDLZZSet::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return 0;
    // The resource text is handed over as the default for the message from the answer's first row.
    m_road.Show(m_road.FirstRowMessage(job, GetResString(nullptr, kSubmitted)), kRenewalPrompt);
    QueryRenewalState(m_road, kOptionQuestion);
    if (ListShown()) QueryRenewalList(m_road);
    return 0;
}

void CDlg_HGDLZZSet::OnOpenOption() {
    // An operation code for field 234, from another set than the states: "12" asks to open,
    // whereas state 12 reports a closed option.
    SendOption("12");
}

void CDlg_HGDLZZSet::OnCancelOption() {
    SendOption("13");
}

void CDlg_HGDLZZSet::SendOption(const char* operation) {
    // Reads the form back first, so the order carries the holder code now in the control.
    UpdateData(TRUE);
    CFeatureRequest order = RenewalOrder();
    order.Text(234, operation).Text(123, m_strHolderCode);
    m_road.Send(order, kRenewalOrderFunction);
}

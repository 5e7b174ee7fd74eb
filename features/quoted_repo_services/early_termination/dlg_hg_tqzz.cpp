/*
 * Keeps one list answer in the host's cache as the common source of the list, the combo and the
 * order. OnListAnswer shows the answer and refills the combo, whose lines each carry their row
 * number in it as item data. A pick in the list or the combo ends in OnContractChange, which seeks
 * that row and fills the form. OnTerminate seeks the row again and copies the order's fields from
 * it. A successful order clears the form and queries the list anew, which renumbers the rows, so
 * the combo must be refilled whenever the cached answer changes.
 */
#include "features/quoted_repo_services/early_termination/dlg_hg_tqzz.h"

#include <cstdlib>

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_code.h"
#include "features/common/list_protocol.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kContractLabel = 3028;
constexpr UINT kContract = 3215;
constexpr UINT kProductCode = 3035;
constexpr UINT kProductName = 3034;
constexpr UINT kMarketName = 3036;
constexpr UINT kAvailable = 3212;
constexpr UINT kAll = 3207;
constexpr UINT kAmount = 3208;
constexpr UINT kTerminate = 3209;
constexpr UINT kListId = 100;

constexpr int kListFunction = 2012;
constexpr int kOrderFunction = 2002;
constexpr const char* kCode = "LC_HGTQZZ";
constexpr int kShanghai = 1;

constexpr UINT kShenzhenName = 9995;       // "深圳"
constexpr UINT kShanghaiName = 9996;       // "上海"
constexpr UINT kTradeNumberLabel = 30320;  // "成交编号:"
constexpr UINT kOrderFailed = 30321;       // "您的请求提交失败，原因是: %s"
constexpr UINT kOrderDone = 30322;         // "您的请求已提交成功"
constexpr UINT kChooseContract = 30323;    // "请选择[合约编号]"
constexpr UINT kCacheLost = 30324;         // "缓存JobHandler已损坏，请点击[刷新]重试"
constexpr UINT kRowLost = 30325;           // "未找到改条记录，请点击[刷新]重试"

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// Only the box for an answer without a job differs from the defaults; the lambda allows the copy
// to be altered before it becomes const.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {9997, 9999, MB_ICONSTOP};
    return texts;
}();

constexpr ListAnswerPolicy kListPolicy = {0, false, true, FALSE};
// The order's fields copied from the chosen contract's row, in the order sent.
constexpr int kRowFields[] = {125, 155, 391, 150};
constexpr int kRowFieldSize = 256;

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_HgTqzz)

IFeature* CDlg_HgTqzz::CreateObject() {
    return new CDlg_HgTqzz;
}

CDlg_HgTqzz::CDlg_HgTqzz() : m_road(*this, kTexts) {}

// The amount edit is exchanged last: its change filter reads every member back, so the others
// must already hold what was written.
void CDlg_HgTqzz::DoDataExchange(CDataExchange* pDX) {
    CCachedListDlg::DoDataExchange(pDX);
    // DoDataExchange runs on every UpdateData, so the window handle test keeps each button from
    // being replaced a second time.
    if (!m_btnAll.m_hWnd) m_btnAll.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kAll);
    if (!m_btnTerminate.m_hWnd)
        m_btnTerminate.ReplaceDlgItem(m_services.m_pHost, m_hWnd, kTerminate);
    DDX_Control(pDX, kContract, m_cbContract);
    DDX_Text(pDX, kProductName, m_strProductName);
    DDX_Text(pDX, kAvailable, m_strAvailable);
    DDX_Text(pDX, kProductCode, m_strProductCode);
    DDX_Text(pDX, kMarketName, m_strMarketName);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Text(pDX, kAmount, m_strAmount);
}

// OnJobAnswer hands this table to the road, which picks the handler by function number.
const CFeatureRoad::Route<CDlg_HgTqzz> CDlg_HgTqzz::s_routes[2] = {
    {kListFunction, &CDlg_HgTqzz::OnListAnswer},
    {kOrderFunction, &CDlg_HgTqzz::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_HgTqzz, CCachedListDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kContract, &CDlg_HgTqzz::OnContractChange)
ON_BN_CLICKED(kAll, &CDlg_HgTqzz::OnAll)
ON_BN_CLICKED(kTerminate, &CDlg_HgTqzz::OnTerminate)
ON_EN_CHANGE(kAmount, &CDlg_HgTqzz::OnAmountChange)
ON_MESSAGE(UM_JOBANSWER, &CDlg_HgTqzz::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_HgTqzz::OnListSelect)
END_MESSAGE_MAP()

BOOL CDlg_HgTqzz::OnInitDialog() {
    CCachedListDlg::OnInitDialog();
    m_strCode = FeatureCodeOf(m_pEntry);
    // With any other code m_nListFunction keeps its default 1114, ListKey gives the bare prefix
    // and OnListAnswer leaves the combo alone.
    if (m_strCode.CompareNoCase(kCode) == 0) {
        m_nMode = 0;
        m_nListFunction = kListFunction;
    }
    ::SetDlgItemTextA(m_hWnd, kContractLabel, GetResString(nullptr, kTradeNumberLabel));
    // The list has to exist before PrimeContractList passes on its window handle.
    CreateList(kListId);
    PrimeContractList();
    // Set last, because OnSize does nothing until the list is there to be moved.
    m_bInitialised = 1;
    return TRUE;
}

void CDlg_HgTqzz::PrimeContractList() {
    PrimeList(m_list.m_hWnd, m_services.m_pHost, kListFunction, kListModeAnswer);
}

// Storing and reading must use the same key, here "HgTqzz_2012"; Format replaces the bare prefix
// rather than adding to it.
CString CDlg_HgTqzz::ListKey() const {
    CString key("HgTqzz_");
    if (m_nListFunction == kListFunction) key.Format("HgTqzz_%d", kListFunction);
    return key;
}

// The list fills the client area right of the contract combo, 3 pixels apart and inside.
void CDlg_HgTqzz::OnSize(UINT nType, int cx, int cy) {
    CCachedListDlg::OnSize(nType, cx, cy);
    CWnd* combo = GetDlgItem(kContract);
    if (!m_bInitialised || !m_bListCreated || !combo) return;
    CRect item;
    // GetWindowRect gives screen coordinates, while MoveWindow on a child wants the parent's
    // client coordinates.
    combo->GetWindowRect(&item);
    ScreenToClient(&item);
    CRect client;
    GetClientRect(&client);
    // With the combo's right edge at 200 and a client area of 800 by 600, the list starts at 203,
    // 5 and is 594 wide and 592 high, ending at 797, 597.
    m_list.MoveWindow(item.right + 3, client.top + 5, client.right - 3 - (item.right + 3),
                      client.bottom - 3 - (client.top + 5));
}

void CDlg_HgTqzz::ReloadSession() {
    PrimeContractList();
}

// Leaves the combo's selection and the enabled state of the amount controls as they are; only
// OnContractChange switches the latter.
void CDlg_HgTqzz::ClearForm() {
    m_strProductCode.Empty();
    m_strProductName.Empty();
    m_strMarketName.Empty();
    m_strAvailable.Empty();
    m_strAmount.Empty();
    UpdateData(FALSE);
}

void CDlg_HgTqzz::QueryList() {
    m_road.Send(CFeatureRequest(m_nListFunction), m_nListFunction);
}

LRESULT CDlg_HgTqzz::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_HgTqzz::OnListAnswer(IKxJob& job, LPARAM) {
    if (!ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, ListKey(), kListPolicy)) return 0;
    // Must follow ShowListAnswer, since the combo is filled from the cached answer under the same
    // key.
    if (m_strCode.CompareNoCase(kCode) == 0) FillContractCombo();
    return 0;
}

LRESULT CDlg_HgTqzz::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A failed order leaves the form as typed, so the user can correct it and try again.
    if (m_road.Failed(job, kOrderFailed)) return 0;
    m_road.Show(GetResString(nullptr, kOrderDone), kPrompt);
    ClearForm();
    QueryList();
    return 0;
}

void CDlg_HgTqzz::FillContractCombo() {
    // Emptied before the cache is tried, so without a cached answer the combo stays empty instead
    // of offering stale rows.
    m_cbContract.ResetContent();
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) return;
    cached->Rewind();
    for (int row = 0; cached->NextRow(); ++row) {
        char tradeNumber[100] = "";
        cached->GetField(155, tradeNumber, sizeof tradeNumber, 0);
        // The row number goes into the item data because a sorted combo may place the line
        // elsewhere: the third row keeps 2 wherever its text lands.
        m_cbContract.SetItemData(m_cbContract.AddString(tradeNumber), static_cast<DWORD_PTR>(row));
    }
    m_cbContract.SetCurSel(-1);
}

LRESULT CDlg_HgTqzz::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    // The text begins with the row number; a null pointer becomes -1 and is ignored like a
    // reported -1.
    const int row = rowText ? std::atoi(rowText) : -1;
    if (row == -1) return 0;
    {
        // The inner block ends this cached answer before FillContractCombo and OnContractChange
        // open their own under the same key.
        CCachedAnswer cached(m_services.m_pHost, ListKey());
        if (!cached) {
            m_road.Show(kCachedAnswerLost);
            return 0;
        }
    }
    ClearForm();
    int line = FindItemData(m_cbContract, static_cast<DWORD_PTR>(row));
    // The combo may lag behind the list, so it is refilled once and searched again; if the row is
    // still missing, the form stays blank.
    if (line == CB_ERR) {
        FillContractCombo();
        line = FindItemData(m_cbContract, static_cast<DWORD_PTR>(row));
    }
    if (line == CB_ERR) return 0;
    m_cbContract.SetCurSel(line);
    // SetCurSel raises no CBN_SELCHANGE, so the handler is called by hand.
    OnContractChange();
    return 0;
}

void CDlg_HgTqzz::OnContractChange() {
    const int line = m_cbContract.GetCurSel();
    if (line == CB_ERR) return;
    const int row = static_cast<int>(m_cbContract.GetItemData(line));
    // Clearing first means that a lost cache or a missing row leaves an empty form, not the
    // previous contract's values.
    ClearForm();
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return;
    }
    if (!SeekRow(*cached, row)) return;
    m_strProductCode = ReadField(*cached, 391, kRowFieldSize);
    m_strProductName = ReadField(*cached, 392, kRowFieldSize);
    m_strAvailable = ReadField(*cached, 359, kRowFieldSize);
    CString market = ReadField(*cached, 125, kRowFieldSize);
    market.TrimLeft();
    market.TrimRight();
    // Field 100 stands in when field 125 is blank after trimming.
    if (market.IsEmpty()) market = ReadField(*cached, 100, kRowFieldSize);
    // " 1 " is trimmed to "1" and counts as Shanghai; any other number, and an empty text, which
    // atoi reads as 0, takes the Shenzhen branch.
    const bool shanghai = std::atoi(market) == kShanghai;
    // For Shenzhen the amount stays empty from ClearForm, for the user to type.
    if (shanghai) m_strAmount = m_strAvailable;
    // Set on every choice, so a Shenzhen contract picked after a Shanghai one unlocks the edit and
    // the button again.
    m_editAmount.EnableWindow(!shanghai);
    ::EnableWindow(::GetDlgItem(m_hWnd, kAll), !shanghai);
    m_strMarketName = GetResString(nullptr, shanghai ? kShanghaiName : kShenzhenName);
    UpdateData(FALSE);
}

void CDlg_HgTqzz::OnAll() {
    // Reads the available amount back from its control before it is copied; afterwards only the
    // amount edit is written.
    UpdateData(TRUE);
    m_strAmount = m_strAvailable;
    ::SetDlgItemTextA(m_hWnd, kAmount, m_strAmount);
}

void CDlg_HgTqzz::OnAmountChange() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
}

void CDlg_HgTqzz::OnTerminate() {
    // Fetches the amount as it now stands in the edit, which the order sends below.
    UpdateData(TRUE);
    // A second press while an order is unanswered is dropped, so the same termination is not sent
    // twice.
    if (m_road.OrderPending()) return;
    const int line = m_cbContract.GetCurSel();
    if (line == CB_ERR) {
        m_road.Show(GetResString(nullptr, kChooseContract), kPrompt);
        return;
    }
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    if (!cached) {
        m_road.Show(GetResString(nullptr, kCacheLost), kPrompt);
        return;
    }
    // SeekRow also leaves the cached answer standing on the row from which the ReadField calls
    // below take the order's fields.
    if (!SeekRow(*cached, static_cast<int>(m_cbContract.GetItemData(line)))) {
        m_road.Show(GetResString(nullptr, kRowLost), kPrompt);
        return;
    }
    CFeatureRequest order(kOrderFunction);
    order.Text(115, "1");
    for (int field : kRowFields) order.Text(field, ReadField(*cached, field, kRowFieldSize));
    order.Text(144, m_strAmount);
    m_road.SendOrder(order, kOrderFunction);
}

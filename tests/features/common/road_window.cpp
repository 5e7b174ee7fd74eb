/*
 * Runs a window that puts its requests and their answers through one CFeatureRoad. Setting up the
 * dialog creates and primes the list, then OnFeatureInit sends the list query. A good answer is
 * kept under kRoadListKey, and both list messages read their rows from there: before it has
 * arrived a selection sends nothing and a confirmation returns -1. Selecting rows sends one
 * request for each, counted in m_batch until a single summary is shown; confirming a row copies
 * its fields into the window's members.
 */
#include "road_window.h"

#include "features/common/row_text.h"

namespace {

const win32res::DialogItem kItems[] = {
    {kRoadAccountCombo, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0,
     10, 10, 120, 80},
};

const win32res::DialogTemplate kTemplate = {kRoadWindowDialog,
                                            WS_CHILD | WS_VISIBLE | DS_SETFONT,
                                            0,
                                            "",
                                            "宋体",
                                            9,
                                            0,
                                            0,
                                            300,
                                            200,
                                            kItems,
                                            1};

const RoadTexts kTexts = {
    {0, 10000, MB_ICONINFORMATION, "没有客户端"},
    {10013, 10014, MB_ICONSTOP},
    {10013, 10014, MB_ICONSTOP},
    {0, 10000, MB_ICONINFORMATION},
    false,
};

constexpr ListAnswerPolicy kListPolicy = {0, true, true, TRUE};

}  // namespace

// Searched by the function of the job, not by its tag: OnListSelect uses the number of chosen rows
// as the tag, so tags cannot name a handler here.
const CFeatureRoad::Route<CRoadWindow> CRoadWindow::s_routes[3] = {
    {kRoadListFunction, &CRoadWindow::OnListAnswer},
    {kRoadOrderFunction, &CRoadWindow::OnOrderAnswer},
    {kRoadRowFunction, &CRoadWindow::OnRowAnswer},
};

// The sizes count the closing zero: 5 leaves 4 bytes of text, and 8 leaves 7, enough for a code of
// six digits.
const RowMember<CRoadWindow> CRoadWindow::s_pickedRow[2] = {
    {140, 8, &CRoadWindow::m_strPicked},
    {141, 5, &CRoadWindow::m_strPickedName},
};

const win32res::DialogTemplate& RoadWindowTemplate() {
    return kTemplate;
}

const FEATURE_CLASS_RECORD CRoadWindow::classRecord = {
    "CRoadWindow", static_cast<int32_t>(sizeof(CRoadWindow)), 0, &CRoadWindow::CreateObject};

IFeature* CRoadWindow::CreateObject() {
    return new CRoadWindow;
}

CRoadWindow::CRoadWindow() : m_road(*this, kTexts) {}

BEGIN_MESSAGE_MAP(CRoadWindow, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CRoadWindow::OnFeatureInit)
ON_MESSAGE(UM_JOBANSWER, &CRoadWindow::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CRoadWindow::OnListSelect)
ON_MESSAGE(UM_LISTCONFIRM, &CRoadWindow::OnListConfirm)
END_MESSAGE_MAP()

BOOL CRoadWindow::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    RECT rect = {0, 0, 100, 100};
    m_list.Create(m_services.m_pHost, m_hWnd, &rect, 100, WS_CHILD | WS_VISIBLE, "");
    PrimeList(m_list.m_hWnd, m_services.m_pHost, kRoadListFunction, kListModeAnswer);
    return TRUE;
}

LRESULT CRoadWindow::OnFeatureInit(WPARAM, LPARAM) {
    m_road.Send(CFeatureRequest(kRoadListFunction).Channel(m_pEntry->GetCode()), kRoadListFunction);
    return 0;
}

LRESULT CRoadWindow::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CRoadWindow::OnListAnswer(IKxJob& job, LPARAM) {
    return ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, kRoadListKey, kListPolicy) ? 0
                                                                                             : -1;
}

LRESULT CRoadWindow::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job, 10025)) return -1;
    m_strOrdered = m_road.FirstRowMessage(job, "已提交");
    m_road.Show(m_strOrdered, {0, 10000, MB_ICONINFORMATION});
    return 0;
}

LRESULT CRoadWindow::OnListSelect(WPARAM, LPARAM lParam) {
    const std::vector<int> rows = ParseRowList(reinterpret_cast<const char*>(lParam));
    CCachedAnswer list(m_services.m_pHost, kRoadListKey);
    // Started even when no cached answer exists, so the counts of the last batch are gone and
    // Close below sums up an empty one.
    m_batch.Start();
    if (list) {
        for (int row : rows) {
            if (!SeekRow(*list, row)) continue;
            CFeatureRequest request(kRoadRowFunction);
            request.Text(140, ReadField(*list, 140, 32)).Channel(m_pEntry->GetCode());
            // The batch waits for as many answers as are counted here, so a skipped row or a
            // request that did not go out must not be counted.
            if (m_road.Send(request, rows.size()) == SendResult::Sent) m_batch.Sent();
        }
    }
    // True when no answer is outstanding, as for the choice 9, which sends nothing and shows 0/0/0
    // at once. Otherwise OnRowAnswer sums up on the last answer.
    if (m_batch.Close()) summarize();
    return 0;
}

LRESULT CRoadWindow::OnRowAnswer(IKxJob& job, LPARAM) {
    const bool failed = job.GetErrorCode() != 0;
    if (m_batch.Answered(failed, failed ? job.GetErrorText() : nullptr)) summarize();
    return 0;
}

LRESULT CRoadWindow::OnListConfirm(WPARAM, LPARAM lParam) {
    CCachedAnswer list(m_services.m_pHost, kRoadListKey);
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (!list || !StepToRow(*list, row)) return -1;
    ReadRowInto(*list, *this, s_pickedRow);
    return 0;
}

void CRoadWindow::summarize() {
    CString text;
    // The format has no line break of its own: where 2/1/1 is followed by a reason, the break
    // comes with Reasons.
    text.Format("%d/%d/%d%s", m_batch.Answers(), m_batch.SucceededCount(), m_batch.FailedCount(),
                static_cast<const char*>(m_batch.Reasons()));
    m_road.Show(text, {0, 10000, MB_ICONINFORMATION});
}

/*
 * Builds the requests and reads the answers that renewal dialogs exchange through a CFeatureRoad
 * of their own, keeping no state between calls. A dialog sends a query here, receives the job
 * through its routes and hands it back to be read. The list is created and primed first and filled
 * later from its answer.
 */
#include "features/quoted_repo_services/renewal/renewal_road.h"

#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"
#include "ui/dialog_items.h"

namespace {

constexpr int kFieldSize = 256;

}  // namespace

const RoadTexts kRenewalRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {10013, 10000, MB_ICONSTOP};
    return texts;
}();

const BoxText kRenewalPrompt = {0, 10000, MB_ICONINFORMATION};

RenewalState ReadRenewalState(IKxJob& job) {
    RenewalState read;
    // The field reads below use the row the job stands on.
    StepToRow(job, 0);
    read.message = ReadField(job, 149, kFieldSize);
    read.state = ReadFieldInt(job, 333, kFieldSize);
    read.riskPage = ReadField(job, 1249, kFieldSize);
    read.agreementPage = ReadField(job, 1256, kFieldSize);
    return read;
}

void QueryRenewalState(CFeatureRoad& road, int question) {
    road.Send(
        CFeatureRequest(kRenewalStateFunction).Text(113, "1").Text(234, IntToString(question)),
        kRenewalStateFunction);
}

void QueryRenewalList(CFeatureRoad& road) {
    road.Send(CFeatureRequest(kRenewalListFunction), kRenewalListFunction);
}

BOOL CreateRenewalList(CHostCtrlWnd& list, IAddinPort* host, HWND parent) {
    RECT rect = {0, 0, 100, 100};
    const BOOL created =
        list.Create(host, parent, &rect, kRenewalListId, WS_CHILD | WS_VISIBLE, "");
    PrimeList(list.m_hWnd, host, kRenewalListFunction, kListModePending);
    // Created visible but hidden at once; the dialog shows it when its state calls for it.
    if (list.m_hWnd) list.ShowWindow(SW_HIDE);
    return created;
}

void ShowRenewalListAnswer(CFeatureRoad& road, HWND list, IKxJob& job) {
    if (road.Failed(job)) return;
    ShowListAnswer(list, road.Host(), job, nullptr, {kListModePending, false, true, FALSE});
}

CFeatureRequest RenewalOrder() {
    CFeatureRequest order(kRenewalOrderFunction);
    order.Text(113, "1").Text(115, "100");
    return order;
}

void PlaceRenewalListBeside(CWnd& dialog, CWnd& list, int anchorId, int gap) {
    const RECT anchor = ItemRect(&dialog, anchorId);
    CRect client;
    dialog.GetClientRect(&client);
    // With the anchor's right at 200 and top at 10, a gap of 20 and a client area of 800 by 600,
    // the list starts at 220 and measures 580 by 590.
    list.MoveWindow(anchor.right + gap, anchor.top, client.right - anchor.right - client.left - gap,
                    client.bottom - client.top - anchor.top);
}

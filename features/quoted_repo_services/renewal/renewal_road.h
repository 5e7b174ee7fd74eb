// What the renewal windows of Shenzhen quoted repurchase share: the user's state query (2010),
// the renewal list (2058, never cached) and the reading of their answers, and the road texts of
// these windows (a missing answered job under "提示").
#pragma once

#include <afxwin.h>

#include "features/common/feature_road.h"
#include "ui/host_ctrl_wnd.h"

constexpr int kRenewalStateFunction = 2010;
constexpr int kRenewalListFunction = 2058;
constexpr int kRenewalOrderFunction = 2002;
constexpr UINT kRenewalListId = 100;

extern const RoadTexts kRenewalRoadTexts;
extern const BoxText kRenewalPrompt;  // "提示" with the information icon

// The first row of a state answer.
struct RenewalState {
    CString message;        // 149
    int state = 0;          // 333
    CString riskPage;       // 1249
    CString agreementPage;  // 1256
};
RenewalState ReadRenewalState(IKxJob& job);

// Asks the state of question q: 2010 {113 "1", 234 q}, tagged with the function.
void QueryRenewalState(CFeatureRoad& road, int question);
void QueryRenewalList(CFeatureRoad& road);

// Creates the list (id 100), hands it the list function's unsent job and hides it; FALSE when
// the host made no list.
BOOL CreateRenewalList(CHostCtrlWnd& list, IAddinPort* host, HWND parent);
// Places the list gap pixels right of the anchor item, at its top, out to the client's edges.
void PlaceRenewalListBeside(CWnd& dialog, CWnd& list, int anchorId, int gap);
// A list answer: its error text shown, or the rows handed to the list (mode 16).
void ShowRenewalListAnswer(CFeatureRoad& road, HWND list, IKxJob& job);

// The order 2002 {113 "1", 115 "100", ...} every renewal window starts its fields with.
CFeatureRequest RenewalOrder();

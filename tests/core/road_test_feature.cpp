/*
 * A child window that sends one request when it is activated and keeps what comes back for tests
 * to read. The class record leads to CreateObject, and the message map routes the host's messages
 * to the handlers. OnFeatureInit marks the window busy and sends the job, whose answer returns as
 * UM_JOBANSWER; OnJobAnswer ends the busy state, fetches the job and stores one field or shows the
 * error.
 */
#include "road_test_feature.h"

namespace {

const win32res::DialogItem kItems[] = {
    {IDOK, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 10, 50,
     14},
    {1001, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 10, 30,
     80, 14},
};

// The closing 2 is the number of entries in kItems and has to change with them.
const win32res::DialogTemplate kTemplate = {kRoadTestDialogId,
                                            WS_CHILD | WS_VISIBLE | DS_SETFONT,
                                            0,
                                            "",
                                            "宋体",
                                            9,
                                            0,
                                            0,
                                            200,
                                            100,
                                            kItems,
                                            2};

}  // namespace

const win32res::DialogTemplate& RoadTestTemplate() {
    return kTemplate;
}

const FEATURE_CLASS_RECORD CRoadTestDlg::classRecord = {
    "CRoadTestDlg", static_cast<int32_t>(sizeof(CRoadTestDlg)), 0, &CRoadTestDlg::CreateObject};

IFeature* CRoadTestDlg::CreateObject() {
    return new CRoadTestDlg;
}

BEGIN_MESSAGE_MAP(CRoadTestDlg, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CRoadTestDlg::OnFeatureInit)
ON_MESSAGE(UM_JOBANSWER, &CRoadTestDlg::OnJobAnswer)
ON_MESSAGE(UM_FEATUREREFRESH, &CRoadTestDlg::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CRoadTestDlg::OnSessionChanged)
END_MESSAGE_MAP()

LRESULT CRoadTestDlg::OnFeatureInit(WPARAM wParam, LPARAM lParam) {
    // Noted before the client is looked up, so an activation counts even when no request can be
    // sent.
    ++m_nInits;
    m_lastInitWParam = wParam;
    m_lastInitLParam = lParam;
    CKxClientPtr client(m_services.m_pHost->GetClient());
    if (!client) return 0;
    CKxJobPtr job(client->CreateJob(0, 0));
    job->Reset(0);
    job->SetFunction(kRoadTestFunction);
    job->SetField(120, m_pEntry->GetCode(), 0);
    // Busy before Send, so an answer finds the state already set. The return without a client
    // comes earlier and leaves nothing to undo.
    BeginBusy();
    job->Send(m_hWnd, UM_JOBANSWER, kRoadTestTag, 0);
    return 0;
}

LRESULT CRoadTestDlg::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    // Ahead of every return, so a missing job or an error ends the busy state too.
    EndBusy();
    m_answeredTag = lParam;
    CKxJobPtr job(m_services.m_pHost->GetAnsweredJob(wParam));
    if (!job) return 0;
    job->BeginAnswer();
    if (job->GetErrorCode()) {
        m_services.m_pGui->MessageBox(job->GetErrorText(), "提示", MB_ICONSTOP, m_hWnd, nullptr);
        return 0;
    }
    // Starts empty, so an answer without rows clears m_strAnswer; an error leaves the former text.
    char text[256] = "";
    job->Rewind();
    if (job->NextRow()) job->GetField(149, text, sizeof text, 0);
    m_strAnswer = text;
    return 0;
}

LRESULT CRoadTestDlg::OnFeatureRefresh(WPARAM, LPARAM) {
    ++m_nRefreshes;
    return 0;
}

LRESULT CRoadTestDlg::OnSessionChanged(WPARAM, LPARAM) {
    ++m_nSessionChanges;
    return 0;
}

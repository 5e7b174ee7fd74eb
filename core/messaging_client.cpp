#include "core/messaging_client.h"

#include <afxwin.h>

#include "core/addin_object.h"
#include "core/host_services.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

ILumoraClient* g_pLumoraClient;

namespace {

constexpr int kLoginTextRequest = 304;
constexpr int kFieldRequestKind = 234;
constexpr int kFieldLoginText = 149;
constexpr int kLoginTextSize = 1024;
constexpr int kLoginMode = 8;
constexpr UINT kNotInstalledText = 10011;
constexpr UINT kNoticeCaption = 10000;
constexpr UINT kNoticeFlags = MB_ICONEXCLAMATION | MB_OK;
// The answer is polled, but no longer than every other synchronous request of the module
// waits: a back end that never answers must not hold the host's window thread for good.
constexpr DWORD kAnswerLimitMs = 10000;
constexpr DWORD kPollMs = 100;

bool awaitAnswer(IKxJob* job) {
    const DWORD start = GetTickCount();
    while (job->Wait(0, 0)) {
        if (GetTickCount() - start >= kAnswerLimitMs) return false;
        Sleep(kPollMs);
    }
    return true;
}

void showNotice(IKxGUIUtility* gui, const char* text) {
    if (gui)
        gui->MessageBox(text ? text : "", GetResString(nullptr, kNoticeCaption), kNoticeFlags,
                        nullptr, nullptr);
}

// The login text the back end hands out; empty when the request fails, after its text is shown.
CString requestLoginText(IAddinPort* host, IKxGUIUtility* gui) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return CString();
    job->Reset(0);
    job->SetFunction(kLoginTextRequest);
    job->SetField(kFieldRequestKind, "3", 0);
    job->Send(nullptr, 0, 0, 0);
    if (!awaitAnswer(job)) {
        showNotice(gui, "通讯超时！");
        return CString();
    }
    if (job->GetErrorCode() != 0) {
        showNotice(gui, job->GetErrorText());
        return CString();
    }
    char text[kLoginTextSize] = "";
    job->Rewind();
    if (job->NextRow()) job->GetField(kFieldLoginText, text, sizeof text, 0);
    return CString(text);
}

CString currentAccount(IAddinPort* host) {
    CKxUserPtr user(host ? host->GetCurrentUser() : nullptr);
    const char* account = user ? user->GetAccount() : nullptr;
    return CString(account ? account : "");
}

}  // namespace

void ReleaseMessagingClient() {
    if (!g_pLumoraClient) return;
    g_pLumoraClient->Release();
    g_pLumoraClient = nullptr;
}

BOOL CAddinObject::StartMessagingClient(CFeatureEntry*, HWND parent, IFeature*, IFeature**) {
    ILumoraClient* client = nullptr;
    CoCreateInstance(CLSID_LumoraClient, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                     IID_ILumoraClient, reinterpret_cast<void**>(&client));
    // A client started by an earlier opening is replaced, and released rather than leaked.
    ReleaseMessagingClient();
    g_pLumoraClient = client;

    IAddinPort* host = GetHost();
    if (!client) {
        if (m_services.m_pGui)
            m_services.m_pGui->MessageBox(GetResString(nullptr, kNotInstalledText),
                                          GetResString(nullptr, kNoticeCaption), kNoticeFlags,
                                          parent, nullptr);
        if (host) host->OpenUrl(g_szLumoraURL);
        return FALSE;
    }

    const CString loginText = requestLoginText(host, m_services.m_pGui);
    BSTR account = currentAccount(host).AllocSysString();
    BSTR login = loginText.AllocSysString();
    int result = 0;
    client->Login(account, login, kLoginMode, &result);
    SysFreeString(account);
    SysFreeString(login);
    return TRUE;
}

/*
 * Answers one kind of call from the host: checks that the object is the right one, zeroes the
 * result, and picks a path by request type. On the user's login the steps run in a fixed order,
 * from confirmation through preparing the data to creating a job and transferring, and a step that
 * returns false ends the call. The other path gets the raw block, because the login text and
 * request type it needs are not carried over into Request. Early exits without a message, such as
 * a missing client, leave the zeroed result as the answer.
 */
#include "security/sorel_export.h"

#include <cstdlib>
#include <cstring>

#include "core/feature_class.h"
#include "core/secret_text.h"
#include "core/settings.h"
#include "res/resource.h"
#include "security/personal_data_protocol.h"
#include "security/personal_data_result.h"
#include "xml/res_string_table.h"

namespace {

constexpr const char* kCodePrefix = "SorelGN.FN";
constexpr int kFunctionNumber = 260;

using namespace personal_data;

constexpr DWORD kPreQueryWaitMs = 10000;
constexpr int kLastUploadSize = 64;

// A text field of the host's block, which need not be terminated within the field.
template <size_t N>
CString FieldText(const char (&field)[N]) {
    // The count stops at N, so a field filled to its last byte gives N characters and nothing
    // after it is read.
    return CString(field, static_cast<int>(strnlen(field, N)));
}

}  // namespace

IFeature* CSorelExport::CreateObject() {
    return new CSorelExport;
}

IMPLEMENT_FEATURE_CLASS(CSorelExport)

CSorelExport::CSorelExport()
    : m_nBrokerNo(0), m_nBalanceMode(0), m_nHostCount(0), m_nPrimaryHost(0) {
    std::memset(m_szHostName, 0, sizeof m_szHostName);
    std::memset(m_szHostAddr, 0, sizeof m_szHostAddr);
    std::memset(m_wHostPort, 0, sizeof m_wHostPort);
    std::memset(m_nHostType, 0, sizeof m_nHostType);
}

CSorelExport::~CSorelExport() {
    WipeText(m_strLoginText);
}

// Skips the ten characters of the prefix and converts the rest, so "SorelGN.FN260" gives 260. A
// code that ends right after the prefix gives 0, like a foreign one.
int CSorelExport::GetFunctionNumber() {
    const char* code = m_pEntry ? m_pEntry->GetCode() : nullptr;
    const size_t prefix = std::strlen(kCodePrefix);
    if (!code || std::strncmp(code, kCodePrefix, prefix) != 0) return 0;
    return std::atoi(code + prefix);
}

int CSorelExport::Call(void* request, LPARAM, void* result, LPARAM, LPARAM) {
    if (!request || !result || GetFunctionNumber() != kFunctionNumber) return 0;
    const auto& block = *static_cast<const PERSONAL_DATA_REQUEST*>(request);
    auto& answer = *static_cast<PERSONAL_DATA_RESULT*>(result);
    std::memset(&answer, 0, sizeof answer);
    if (block.nRequestType == kPersonalDataOwnConnectionA ||
        block.nRequestType == kPersonalDataOwnConnectionB)
        CallOnOwnConnection(block, answer);
    else
        CallOnLogin(ReadRequest(block), answer);
    return 1;
}

// The values fill Request by position. Its texts share one type, so a changed member order there
// would swap them here without a compile error.
CSorelExport::Request CSorelExport::ReadRequest(const PERSONAL_DATA_REQUEST& block) {
    return {block.nOperation,     FieldText(block.szKey),       FieldText(block.szPath),
            block.bNoPrompt != 0, FieldText(block.szField1217), FieldText(block.szName)};
}

void CSorelExport::CallOnLogin(const Request& request, PERSONAL_DATA_RESULT& result) {
    IAddinPort* host = m_services.m_pHost;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    if (!client || !Confirm(client, request, result)) return;
    TransferData data;
    // The data is prepared before a job exists, so an unreadable file or an unknown operation ends
    // the call with nothing sent.
    if (!PrepareTransfer(request, data, result)) return;
    CKxJobPtr job(client->CreateJob(0, 0));
    if (job) RunTransfer(job, request, data, 0, result);
}

// With the pre-query the user sees what the back end holds before it is replaced; without it
// only broker 53 asks, with its own texts.
bool CSorelExport::Confirm(IKxClient* client, const Request& request,
                           PERSONAL_DATA_RESULT& result) {
    const bool upload = request.nOperation == kPersonalDataUpload;
    // The pre-query runs only with ZXGAQZXMODE at 0 and ZXGHQZYXX nonzero. A call on its own
    // connection sets the first to 1, so later calls on the login skip the pre-query too.
    if (g_Settings.ZXGAQZXMODE != 0 || g_Settings.ZXGHQZYXX == 0) {
        if (g_nQSID != kOwnTextsBroker || request.bNoPrompt) return true;
        return Ask(upload ? g_Settings.SCZXGTS : g_Settings.XZZXGTS, MB_OKCANCEL) == IDOK;
    }

    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job) return true;
    job->Reset(0);
    job->SetFunction(kPreQueryFunction);
    job->SetField(kFieldKey, request.strKey, 0);
    job->SetField(kField1217, request.strField1217, 0);
    job->Send(nullptr, 0, 0, 0);
    // A nonzero Wait means no answer within 10000 ms; the transfer then goes ahead without a
    // question, as it does when no job could be made.
    if (job->Wait(kPreQueryWaitMs, 1)) return true;
    if (job->GetErrorCode()) {
        SetPersonalDataResult(result, 0, GetResString(nullptr, IDS_SOREL_QUERY_FAILED),
                              job->GetErrorText(), job->GetErrorNumber());
        return false;
    }

    char lastUpload[kLastUploadSize] = "";
    job->Rewind();
    // Without a row the buffer stays empty, which counts as nothing stored.
    if (job->NextRow()) job->GetField(kFieldLastUpload, lastUpload, sizeof lastUpload, 0);
    const bool stored = lastUpload[0] != '\0';
    const LPCTSTR key = request.strKey;
    CString prompt;
    // Each text takes its arguments in its own order: replacing an upload wants key, last upload,
    // key, while a download wants last upload, key, key. The string resources must keep to these
    // orders.
    if (upload && stored)
        prompt.Format(GetResString(nullptr, IDS_SOREL_REPLACE_UPLOAD), key, lastUpload, key);
    else if (upload)
        prompt.Format(GetResString(nullptr, IDS_SOREL_CONFIRM_UPLOAD), key);
    else if (stored)
        prompt.Format(GetResString(nullptr, IDS_SOREL_CONFIRM_DOWNLOAD), lastUpload, key, key);
    else
        prompt.Format(GetResString(nullptr, IDS_SOREL_NOTHING_STORED), key);

    // Nothing stored to download: the user is told, and that is all.
    if (!upload && !stored) {
        Ask(prompt, MB_OK);
        return false;
    }
    if (Ask(prompt, MB_OKCANCEL) == IDOK) return true;
    SetPersonalDataResult(result, 0, "%s", GetResString(nullptr, IDS_SOREL_CANCELLED));
    return false;
}

int CSorelExport::Ask(const char* text, UINT flags) {
    IKxGUIUtility* gui = m_services.m_pGui;
    // Without the GUI service a question counts as declined, so nothing is replaced unasked.
    return gui ? gui->MessageBox(text, GetResString(nullptr, IDS_PROMPT), flags, nullptr, nullptr)
               : IDCANCEL;
}

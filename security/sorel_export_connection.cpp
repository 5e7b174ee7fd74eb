// The connection of its own that request types 28 and 29 take: the host list of the broker's
// classification, the communication files, the connection set up and logged in, and the
// transfer on it.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/opened_profile.h"
#include "core/secret_text.h"
#include "core/settings.h"
#include "security/personal_data_protocol.h"
#include "security/personal_data_result.h"
#include "security/sorel_export.h"
#include "xml/px_enumerator.h"
#include "xml/px_exchange.h"

namespace {

using namespace personal_data;

constexpr int kPreferredHostType = 3;
constexpr DWORD kLoginTimeoutMs = 10000;
constexpr DWORD kConnectWaitMs = 2000;
constexpr WPARAM kConnectionTag = 1234;
constexpr const char* kConnectTimedOut =
    "连接注册用户交易中心超时，请确认注册用户交易中心是否已开启";
constexpr int kAttributeSize = 260;

class CCommConnectionPtr : public CKxHolder<IKxCommConnection> {
public:
    using CKxHolder::CKxHolder;
};

// The process's current directory, ending with a backslash.
CString CurrentFolder() {
    // When the buffer is too small the call returns the size it needs, so a length that is not
    // below the buffer size means there is no usable text. The result is then a lone backslash. A
    // drive root already ends with one and gets no second.
    char folder[MAX_PATH] = "";
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    CString text(length < sizeof folder ? folder : "");
    if (text.IsEmpty() || text[text.GetLength() - 1] != '\\') text += '\\';
    return text;
}

}  // namespace

void CSorelExport::ReadHostIni() {
    const CString folder = CurrentFolder();
    CString path;
    path.Format("%st0002\\usercomm.ini", static_cast<LPCTSTR>(folder));
    m_nPrimaryHost = static_cast<int32_t>(GetPrivateProfileIntA("WTHOST", "PrimaryHost", 0, path));
    path.Format("%ssyscomm.ini", static_cast<LPCTSTR>(folder));
    m_nBalanceMode = static_cast<int32_t>(GetPrivateProfileIntA("other", "NLB", 0, path));
}

void CSorelExport::LoadHostList() {
    // Comes before the host check, so the primary host and balance mode are refreshed even when
    // there is no host to ask for the rest.
    ReadHostIni();
    IAddinPort* host = m_services.m_pHost;
    if (!host) return;
    const char* brokerTag = host->GetBrokerTag();
    const CString tag(brokerTag ? brokerTag : "");
    m_nBrokerNo = host->BrokerTagToNumber(tag);

    COpenedProfile list(host->GetHostListProfile());
    const CPXSection classification = list.Root().GetChild("Classification", kReadSection);
    const CPXEnumerator items = classification.EnumChildren("ITEM", kKeepList);
    for (HXMLNODE cursor = items.First(); cursor != nullptr;) {
        CPXSection item;
        // Moves the cursor on before any continue below, so skipping an item cannot stall the
        // loop.
        items.Next(item, &cursor);
        char qstag[kAttributeSize] = "";
        item.ReadString("qstag", qstag, sizeof qstag, "");
        // An item belongs to the broker either by number or by its exact tag. With broker number
        // 7, a qstag of "7" matches by number; a qstag that starts with a letter can match only as
        // text.
        const bool byNumber =
            std::isdigit(static_cast<unsigned char>(qstag[0])) && std::atoi(qstag) == m_nBrokerNo;
        if (!byNumber && tag != qstag) continue;
        char name[kAttributeSize] = "";
        item.ReadString("ClassificationName", name, sizeof name, "");
        m_strSiteName = name;
        // The search goes on after a match, so the last matching item gives the site name. Hosts
        // are read only while the list is empty, which keeps a second call from overwriting them.
        if (m_nHostCount != 0) continue;

        const CPXEnumerator sites =
            item.GetChild("Site", kReadSection).EnumChildren("ITEM", kKeepList);
        int count = 0;
        // Entries beyond the 150 that the arrays hold are ignored.
        for (HXMLNODE site = sites.First(); site != nullptr && count < kMaxListedHosts;) {
            CPXSection entry;
            sites.Next(entry, &site);
            PX_String(entry, "Name", m_szHostName[count], kHostTextSize, "");
            PX_String(entry, "Address", m_szHostAddr[count], kHostTextSize, "");
            LONG port = 0;
            PX_Long(entry, "Port", &port, 0);
            m_wHostPort[count] = static_cast<uint16_t>(port);
            LONG type = 0;
            PX_Long(entry, "HostType", &type, 0);
            m_nHostType[count] = static_cast<int32_t>(type);
            ++count;
        }
        // Set once the arrays are filled; indexes 0 to count - 1 then describe the same host in
        // all four of them.
        m_nHostCount = count;
    }
}

// The primary host when it is of the preferred type, else the first host that is; an index
// outside the list (negative included) is passed on as it is.
int CSorelExport::StartHost() const {
    // The range check must come first, since the next line indexes the type array. With types 1,
    // 3, 3 a primary host of 0 gives 1 and a primary host of 2 stays 2; with no host of type 3 the
    // primary host stays.
    if (m_nPrimaryHost < 0 || m_nPrimaryHost >= m_nHostCount) return m_nPrimaryHost;
    if (m_nHostType[m_nPrimaryHost] == kPreferredHostType) return m_nPrimaryHost;
    for (int i = 0; i < m_nHostCount; ++i)
        if (m_nHostType[i] == kPreferredHostType) return i;
    return m_nPrimaryHost;
}

void CSorelExport::SetUpConnection(IKxCommConnection* connection) {
    connection->SetSiteName(m_strSiteName);
    connection->SetBrokerNumber(m_nBrokerNo, "");
    connection->SetBalanceMode(m_nBalanceMode);
    connection->SetStartHost(StartHost());
    // Hosts are added in array order, so the start index set above means the same position in both
    // lists. SetHostType takes no index and is therefore called right after the AddHost it belongs
    // to.
    for (int i = 0; i < m_nHostCount; ++i) {
        connection->AddHost(m_szHostName[i], m_szHostAddr[i], m_wHostPort[i], 1, 0, 2, 0, 0);
        connection->SetHostType(m_nHostType[i]);
    }
    connection->SetTimeout(kLoginTimeoutMs);
    connection->SetLogin(0, m_strLoginText, "", "");
    // The connection keeps the credential; no copy of it stays here.
    WipeText(m_strLoginText);
}

void CSorelExport::CallOnOwnConnection(const PERSONAL_DATA_REQUEST& block,
                                       PERSONAL_DATA_RESULT& result) {
    LoadHostList();
    // From now on the whole process transfers through the secured function.
    g_Settings.ZXGAQZXMODE = 1;
    // Both settings stay changed even if connecting fails below. From here PrepareTransfer picks
    // the secured function, RunTransfer makes both extra Reset calls, and Confirm on the login
    // returns without asking.
    g_nQSID = kSecuredBroker;
    m_strLoginText = CString(
        block.szLoginText, static_cast<int>(strnlen(block.szLoginText, sizeof block.szLoginText)));

    IKxComm* comm = m_services.m_pComm;
    CCommConnectionPtr connection(comm ? comm->CreateConnection(3, 2, 0) : nullptr);
    if (!connection) {
        // SetUpConnection, which otherwise wipes the login text, is not reached on this exit.
        WipeText(m_strLoginText);
        return;
    }
    SetUpConnection(connection);
    IKxJob* connecting = nullptr;
    connection->Connect(nullptr, 0, UM_JOBANSWER, kConnectionTag, &connecting);
    CKxJobPtr connectJob(connecting);
    if (!connectJob) return;
    connectJob->Prepare();
    if (connectJob->Wait(kConnectWaitMs, 1)) {
        SetPersonalDataResult(result, 0, "%s", kConnectTimedOut);
        return;
    }
    if (connectJob->GetErrorCode()) {
        // Passed as an argument and not as the format, so a percent sign in the error text is
        // printed as it is.
        SetPersonalDataResult(result, 0, "%s", connectJob->GetErrorText());
        return;
    }

    const Request request = ReadRequest(block);
    TransferData data;
    // The outcome is kept instead of returning at once, because the connection is open by now and
    // a failed preparation must still reach the disconnect below.
    const bool prepared = PrepareTransfer(request, data, result);
    CKxJobPtr job(prepared ? connection->CreateJob(0, 0) : nullptr);
    // A connection whose transfer job could not be made is released without a disconnect.
    if (prepared && !job) return;
    // The nonzero request type makes the transfer send the connection field and read a download's
    // compression flag from the direction field.
    if (job) RunTransfer(job, request, data, block.nRequestType, result);
    IKxJob* disconnecting = nullptr;
    connection->Disconnect(nullptr, 0, UM_JOBANSWER, kConnectionTag, &disconnecting);
    // The disconnect is not waited for; the holder only takes over its job.
    CKxJobPtr disconnectJob(disconnecting);
}

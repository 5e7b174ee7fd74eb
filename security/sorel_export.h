// The personal-data exchange ("SorelGN.FN260"): a function object without a window through
// which the host stores one of the user's data files (the watch list, say) at the broker's
// back end, compressed with zlib, and fetches it back. The user confirms first where the
// broker's configuration asks for it.
//
// Requests run on the user's login, except request types 28 and 29: they open a connection of
// their own to a host of the host list, log in with the login text the host hands over, and
// switch the process to the secured transfer (function 4302, broker id 7) for good. The login
// text is wiped as soon as the connection took it.
#pragma once

#include <afxwin.h>

#include <cstdint>
#include <string>

#include "core/function_feature.h"
#include "host/personal_data.h"

constexpr int kMaxListedHosts = 150;
constexpr int kHostTextSize = 50;

class CSorelExport : public CFunctionFeature {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CSorelExport();
    ~CSorelExport() override;

    // request is a PERSONAL_DATA_REQUEST and result a PERSONAL_DATA_RESULT. 0 when the object
    // is not the exchange's (nothing is touched), else 1 whatever the outcome.
    int Call(void* request, LPARAM, void* result, LPARAM, LPARAM) override;

    // The number after "SorelGN.FN" in the object's feature code; 0 for any other code.
    int GetFunctionNumber();
    // The hosts of the broker's classification, read once per object, and the site name,
    // broker number, balance mode and primary host anew on every call.
    void LoadHostList();
    // The primary host and the balance mode from the communication files.
    void ReadHostIni();

    CString m_strSiteName;
    int32_t m_nBrokerNo;
    int32_t m_nBalanceMode;
    int32_t m_nHostCount;
    int32_t m_nPrimaryHost;
    char m_szHostName[kMaxListedHosts][kHostTextSize];
    char m_szHostAddr[kMaxListedHosts][kHostTextSize];
    uint16_t m_wHostPort[kMaxListedHosts];
    int32_t m_nHostType[kMaxListedHosts];
    CString m_strLoginText;

private:
    // The request block's texts, each within its field.
    struct Request {
        int nOperation;
        CString strKey;
        CString strPath;
        bool bNoPrompt;
        CString strField1217;
        CString strName;
    };
    // What a transfer sends: the function, field 1227's block and field 132's length.
    struct TransferData {
        bool bUpload;
        int nFunction;
        std::string block;
        int nTextLength;
    };

    static Request ReadRequest(const PERSONAL_DATA_REQUEST& block);
    void CallOnLogin(const Request& request, PERSONAL_DATA_RESULT& result);
    void CallOnOwnConnection(const PERSONAL_DATA_REQUEST& block, PERSONAL_DATA_RESULT& result);
    // false when the call ends here (result set).
    bool Confirm(IKxClient* client, const Request& request, PERSONAL_DATA_RESULT& result);
    bool PrepareTransfer(const Request& request, TransferData& data, PERSONAL_DATA_RESULT& result);
    // requestType: 0 on the user's login, else the type of the connection's request.
    void RunTransfer(IKxJob* job, const Request& request, const TransferData& data, int requestType,
                     PERSONAL_DATA_RESULT& result);
    void ReadDownload(IKxJob* job, const Request& request, bool ownConnection,
                      PERSONAL_DATA_RESULT& result);
    int StartHost() const;
    void SetUpConnection(IKxCommConnection* connection);
    // The button the user pressed; IDCANCEL without the GUI service.
    int Ask(const char* text, UINT flags);
};

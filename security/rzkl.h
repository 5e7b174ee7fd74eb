// The authentication-passphrase window ("RZKLGL"): shows the account's security mode and
// applies for an authentication passphrase (simple mode) or changes it (passphrase mode) with
// request 150. Broker 61 calls the secret the communication password; broker 4 also asks for
// the ID number and checks the old passphrase.
//
// Passphrases come only from the host's protected edits and are kept scrambled by the host;
// every clear copy (read buffer, text copy, unscrambled copy) is wiped as soon as the check
// or the request that needed it is done.
#pragma once

#include "core/feature_dlg.h"
#include "core/protected_text.h"
#include "ui/host_ctrls.h"

class CRZKL : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CRZKL();
    ~CRZKL() override;

    // Enables the submit button when flag is nonzero.
    void OnEntryNotify(LPARAM flag) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSubmit();
    afx_msg void OnIdNoChange();
    afx_msg LRESULT OnAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);

    void SetupSecurityMode();
    void ProtectText(const char* text, PROTECTED_TEXT& record);
    BOOL IsTooSimple(const PROTECTED_TEXT& record);

    DECLARE_MESSAGE_MAP()

    CString m_strNew;
    CString m_strOld;
    CString m_strConfirm;
    CString m_strIdNo;
    CButtonEx m_btnSubmit;
    CSafeEdit m_editNew;
    CSafeEdit m_editOld;
    CSafeEdit m_editConfirm;
    CLabel m_lblMode;
    CLabel m_lblAdvice;
    int32_t m_bApplied;
    PROTECTED_TEXT m_recNew;
    PROTECTED_TEXT m_recOld;
    PROTECTED_TEXT m_recConfirm;
    char m_szKnownPass[64];
    CString m_strPwdWord;

private:
    enum Entry { kNewEntry = 1, kOldEntry = 2, kConfirmEntry = 4, kAllEntries = 7 };

    // The client id and account request 150 was last sent for.
    CString m_strRequestClient;
    CString m_strRequestAccount;

    // One entry read from its edit into its text copy and its record.
    void readEntry(CSafeEdit& edit, CString& copy, PROTECTED_TEXT& record);
    // Empties the text copies (wiped) and edits of the entries named.
    void clearEntries(int entries);
    void wipeTextCopies();
    // The checks before a request, without and with the user; false when one failed and
    // its message was shown.
    bool passesLocalChecks();
    bool passesUserChecks(IKxUser* user);
    // Shows a failed check's message, focuses the item, clears the entries named.
    void rejectEntry(UINT messageId, UINT focusId, int clearedEntries, int minimum = 0);
    // Sends request 150 for the client's user and remembers whom it was for; without a job
    // from the client says so and stays ready.
    void sendRequest(IKxClient* client, IKxUser* user);
    // Whether the client and user are the ones the outstanding request was sent for.
    bool isRequestSession(IKxClient* client, IKxUser* user) const;
    void wipeRecords();
    // Sets a secret job field from a record, restored only for the call.
    void setSecretField(IKxJob* job, int field, PROTECTED_TEXT& record);
    void showModeTexts();
    void showItemText(UINT id, UINT stringId);
    void repaintItems(const UINT* ids, int count);
    void showBox(const char* text, UINT captionId, UINT flags);
    void setBusy(bool busy);
    void rememberKnownPassphrase();
};

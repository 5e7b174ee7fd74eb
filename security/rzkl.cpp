/*
 * Runs the dialog that sets or changes a user's authentication passphrase. A submit reads the
 * edits into short-lived text copies and protected records, checks the copies, and sends the
 * records as request 150. The answer arrives later as a window message, so the records and the
 * client and account of the request must outlast the submit; only an answer for that same session
 * marks the passphrase as applied. That mark, m_bApplied, picks the labels and whether the old
 * passphrase is shown, and is kept in the user's profile for the next time.
 */
#include "security/rzkl.h"

#include <cstring>

#include "base/memory/secure_wipe.h"
#include "base/strings/sql_keyword.h"
#include "core/account_flag.h"
#include "core/secret_text.h"
#include "core/feature_class.h"
#include "core/host_services.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

// OnAnswer compares the answered job's function with this one and takes no result from a job of
// another function.
constexpr int kFunction = 150;
constexpr WPARAM kTag = 150;
constexpr const char* kFeatureCode = "RZKLGL";
// The edits are read with this size into a zeroed buffer two bytes larger.
constexpr int kEntryReadSize = 28;
constexpr int kAnswerTextSize = 256;
// A COLORREF keeps red in its lowest byte, so this is full red without green or blue.
constexpr COLORREF kRed = 0xFF;

// Request 150 fields.
constexpr int kFieldIdNo = 1227;
constexpr int kFieldOld = 1211;
constexpr int kFieldNew = 1208;
constexpr int kFieldKind = 113;
constexpr int kFieldChannel = 1210;
constexpr int kAnswerMessage = 149;

// Broker 61 speaks of the communication password; broker 4 asks for the ID number and checks
// the old passphrase.
constexpr int kCommPasswordBroker = 61;
constexpr int kIdNumberBroker = 4;

bool commPasswordBroker() {
    return g_nQSID == kCommPasswordBroker;
}

bool idNumberBroker() {
    return g_nQSID == kIdNumberBroker;
}

// The texts of a security mode; 0 keeps what the item shows.
struct ModeTexts {
    // Governs the old passphrase's label and its edit together.
    bool oldShown;
    UINT oldLabel;
    UINT newLabel;
    UINT submit;
    UINT mode;
    UINT advice;
    UINT confirmLabel;
};

// The mode text is 0 here because SetupSecurityMode has already put the simple-mode text in that
// item.
constexpr ModeTexts kSimpleMode = {
    false, 0, IDS_RZKL_ENTER_PASSPHRASE, IDS_RZKL_APPLY, 0, IDS_RZKL_ADVICE_APPLY, 0};
constexpr ModeTexts kCommPasswordMode = {true,
                                         IDS_RZKL_OLD_COMM_PWD,
                                         IDS_RZKL_NEW_COMM_PWD,
                                         IDS_RZKL_CHANGE,
                                         IDS_RZKL_MODE_COMM_PWD,
                                         IDS_RZKL_ADVICE_COMM_PWD,
                                         IDS_RZKL_CONFIRM_COMM_PWD};
constexpr ModeTexts kPassphraseMode = {true,
                                       0,
                                       IDS_RZKL_NEW_PASSPHRASE,
                                       IDS_RZKL_CHANGE,
                                       IDS_RZKL_MODE_PASSPHRASE,
                                       IDS_RZKL_ADVICE_PASSPHRASE,
                                       0};

// The broker is looked up on each call and matters only once a passphrase is applied; before that
// all brokers share the simple texts.
const ModeTexts& modeTexts(bool applied) {
    if (!applied) return kSimpleMode;
    return commPasswordBroker() ? kCommPasswordMode : kPassphraseMode;
}

constexpr UINT kModeItems[] = {IDC_RZKL_SUBMIT, IDC_RZKL_NEW_LABEL, IDC_RZKL_CONFIRM_LABEL,
                               IDC_RZKL_ADVICE, IDC_RZKL_MODE};

const char* resString(UINT id) {
    return GetResString(nullptr, id);
}

bool isEditOrCombo(HWND hwnd) {
    // Starts out empty, so a failed class lookup compares as neither name.
    char name[32] = "";
    ::GetClassNameA(hwnd, name, sizeof name);
    return strcasecmp(name, "Edit") == 0 || strcasecmp(name, "ComboBox") == 0;
}

}  // namespace

IFeature* CRZKL::CreateObject() {
    return new CRZKL;
}

IMPLEMENT_FEATURE_CLASS(CRZKL)

CRZKL::CRZKL() : m_bApplied(0) {
    std::memset(&m_recNew, 0, sizeof m_recNew);
    std::memset(&m_recOld, 0, sizeof m_recOld);
    std::memset(&m_recConfirm, 0, sizeof m_recConfirm);
    // An empty first byte means that no passphrase is known, which passesUserChecks relies on.
    std::memset(m_szKnownPass, 0, sizeof m_szKnownPass);
}

// Wipes what the object holds as plain text: the three text copies, should any still be filled,
// and the known passphrase, which otherwise lives as long as the session.
CRZKL::~CRZKL() {
    wipeTextCopies();
    SecureWipe(m_szKnownPass, sizeof m_szKnownPass);
}

// The passphrase edits are not bound to their text copies: their texts leave them only
// through the protected edit's own reading, and a copy is wiped once it served.
void CRZKL::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    struct {
        CHostCtrlWnd& control;
        UINT id;
    } const hostItems[] = {
        {m_btnSubmit, IDC_RZKL_SUBMIT}, {m_editNew, IDC_RZKL_NEW},
        {m_editOld, IDC_RZKL_OLD},      {m_editConfirm, IDC_RZKL_CONFIRM},
        {m_lblMode, IDC_RZKL_MODE},     {m_lblAdvice, IDC_RZKL_ADVICE},
    };
    // UpdateData comes through here every time, in both directions. An item that already has its
    // window is skipped, so each placeholder is replaced by its host control once.
    for (const auto& item : hostItems)
        if (!item.control.m_hWnd) item.control.ReplaceDlgItem(host, m_hWnd, item.id);
    DDX_Text(pDX, IDC_RZKL_IDNO, m_strIdNo);
}

BEGIN_MESSAGE_MAP(CRZKL, CFeatureDlg)
ON_BN_CLICKED(IDC_RZKL_SUBMIT, &CRZKL::OnSubmit)
ON_EN_CHANGE(IDC_RZKL_IDNO, &CRZKL::OnIdNoChange)
ON_MESSAGE(UM_JOBANSWER, &CRZKL::OnAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CRZKL::OnActivated)
ON_MESSAGE(UM_SESSIONCHANGED, &CRZKL::OnSessionChanged)
END_MESSAGE_MAP()

BOOL CRZKL::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    for (CLabel* label : {&m_lblMode, &m_lblAdvice})
        if (ILabel* typed = label->GetTyped()) typed->SetTextColor(kRed);
    SetupSecurityMode();
    UpdateData(FALSE);
    m_strPwdWord =
        resString(commPasswordBroker() ? IDS_RZKL_WORD_COMM_PWD : IDS_RZKL_WORD_PASSPHRASE);
    // The old-passphrase items follow the security mode for every broker, broker 4 included:
    // its change of passphrase needs the old one.
    const int idNumberShow = idNumberBroker() ? SW_SHOW : SW_HIDE;
    for (UINT id : {IDC_RZKL_IDNO_LABEL, IDC_RZKL_IDNO})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(idNumberShow);

    ISafeEdit* newEdit = m_editNew.GetTyped();
    ISafeEdit* confirmEdit = m_editConfirm.GetTyped();
    // -1 leaves the edits as the host made them. Otherwise the low four bits of the style are
    // exchanged and the others kept: style 0x53 with type 2 becomes 0x52. The confirmation edit
    // receives the finished style of the new one, so both behave alike.
    if (g_nUkeyPwdType != -1 && newEdit) {
        const DWORD style =
            (newEdit->GetStyle() & ~0xFu) | (static_cast<DWORD>(g_nUkeyPwdType) & 0xF);
        newEdit->SetStyle(style);
        if (confirmEdit) confirmEdit->SetStyle(style);
    }
    if (g_nUkeyPwdMaxLength != -1) {
        for (ISafeEdit* edit : {newEdit, confirmEdit})
            if (edit) edit->SetMaxLength(g_nUkeyPwdMaxLength);
    }
    return TRUE;
}

// Moves the focus between the entries with the arrow keys and Enter. Old leads to new and new to
// the confirmation by fixed ids; from elsewhere the tab order decides, and only an edit or a combo
// box is accepted as the target.
BOOL CRZKL::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) return CFeatureDlg::PreTranslateMessage(pMsg);
    HWND focus = ::GetFocus();
    // 0 stands for a focus outside this window and equals none of the ids tested below.
    const int focusId = focus && ::IsChild(m_hWnd, focus) ? ::GetDlgCtrlID(focus) : 0;
    const WPARAM key = pMsg->wParam;
    // Enter submits from the confirmation as the button does, and only while the button could
    // be pressed: one request at a time.
    if (key == VK_RETURN && focusId == IDC_RZKL_CONFIRM && m_btnSubmit.IsWindowEnabled())
        OnSubmit();
    if (key == VK_DOWN || key == VK_RETURN) {
        if (focusId == IDC_RZKL_OLD || focusId == IDC_RZKL_NEW) {
            CWnd* next = GetDlgItem(focusId == IDC_RZKL_OLD ? IDC_RZKL_NEW : IDC_RZKL_CONFIRM);
            // The key counts as handled even when the next item is hidden and the focus stays.
            if (next && next->IsWindowVisible()) next->SetFocus();
            return TRUE;
        }
        HWND next = focus ? ::GetNextDlgTabItem(m_hWnd, focus, FALSE) : nullptr;
        if (next && isEditOrCombo(next)) {
            ::SetFocus(next);
            return TRUE;
        }
    } else if (key == VK_UP) {
        // Up is swallowed whether or not the focus moved, unlike Down, which goes on to the base
        // class when the next item is no entry.
        HWND previous = focus ? ::GetNextDlgTabItem(m_hWnd, focus, TRUE) : nullptr;
        if (previous && isEditOrCombo(previous)) ::SetFocus(previous);
        return TRUE;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}

// Decides between first setting and changing a passphrase. A user who holds an authentication
// passphrase counts as applied at once; for others the flag stored in the profile decides, and its
// absence means not applied. Without a user the window keeps its present mode.
void CRZKL::SetupSecurityMode() {
    CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
    CKxUserPtr user(ReferencedUser(client));
    if (!user) return;
    if (user->HasAuthPassphrase()) {
        m_bApplied = 1;
        showItemText(IDC_RZKL_MODE, IDS_RZKL_MODE_PASSPHRASE);
    } else {
        showItemText(IDC_RZKL_MODE, IDS_RZKL_MODE_SIMPLE);
        m_bApplied = ReadAccountFlag(m_services.m_pHost->GetUserProfile(), user->GetAccount(),
                                     kPassphraseAppliedFlag, 0);
    }
    // Must come after the mode text set above, which it replaces where the mode has one of its
    // own. A user with a stored flag of 1, for example, first gets the simple text and then the
    // text of the applied mode.
    showModeTexts();
}

// Reads all entries first, then runs the checks that need no user, then those that do, and sends
// only when both pass. The text copies are wiped on every path, while the records stay, since
// OnAnswer still needs the new one.
void CRZKL::OnSubmit() {
    UpdateData(TRUE);
    readEntry(m_editNew, m_strNew, m_recNew);
    readEntry(m_editOld, m_strOld, m_recOld);
    readEntry(m_editConfirm, m_strConfirm, m_recConfirm);
    if (passesLocalChecks()) {
        CKxClientPtr client(m_services.m_pHost->GetClient());
        CKxUserPtr user(ReferencedUser(client));
        if (user && passesUserChecks(user)) sendRequest(client, user);
    }
    wipeTextCopies();
}

// Undoes a change that brings an SQL keyword into the ID number. The member still holds the last
// accepted text when the notification comes, so it is saved before UpdateData overwrites it and is
// then written back to the edit.
void CRZKL::OnIdNoChange() {
    const CString previous = m_strIdNo;
    UpdateData(TRUE);
    if (ContainsSqlKeyword(m_strIdNo)) {
        m_strIdNo = previous;
        UpdateData(FALSE);
    }
    const UINT item = IDC_RZKL_IDNO;
    repaintItems(&item, 1);
}

// Takes the answer to the request. A missing job or an error ends the busy state with a message,
// and after an error the feature is finished only if g_nErrorGo is set. A success shows the back
// end's message, or a text of the module's own when that is empty, and then updates the state for
// the session that asked.
LRESULT CRZKL::OnAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* host = m_services.m_pHost;
    CKxJobPtr job(host->GetAnsweredJob(wParam));
    if (!job) {
        setBusy(false);
        showBox(resString(IDS_RZKL_NO_JOB), IDS_RZKL_INFO, MB_ICONSTOP);
        host->FeatureFinished(kFeatureCode);
        return 0;
    }
    job->BeginAnswer();
    if (job->GetFunction() != kFunction) {
        host->FeatureFinished(kFeatureCode);
        return 0;
    }
    if (job->GetErrorCode()) {
        setBusy(false);
        CString text;
        text.Format(resString(IDS_RZKL_FAILED), job->GetErrorCode(), job->GetErrorNumber(),
                    job->GetErrorText());
        showBox(text, IDS_RZKL_INFO, MB_ICONEXCLAMATION);
        if (g_nErrorGo) host->FeatureFinished(kFeatureCode);
        return 0;
    }

    char message[kAnswerTextSize] = "";
    job->Rewind();
    if (job->NextRow()) job->GetField(kAnswerMessage, message, sizeof message, 0);
    const UINT doneText = commPasswordBroker() ? IDS_RZKL_DONE_COMM_PWD : IDS_RZKL_DONE_PASSPHRASE;
    showBox(message[0] ? message : resString(doneText), IDS_RZKL_INFO, MB_ICONEXCLAMATION);

    // Looked up afresh, because the session may have changed since sending; sendRequest noted the
    // ids to compare with.
    CKxClientPtr client(host->GetClient());
    CKxUserPtr user(ReferencedUser(client));
    if (user && isRequestSession(client, user)) {
        // SetupSecurityMode reads this flag back when the window next serves the account.
        WriteAccountFlag(host->GetUserProfile(), user->GetAccount(), kPassphraseAppliedFlag, 1);
        rememberKnownPassphrase();
        if (!m_bApplied) {
            m_bApplied = 1;
            showModeTexts();
        }
        if (CWnd* edit = GetDlgItem(IDC_RZKL_NEW)) edit->SetFocus();
        clearEntries(kAllEntries);
        UpdateData(FALSE);
    } else {
        // The client or user changed while the request was out: the window already serves
        // the new one, and the passphrases sent belong to nobody it serves.
        wipeRecords();
    }
    setBusy(false);
    host->FeatureFinished(kFeatureCode);
    return 0;
}

LRESULT CRZKL::OnActivated(WPARAM, LPARAM) {
    clearEntries(kAllEntries);
    UpdateData(FALSE);
    return 0;
}

// The known passphrase belongs to the session left behind. Were it kept, passesUserChecks could
// hold the next user's old entry against it. The records are left alone here; an answer still on
// its way finds other ids in OnAnswer and wipes them there.
LRESULT CRZKL::OnSessionChanged(WPARAM, LPARAM) {
    clearEntries(kAllEntries);
    SecureWipe(m_szKnownPass, sizeof m_szKnownPass);
    SetupSecurityMode();
    UpdateData(FALSE);
    return 0;
}

void CRZKL::ProtectText(const char* text, PROTECTED_TEXT& record) {
    std::memset(&record, 0, sizeof record);
    // The length counts the terminator, which the zeroed record supplies: "abc" gives 4, and 28
    // characters or more give 29. ProtectBuffer then returns the length to keep for unprotecting.
    const size_t length = strnlen(text, kEntryReadSize) + 1;
    std::memcpy(record.text, text, length - 1);
    record.length = static_cast<int32_t>(length);
    record.length = m_services.m_pHost->ProtectBuffer(record.text, record.length);
}

// Judges the passphrase by its length and its first three characters only. "aaa", "321" and "123"
// at the start are refused whatever follows, while "124" passes. It works on a copy, so the record
// stays protected, and the copy is wiped before the verdict.
BOOL CRZKL::IsTooSimple(const PROTECTED_TEXT& record) {
    PROTECTED_TEXT copy = record;
    const int length = m_services.m_pHost->UnprotectBuffer(copy.text, copy.length);
    const auto c0 = static_cast<unsigned char>(copy.text[0]);
    const auto c1 = static_cast<unsigned char>(copy.text[1]);
    const auto c2 = static_cast<unsigned char>(copy.text[2]);
    SecureWipe(&copy, sizeof copy);
    // Compares the length UnprotectBuffer reports; ProtectText had counted the terminator in the
    // length it handed over.
    if (length < 6) return TRUE;
    const bool same = c0 == c1 && c1 == c2;
    const bool falling = c0 - c1 == 1 && c1 - c2 == 1;
    const bool rising = c1 - c0 == 1 && c2 - c1 == 1;
    return same || falling || rising;
}

void CRZKL::OnEntryNotify(LPARAM flag) {
    if (m_btnSubmit.m_hWnd) m_btnSubmit.EnableWindow(flag != 0);
}

// Fills the text copy for the checks and the protected record for the request from one reading, so
// both hold the same entry. Without the host's edit the entry reads as empty.
void CRZKL::readEntry(CSafeEdit& edit, CString& copy, PROTECTED_TEXT& record) {
    char buffer[kEntryReadSize + 2] = {};
    if (ISafeEdit* typed = edit.GetTyped()) typed->GetText(buffer, kEntryReadSize);
    copy = buffer;
    ProtectText(buffer, record);
    SecureWipe(buffer, sizeof buffer);
}

// Takes a combination of entry bits and empties both the edit and the text copy of each one named.
// The protected records are not touched.
void CRZKL::clearEntries(int entries) {
    const struct {
        int entry;
        CSafeEdit& edit;
        CString& copy;
    } items[] = {{kNewEntry, m_editNew, m_strNew},
                 {kOldEntry, m_editOld, m_strOld},
                 {kConfirmEntry, m_editConfirm, m_strConfirm}};
    for (const auto& item : items) {
        if (!(entries & item.entry)) continue;
        WipeText(item.copy);
        if (ISafeEdit* typed = item.edit.GetTyped()) typed->SetText("");
    }
}

void CRZKL::wipeTextCopies() {
    for (CString* copy : {&m_strNew, &m_strOld, &m_strConfirm}) WipeText(*copy);
}

bool CRZKL::passesLocalChecks() {
    if (idNumberBroker() && m_strIdNo.IsEmpty()) {
        rejectEntry(IDS_RZKL_IDNO_EMPTY, IDC_RZKL_IDNO, 0);
        return false;
    }
    // Only the ID-number broker insists on the old passphrase here; for others an empty one
    // passes.
    if (m_bApplied && m_strOld.IsEmpty() && idNumberBroker()) {
        rejectEntry(IDS_RZKL_OLD_EMPTY, IDC_RZKL_OLD, 0);
        return false;
    }
    if (m_strNew.IsEmpty()) {
        rejectEntry(IDS_RZKL_NEW_EMPTY, IDC_RZKL_NEW, 0);
        return false;
    }
    // -1 turns the minimum off. With a minimum of 6, "abcde" is refused.
    if (g_nNewPwdMinLength != -1 && m_strNew.GetLength() < g_nNewPwdMinLength) {
        rejectEntry(IDS_RZKL_NEW_TOO_SHORT, IDC_RZKL_NEW, 0, g_nNewPwdMinLength);
        return false;
    }
    return true;
}

// Runs the checks that need the signed-in user, with the confirmation compared last. A failure
// over the new passphrase clears it together with its confirmation, a wrong old one clears only
// itself.
bool CRZKL::passesUserChecks(IKxUser* user) {
    // A user without one leaves in place what the last successful change in this session
    // remembered.
    if (user->HasAuthPassphrase()) user->GetAuthPassphrase(m_szKnownPass, sizeof m_szKnownPass);
    const bool known = m_szKnownPass[0] != '\0';
    // With nothing known to compare, the old entry goes to the back end unchecked.
    if (idNumberBroker() && known && std::strcmp(m_szKnownPass, m_strOld) != 0) {
        rejectEntry(IDS_RZKL_OLD_WRONG, IDC_RZKL_OLD, kOldEntry);
        return false;
    }
    if (user->IsTradingPassword(m_strNew)) {
        rejectEntry(IDS_RZKL_SAME_AS_TRADING, IDC_RZKL_NEW, kNewEntry | kConfirmEntry);
        return false;
    }
    if (m_strNew == m_strOld) {
        rejectEntry(IDS_RZKL_SAME_AS_OLD, IDC_RZKL_NEW, kNewEntry | kConfirmEntry);
        return false;
    }
    if (IsTooSimple(m_recNew)) {
        rejectEntry(IDS_RZKL_TOO_SIMPLE, IDC_RZKL_NEW, kNewEntry | kConfirmEntry);
        return false;
    }
    if (m_strConfirm != m_strNew) {
        rejectEntry(IDS_RZKL_CONFIRM_DIFFERS, IDC_RZKL_NEW, kNewEntry | kConfirmEntry);
        return false;
    }
    return true;
}

void CRZKL::rejectEntry(UINT messageId, UINT focusId, int clearedEntries, int minimum) {
    CString text;
    // Every message gets the password word and the minimum; printf formatting ignores arguments
    // the text does not use.
    text.Format(resString(messageId), static_cast<LPCTSTR>(m_strPwdWord), minimum);
    showBox(text, IDS_PROMPT, MB_ICONINFORMATION);
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
    // With no entries named, what the user typed stays.
    if (!clearedEntries) return;
    clearEntries(clearedEntries);
    UpdateData(FALSE);
}

void CRZKL::sendRequest(IKxClient* client, IKxUser* user) {
    // Nothing is marked busy before the job exists, so a failure here leaves the button as it was.
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job) {
        showBox(resString(IDS_RZKL_NO_JOB), IDS_RZKL_INFO, MB_ICONSTOP);
        return;
    }
    setBusy(true);
    // Noted before sending, as isRequestSession compares the answer's session with them.
    m_strRequestClient = client->GetClientId();
    m_strRequestAccount = user->GetAccount();
    job->Reset(0);
    job->SetFunction(kFunction);
    job->SetField(kFieldIdNo, m_strIdNo, 0);
    setSecretField(job, kFieldOld, m_recOld);
    setSecretField(job, kFieldNew, m_recNew);
    job->SetField(kFieldKind, "2", 0);
    job->SetField(kFieldChannel, "2", 0);
    job->Send(m_hWnd, UM_JOBANSWER, kTag, 0);
}

bool CRZKL::isRequestSession(IKxClient* client, IKxUser* user) const {
    return m_strRequestClient == client->GetClientId() && m_strRequestAccount == user->GetAccount();
}

// Used when an answer no longer belongs to the session shown.
void CRZKL::wipeRecords() {
    for (PROTECTED_TEXT* record : {&m_recNew, &m_recOld, &m_recConfirm})
        SecureWipe(record, sizeof *record);
}

// Unprotects the record in place just for setting the field and protects it again. The length must
// follow each step, since the next unprotecting starts from it, as in rememberKnownPassphrase
// after the answer.
void CRZKL::setSecretField(IKxJob* job, int field, PROTECTED_TEXT& record) {
    IAddinPort* host = m_services.m_pHost;
    record.length = host->UnprotectBuffer(record.text, record.length);
    job->SetField(field, record.text, 1);
    record.length = host->ProtectBuffer(record.text, record.length);
}

// Applies the texts of the current mode; it reads m_bApplied, so that must be set before the call.
void CRZKL::showModeTexts() {
    const ModeTexts& texts = modeTexts(m_bApplied != 0);
    const int oldShow = texts.oldShown ? SW_SHOW : SW_HIDE;
    for (UINT id : {IDC_RZKL_OLD_LABEL, IDC_RZKL_OLD})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(oldShow);
    const struct {
        UINT id;
        UINT text;
    } items[] = {
        {IDC_RZKL_OLD_LABEL, texts.oldLabel}, {IDC_RZKL_NEW_LABEL, texts.newLabel},
        {IDC_RZKL_SUBMIT, texts.submit},      {IDC_RZKL_MODE, texts.mode},
        {IDC_RZKL_ADVICE, texts.advice},      {IDC_RZKL_CONFIRM_LABEL, texts.confirmLabel}};
    for (const auto& item : items)
        if (item.text) showItemText(item.id, item.text);
    repaintItems(kModeItems, static_cast<int>(std::size(kModeItems)));
}

// Host labels and the host button take their texts through their own interfaces.
void CRZKL::showItemText(UINT id, UINT stringId) {
    const char* text = resString(stringId);
    ILabel* label = id == IDC_RZKL_MODE     ? m_lblMode.GetTyped()
                    : id == IDC_RZKL_ADVICE ? m_lblAdvice.GetTyped()
                                            : nullptr;
    if (label) return label->SetText(text);
    // Without the typed interface the text goes to the plain dialog item instead.
    if (id == IDC_RZKL_SUBMIT && m_btnSubmit.GetTyped())
        return m_btnSubmit.GetTyped()->SetText(text);
    SetDlgItemText(static_cast<int>(id), text);
}

void CRZKL::repaintItems(const UINT* ids, int count) {
    for (int i = 0; i < count; ++i) InvalidateDlgItem(this, static_cast<int>(ids[i]));
}

// Without the host's GUI service no box appears and the caller simply goes on.
void CRZKL::showBox(const char* text, UINT captionId, UINT flags) {
    if (IKxGUIUtility* gui = m_services.m_pGui)
        gui->MessageBox(text, resString(captionId), flags, m_hWnd, nullptr);
}

void CRZKL::setBusy(bool busy) {
    if (busy)
        BeginBusy();
    else
        EndBusy();
    // The disabled button also stops Enter in PreTranslateMessage, so m_recNew keeps what was sent
    // until the answer comes.
    if (m_btnSubmit.m_hWnd) m_btnSubmit.EnableWindow(!busy);
}

// The new passphrase becomes the one the window knows; its record stays scrambled.
void CRZKL::rememberKnownPassphrase() {
    PROTECTED_TEXT copy = m_recNew;
    m_services.m_pHost->UnprotectBuffer(copy.text, copy.length);
    // Ends the text whatever the unprotecting left in the last byte, as strncpy below reads up to
    // a terminator.
    copy.text[sizeof copy.text - 1] = '\0';
    // strncpy fills up with zeros, which overwrites the tail of a longer earlier passphrase.
    std::strncpy(m_szKnownPass, copy.text, sizeof m_szKnownPass - 1);
    SecureWipe(&copy, sizeof copy);
}

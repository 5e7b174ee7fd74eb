/*
 * Turns edits, focus changes and combo choices in a declaration window into values of its bound
 * members, and those back into its controls. A typical reaction returns while m_writing is set,
 * pulls the controls into the members with Read, computes or runs the picker, then pushes them
 * back with Write and repaints. Write refreshes the window as a whole, so a member that is behind
 * its control overwrites what was typed there. The row supplies the ids, rules and member pointers
 * that differ between windows. The cpLooked flag ties the trader-code reactions together: an
 * accepted lookup sets it, a changed code clears it.
 */
#include "features/bond_pledged_repo/common/repo_reactions.h"

#include <cmath>
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/document_text.h"
#include "core/input_filter.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/dlg_dfjyxx.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/holder_table.h"
#include "features/common/list_protocol.h"
#include "ui/dlg_agreement_text.h"
#include "ui/host_main_window.h"
#include "xml/res_string_table.h"

namespace {

// These ids are the same in the windows that have the control; an id that differs between windows
// belongs in RepoWindow instead.
constexpr int kRepoDaysEdit = 3220, kRepoDatePicker = 3114, kRemarkEdit = 3427;
constexpr int kGraceDaysEdit = 3044, kSettleAmountEdit = 3221;
constexpr int kPledgeFaceEdit = 3439, kHaircutEdit = 3430, kDisposalLabel = 3401;
constexpr int kCpDealerCombo = 3446, kCpTraderCombo = 3448, kAgreementNoEdit = 3312;
constexpr int kCpDealerCodeEdit = 3374, kCpSubjectCodeEdit = 3375, kCpSubjectNameEdit = 3376,
              kCpSubjectTypeEdit = 3454;

// Broker 15 is in the tooltip set only, so it gets the disposal hint but no computed pledge face
// or haircut.
constexpr NumberSet kFaceBrokers = {51, 52};
constexpr NumberSet kTooltipBrokers = {15, 51, 52};
constexpr int kThreeDecimalBroker = 56, kPickBroker = 53;
constexpr UINT_PTR kDisposalTool = 1;
constexpr const char* kDisposalTip =
    "是否同意在违约情形下由质权方对该违约交易项下的质押券直接以拍卖、变卖等方式进行处置";

constexpr int kLookupColumns = 5, kDealerColumns = 4;
constexpr int kCounterpartyFunction = 1790, kCounterpartyKindField = 1217;
constexpr const char* kCounterpartyKind = "DFJYSINFO";
constexpr int kDictionaryFunction = 180, kDictionaryKindField = 4188;
constexpr DWORD kDictionaryWait = 10000;
// Has a caption but no text of its own, because Show is given the error text of the answer.
constexpr BoxText kDictionaryError = {0, 10000, 0};

constexpr int kTermsMode = 11;
constexpr UINT kTermsTitle = 10014;
constexpr RECT kTermsRect = {0, 0, 580, 350};

constexpr int kCodePartSize = 32;

double Number(const CString& text) {
    return std::atof(text);
}

// With exact false, "0301" passes on its first two characters; with exact true only "03" or "04"
// itself does. An empty code fails both ways.
bool BeginsWithAgreementType(const CString& code, bool exact) {
    for (const char* type : {"03", "04"})
        if (exact ? code == type : code.Left(2) == type) return true;
    return false;
}

}  // namespace

int CRepoReactions::Broker() const {
    return g_nQSID;
}

CString CRepoReactions::Code() const {
    return FeatureCodeOf(m_feature.GetEntry());
}

// A row without a face code never applies, so the pledge-face, haircut and tooltip reactions stay
// off in that window.
bool CRepoReactions::FaceCodeApplies() const {
    return m_row.faceCode && Code() == m_row.faceCode;
}

// Id 0 is skipped, which lets a row leave its spare repaint slots at 0.
void CRepoReactions::Repaint(int id) {
    if (id) InvalidateDlgItem(&m_window, id);
}

void CRepoReactions::Enable(int id, BOOL enable) {
    if (CWnd* item = m_window.GetDlgItem(id)) item->EnableWindow(enable);
}

CComboBox* CRepoReactions::Combo(int id) {
    return static_cast<CComboBox*>(m_window.GetDlgItem(id));
}

// Reads the list item rather than the combo's own text, which may still be the previous choice
// while CBN_SELCHANGE is handled. No selection or no combo gives an empty string.
CString CRepoReactions::ChosenText(int comboId) {
    CString text;
    CComboBox* combo = Combo(comboId);
    const int chosen = combo ? combo->GetCurSel() : CB_ERR;
    if (chosen != CB_ERR) combo->GetLBText(chosen, text);
    return text;
}

// The null test lets one reaction serve windows that lack the member.
void CRepoReactions::Set(CString* member, const CString& value) {
    if (member) *member = value;
}

void CRepoReactions::OnChangeRepoDays() {
    if (m_writing) return;
    FilterEditInput(&m_window, m_window.GetDlgItem(kRepoDaysEdit), kInputDigits, 0);
    const CTime now = CTime::GetCurrentTime();
    const int days = m_members.repoDays ? std::atoi(*m_members.repoDays) : 0;
    // Counting starts at midnight, so the time of day never enters the date. A term that is empty
    // or not a number counts as 0 days and gives today.
    const CTime date =
        AddCalendarDays(CTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0), days);
    SYSTEMTIME shown{};
    date.GetAsSystemTime(shown);
    // The picker is set by message and the member by assignment; a Write here would also rewrite
    // the edit in which the user is still typing.
    if (CWnd* picker = m_window.GetDlgItem(kRepoDatePicker))
        picker->SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&shown));
    if (m_members.repoDate) *m_members.repoDate = date;
}

void CRepoReactions::OnChangeRate() {
    if (m_writing || !m_row.rateEdit) return;
    const HolderAccount* account = CurrentHolderAccount();
    // Without a current account the type is 0, so the rate falls back to two decimals even for
    // broker 56.
    const int type = account ? account->nMarket : 0;
    const bool threeDecimals = Broker() == kThreeDecimalBroker && type != 0 && type != 2;
    FilterEditInput(&m_window, m_window.GetDlgItem(m_row.rateEdit), kInputDecimal,
                    threeDecimals ? 3 : 2);
}

void CRepoReactions::OnChangeRemark() {
    if (m_writing) return;
    Repaint(kRemarkEdit);
}

void CRepoReactions::OnChangeGraceDays() {
    if (m_writing) return;
    FilterEditInput(&m_window, m_window.GetDlgItem(kGraceDaysEdit), kInputDigits, 0);
}

void CRepoReactions::OnChangeSettleAmount() {
    if (m_writing) return;
    FilterEditInput(&m_window, m_window.GetDlgItem(kSettleAmountEdit), kInputDigits, 0);
}

void CRepoReactions::OnKillFocusQty() {
    if (m_writing) return;
    // The unit face, quantity and pledge face must all be current before the product is formed,
    // and the later Write would otherwise restore old text.
    Read();
    if (!kFaceBrokers.Contains(Broker()) || !FaceCodeApplies()) return;
    const double qty = m_members.qty ? Number(*m_members.qty) : 0.0;
    // A quantity of 0 or less leaves the pledge face as it stands. A quantity of 50 at a unit face
    // of 100 gives "5000.000".
    if (qty > 0.0 && m_members.pledgeFace) {
        const double unit = m_members.unitFace ? Number(*m_members.unitFace) : 0.0;
        m_members.pledgeFace->Format("%.3f", qty * unit);
    }
    Write();
    Repaint(kPledgeFaceEdit);
}

void CRepoReactions::OnKillFocusAmount() {
    if (m_writing) return;
    Read();
    if (!kFaceBrokers.Contains(Broker()) || !FaceCodeApplies()) return;
    const double amount = m_members.amount ? Number(*m_members.amount) : 0.0;
    // The haircut is the amount as a percentage of the pledge face: 900 against 1000 gives
    // "90.000". An amount of 0 or less leaves the old haircut in place.
    if (amount > 0.0 && m_members.haircut) {
        const double face = m_members.pledgeFace ? Number(*m_members.pledgeFace) : 0.0;
        const double ratio = amount / face * 100;
        // No pledge face gives no ratio rather than "inf".
        if (std::isfinite(ratio))
            m_members.haircut->Format("%.3f", ratio);
        else
            m_members.haircut->Empty();
    }
    Write();
    Repaint(kHaircutEdit);
}

void CRepoReactions::OnMouseMove(CPoint point) {
    if (!kTooltipBrokers.Contains(Broker()) || !FaceCodeApplies()) return;
    CWnd* label = m_window.GetDlgItem(kDisposalLabel);
    if (!label) return;
    CRect rect;
    label->GetWindowRect(&rect);
    // The label's rectangle comes in screen coordinates while the point is in the window's client
    // coordinates, so it is converted before the hit test and before it is given to the tooltip.
    m_window.ScreenToClient(&rect);
    if (!rect.PtInRect(point)) return;
    if (CToolTipCtrl* tooltip = m_members.tooltip; tooltip && tooltip->m_hWnd) {
        tooltip->Activate(TRUE);
        tooltip->AddTool(&m_window, kDisposalTip, &rect, kDisposalTool);
    }
    ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
}

// Maps a row's take to the picker field it names; the values count as results only after the
// picker has closed with IDOK.
CString CRepoReactions::Result(const CDlgDfjyxx& picker, CpResult which) const {
    switch (which) {
        case CpResult::kSubjectCode:
            return picker.m_strPickSubjectCode;
        case CpResult::kName:
            return picker.m_strPickName;
        case CpResult::kType:
            return picker.m_strPickType;
        case CpResult::kDealer:
            return picker.m_strPickDealer;
    }
    return CString();
}

// Clears what an earlier lookup filled, then asks the picker about the typed code. A cancel leaves
// those members empty and cpLooked at 0, so the next loss of focus asks again.
void CRepoReactions::OnKillFocusCpTraderCode() {
    if (m_writing || !m_row.lookup.Admits(Broker(), Code())) return;
    Read();
    if (m_members.cpLooked && *m_members.cpLooked) return;
    // Clearing comes before the picker opens, so the details of the former counterparty cannot
    // remain beside a new code. Spare slots in the row are null and are skipped.
    for (CString* RepoMembers::*cleared : m_row.lookupClears)
        if (cleared) Set(m_members.*cleared, CString());
    Write();
    for (int id : m_row.clearedRepaints) Repaint(id);
    const CString typed = m_members.cpTraderCode ? *m_members.cpTraderCode : CString();
    if (typed.IsEmpty()) return;

    CDlgDfjyxx picker(&m_feature, &m_window);
    picker.m_strPickTrader = typed;
    picker.m_nColumns = kLookupColumns;
    if (picker.DoModal() == IDOK) {
        for (const CpTake& take : m_row.lookupTakes)
            if (take.member) Set(m_members.*take.member, Result(picker, take.from));
        // The picker may return another code than the one typed, and the edit then follows the
        // picker.
        if (picker.m_strPickTrader != typed) Set(m_members.cpTraderCode, picker.m_strPickTrader);
        // Set ahead of Write. The EN_CHANGE that Write can raise is ignored while m_writing holds,
        // so it does not reset the flag.
        if (m_members.cpLooked) *m_members.cpLooked = 1;
        Write();
        Repaint(m_row.cpTraderEdit);
        for (int id : m_row.takenRepaints) Repaint(id);
    }
    // Runs after a cancel too: the rows that enable the lookup clear the type code first, so a
    // cancel empties and disables the agreement number.
    ApplyAgreementNoRule(m_members.cpTypeCode ? *m_members.cpTypeCode : CString());
}

void CRepoReactions::OnChangeCpTraderCode() {
    if (m_writing) return;
    if (m_members.cpLooked) *m_members.cpLooked = 0;
}

// An admitted type only enables the edit and keeps its number. In the other case the member is
// emptied before Write, so that the edit shows the empty value when it is disabled.
void CRepoReactions::ApplyAgreementNoRule(const CString& typeCode, bool exact) {
    if (BeginsWithAgreementType(typeCode, exact)) {
        Enable(kAgreementNoEdit, TRUE);
        return;
    }
    Set(m_members.agreementNo, CString());
    Write();
    Repaint(kAgreementNoEdit);
    Enable(kAgreementNoEdit, FALSE);
}

// Starts from a clean counterparty, runs the picker for the chosen dealer and offers the traders
// it returns. The subject is cleared and written before the picker opens, so after a cancel it
// stays empty.
void CRepoReactions::PickCounterparty() {
    if (!m_row.pick.Admits(Broker(), Code())) return;
    CWnd* traderEdit = m_window.GetDlgItem(m_row.cpTraderEdit);
    CComboBox* traders = Combo(kCpTraderCombo);
    // A visible trader combo still holds the list of the previous dealer, so it is emptied;
    // pickShowsEdit decides whether the edit takes its place until a pick succeeds.
    if (traders && traders->IsWindowVisible()) {
        if (traderEdit) traderEdit->ShowWindow(m_row.pickShowsEdit ? SW_SHOW : SW_HIDE);
        traders->ShowWindow(m_row.pickShowsEdit ? SW_HIDE : SW_SHOW);
        traders->ResetContent();
    }
    Read();
    CComboBox* dealers = Combo(kCpDealerCombo);
    if (!dealers || dealers->GetCurSel() == CB_ERR) return;
    Set(m_members.cpSubjectCode, CString());
    Set(m_members.cpSubjectName, CString());
    Set(m_members.cpSubjectType, CString());
    Write();
    Repaint(kCpDealerCodeEdit);
    Repaint(kCpSubjectCodeEdit);

    CDlgDfjyxx picker(&m_feature, &m_window);
    if (!RunDealerPicker(picker, true)) return;
    Set(m_members.cpSubjectName, picker.m_strPickName);
    if (traderEdit) traderEdit->ShowWindow(SW_HIDE);
    if (traders) {
        traders->ShowWindow(SW_SHOW);
        // The picker returns the traders as one comma-separated text, which is split into combo
        // items.
        if (!picker.m_strPickTrader.IsEmpty()) FillComboWithCodes(*traders, picker.m_strPickTrader);
        traders->SetCurSel(0);
    }
    Write();
    for (int id : {kCpSubjectCodeEdit, kCpSubjectNameEdit, kCpSubjectTypeEdit, m_row.cpTraderEdit})
        Repaint(id);
}

// Stores the chosen dealer in the member before the picker opens, so it is kept even on a cancel.
// The picker is the caller's object, which lets the caller read the name and trader list after a
// true return.
bool CRepoReactions::RunDealerPicker(CDlgDfjyxx& picker, bool asDealer) {
    const CString dealer = ChosenText(kCpDealerCombo);
    Set(m_members.cpDealerCode, dealer);
    (asDealer ? picker.m_strPickDealer : picker.m_strPickTrader) = dealer;
    picker.m_nColumns = kDealerColumns;
    picker.m_bTraderList = 1;
    if (picker.DoModal() != IDOK) return false;
    Set(m_members.cpSubjectCode, picker.m_strPickSubjectCode);
    Set(m_members.cpSubjectType, picker.m_strPickType);
    return true;
}

void CRepoReactions::ListDealerTraders() {
    CDlgDfjyxx picker(&m_feature, &m_window);
    if (!RunDealerPicker(picker, false)) return;
    if (CComboBox* traders = Combo(kCpTraderCombo)) {
        if (!picker.m_strPickTrader.IsEmpty()) FillComboWithCodes(*traders, picker.m_strPickTrader);
        // No trader is preselected here, unlike in PickCounterparty, which selects the first; the
        // user's choice then arrives through OnSelChangeCpTrader.
        traders->SetCurSel(-1);
    }
    Write();
    for (int id : {m_row.cpTraderEdit, kCpSubjectCodeEdit, kCpSubjectTypeEdit, m_row.dealerRepaint})
        Repaint(id);
}

void CRepoReactions::OnSelChangeCpDealer() {
    if (m_writing) return;
    if (m_row.dealerAlwaysPicks) {
        PickCounterparty();
        // PickCounterparty returns on a cancel without a Write, although the dealer code has
        // already been stored; this Write brings it to the controls.
        Write();
    } else if (Broker() == kPickBroker) {
        PickCounterparty();
    } else {
        ListDealerTraders();
    }
}

void CRepoReactions::OnSelChangeCpTrader() {
    if (m_writing) return;
    Set(m_members.cpTraderCode, ChosenText(kCpTraderCombo));
    Write();
}

// The combo's item index is the key into each map. With item 1 chosen, each bound target gets the
// second code of its list; a missing map, a missing key or no selection empties the target.
void CRepoReactions::OnSelChangeTrader() {
    if (m_writing) return;
    CComboBox* combo = Combo(m_row.ownTraderCombo);
    const int chosen = combo ? combo->GetCurSel() : CB_ERR;
    for (int i = 0; i < m_row.ownTraderMaps && i < 3; ++i) {
        CString code;
        if (const std::map<int, CString>* map = m_members.traderMaps[i]) {
            const auto found = map->find(chosen);
            if (found != map->end()) code = found->second;
        }
        Set(m_members.traderMapTargets[i], code);
    }
    Write();
}

void CRepoReactions::QueryCounterpartyInfo() {
    CFeatureRequest request(kCounterpartyFunction);
    request.Text(kCounterpartyKindField, kCounterpartyKind).Channel(Code());
    SendOptions options;
    options.busy = m_row.counterpartyBusy;
    m_road.Send(request, m_row.counterpartyTag, options);
}

// The callback captures local variables by reference, which holds only because the call waits for
// it. The result turns TRUE on a good answer alone; an error answer or a wait without an answer
// leaves it FALSE.
BOOL CRepoReactions::FetchDictionary(HWND list, int kind) {
    CFeatureRequest request(kDictionaryFunction);
    request.Int(kDictionaryKindField, kind).Channel(Code());
    BOOL handed = FALSE;
    m_road.SendAndWait(request, kDictionaryWait, m_row.dictionaryTimeOut, [&](IKxJob& job) {
        if (job.GetErrorCode() != 0) {
            m_road.Show(job.GetErrorText(), kDictionaryError);
            return;
        }
        SetListDictionary(list, job);
        handed = TRUE;
    });
    return handed;
}

void CRepoReactions::ShowSupplementaryTerms() {
    IAddinPort* host = m_road.Host();
    if (!host || !m_row.termsFile) return;
    CString path;
    // The two parts are joined without a separator, so the document path has to end in one.
    path.Format("%s%s", host->GetDocPath(), m_row.termsFile);
    if (!FileExists(path)) return;
    CHostMainWindow mainWindow(host);
    if (!mainWindow.Get()) return;
    CDlgAgreementText dialog(mainWindow.Get());
    dialog.m_nMode = kTermsMode;
    dialog.m_rcWindow = kTermsRect;
    dialog.m_bCenter = TRUE;
    dialog.m_strTitle = GetResString(nullptr, kTermsTitle);
    dialog.m_strText = ReadDocumentText(host, path);
    // Only an OK sets the terms flag and opens the remark edit; closing the dialog any other way
    // leaves both as they were.
    if (dialog.DoModal() != IDOK) return;
    if (m_members.termsFlag) *m_members.termsFlag = 1;
    Write();
    Enable(kRemarkEdit, TRUE);
}

void CRepoReactions::OnClickTermsCheck() {
    // Read comes first because the flag must reflect the click before it decides whether the
    // remark edit is enabled.
    Read();
    Enable(kRemarkEdit, m_members.termsFlag && *m_members.termsFlag);
    Write();
    Repaint(kRemarkEdit);
}

// With the format "%.2f" and the range 0 to 100, "150" becomes "100.00" and an empty edit "0.00".
// SetWindowText raises EN_CHANGE in a single-line edit even if the number was in range, so a call
// from that edit's own change handler would re-enter it.
void ClampEditNumber(CWnd* edit, const char* format, double minimum, double maximum) {
    if (!edit) return;
    CString text;
    edit->GetWindowText(text);
    double value = std::atof(text);
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    text.Format(format, value);
    edit->SetWindowText(text);
}

// Fields are counted from 1 and the first empty one ends the loop: "A1,B2,,C3" gives A1 and B2
// only. A null list is read as empty and gives no parts.
std::vector<CString> SplitCodeList(const char* list) {
    std::vector<CString> parts;
    char part[kCodePartSize];
    for (int n = 1;; ++n) {
        GetFieldByChar(list ? list : "", part, sizeof part, n, ',');
        if (!part[0]) break;
        parts.emplace_back(part);
    }
    return parts;
}

// "A1,B2" becomes 0 to A1 and 1 to B2. The keys match combo items only while the combo keeps the
// order of the list, so it must not sort.
void FillCodeMap(std::map<int, CString>& map, const char* list) {
    map.clear();
    int key = 0;
    for (const CString& part : SplitCodeList(list)) map[key++] = part;
}

// Emptying the combo also drops its selection, so the caller sets one afterwards.
int FillComboWithCodes(CComboBox& combo, const char* list) {
    combo.ResetContent();
    const std::vector<CString> parts = SplitCodeList(list);
    for (const CString& part : parts) combo.AddString(part);
    return static_cast<int>(parts.size());
}

CString DictionaryListError(IKxJob& job) {
    CString text;
    text.Format("错误种类:%d 错误代码:%d 错误信息:%s", job.GetErrorCode(), job.GetErrorNumber(),
                job.GetErrorText());
    return text;
}

// Does nothing if the tooltip window already exists. The label itself is registered later, by
// OnMouseMove. The text colour is a COLORREF, ordered blue, green, red, so 0xC80000 is blue.
void CreateDisposalTooltip(CToolTipCtrl& tooltip, CWnd& window) {
    if (tooltip.m_hWnd || !tooltip.Create(&window, TTS_ALWAYSTIP)) return;
    tooltip.Activate(TRUE);
    tooltip.SetTipBkColor(0xFFFFFF);
    tooltip.SetTipTextColor(0xC80000);
    tooltip.SetDelayTime(TTDT_INITIAL, 100);
    tooltip.SetDelayTime(TTDT_AUTOPOP, 3000);
    tooltip.SetMaxTipWidth(1200);
}

void FillCounterpartyDealers(CComboBox& combo, IKxJob& answer) {
    combo.ResetContent();
    // Rows are read from the first one, even if the answer has been walked through before.
    answer.Rewind();
    while (answer.NextRow()) combo.AddString(ReadField(answer, 1042, 128));
    combo.SetCurSel(-1);
    combo.SetDroppedWidth(160);
}

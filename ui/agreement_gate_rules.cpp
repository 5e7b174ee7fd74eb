// The gate's rules that put a notice or an agreement in front of a feature and record the
// user's consent with the back end before it opens: broker 40's customer notice of agreed
// repurchase (rule I), broker 12's initial-trade agreement (rule K) and broker 47's customer
// agreement of the special repurchase features (rule L). Each asks the back end synchronously
// and shows its dialog over the host's main window (without one the rule refuses without a
// word); only IDOK consents.
#include <cstring>
#include <initializer_list>

#include "base/strings/fields.h"
#include "core/document_text.h"
#include "core/feature_gate.h"
#include "core/plan_permission_handover.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "ui/dlg_agreement_text.h"
#include "ui/dlg_contract_confirm.h"
#include "ui/host_main_window.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kAgreementSignedText = 1;         // "签署协议成功"
constexpr UINT kNoticeCaption = 10000;           // "提示"
constexpr UINT kInformationCaption = 30159;      // "提示信息"
constexpr UINT kInitialTradeTitle = 30192;       // "初始交易协议书"
constexpr UINT kTimedOutText = 30358;            // "通讯超时"
constexpr UINT kCustomerNoticeTitle = 30449;     // "客户须知"
constexpr UINT kCustomerAgreementTitle = 30451;  // "客户协议"

constexpr UINT kErrorIcon = MB_ICONHAND;
constexpr UINT kInformationIcon = MB_ICONINFORMATION;
constexpr UINT kOkCancelInformation = MB_OKCANCEL | MB_ICONINFORMATION;

constexpr int kMessageField = 149;
constexpr int kAgreementField = 252;

// Dialog modes and the window-style change of the agreement text.
constexpr int kNoticeMode = 0;
constexpr int kInitialTradeMode = 11;
constexpr int kCustomerAgreementMode = 7;
constexpr int kRemoveStyle = 0;

const char* ResText(UINT id) {
    return GetResString(nullptr, id);
}

bool SameCodeExactly(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool AnyOf(const char* code, std::initializer_list<const char*> codes,
           bool (*same)(const char*, const char*)) {
    for (const char* listed : codes)
        if (same(code, listed)) return true;
    return false;
}

int ShowBox(const GateCall& call, const char* text, UINT caption, UINT flags, HWND owner,
            const char* captions = nullptr) {
    return call.gui ? call.gui->MessageBox(text, ResText(caption), flags, owner, captions) : 0;
}

// How a rule tells that its request brought no answer.
struct FailureBoxes {
    UINT timedOutText;  // a string id, or 0 for the rule's literal text
    UINT caption;
    UINT flags;
    bool ownedByParent;
};

constexpr FailureBoxes kNoticeFailure = {kTimedOutText, kInformationCaption, kInformationIcon,
                                         true};
constexpr FailureBoxes kAgreementFailure = {0, kNoticeCaption, kErrorIcon, false};

// True when the back end answered, with or without a row; otherwise says why not, where there
// is something to say, and the rule refuses.
bool Answered(const GateCall& call, const CGateRequest& request, const FailureBoxes& boxes) {
    const char* text = nullptr;
    switch (request.Reply()) {
        case GateReply::kRow:
        case GateReply::kNoRow:
            return true;
        case GateReply::kNoJob:
            return false;
        case GateReply::kTimedOut:
            text = boxes.timedOutText ? ResText(boxes.timedOutText) : "通讯超时！";
            break;
        case GateReply::kFailed:
            text = request.ErrorText();
            break;
    }
    ShowBox(call, text, boxes.caption, boxes.flags, boxes.ownedByParent ? call.parent : nullptr);
    return false;
}

// The answer's first row, or nothing to go on: the rules that need it refuse.
bool AnsweredWithRow(const GateCall& call, const CGateRequest& request) {
    return Answered(call, request, kAgreementFailure) && request.Reply() == GateReply::kRow;
}

// --- Rule L's steps ---

// The special repurchase features: the agreement's variant and the request's selector.
struct SpecialRepoFeature {
    const char* code;
    int variant;
    const char* selector;  // field 234
};

constexpr SpecialRepoFeature kSpecialRepoFeatures[] = {
    {"LC_TSHGZZJH", 1, "0"},
    {"LC_TSHGYZT", 2, "1"},
};

// The permission is not open: the user may open it now, in the plan window's place.
GateVerdict OfferPermissionOpening(const GateCall& call, const char* message) {
    if (ShowBox(call, message, kNoticeCaption, kOkCancelInformation, nullptr, "现在开通,") != 1)
        return GateVerdict::kRefuse;
    WritePlanPermissionHandover(call.host);
    return GateVerdict::kOpen;
}

// The agreement to sign: its page (the third "@" part) over the whole screen, or its text.
GateVerdict ShowCustomerAgreement(const GateCall& call, const CString& agreement, int variant) {
    const CHostMainWindow parent(call.host);
    if (!parent.Get()) return GateVerdict::kRefuse;
    char page[512];
    GetFieldByChar(agreement, page, sizeof page, 3, '@');
    INT_PTR result = IDCANCEL;
    if (page[0]) {
        CDlgContractConfirm contract(call.addin, parent.Get());
        contract.m_strUrl = page;
        contract.m_rcWindow =
            RECT{0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN)};
        contract.m_nMode = kCustomerAgreementMode;
        contract.m_nSubType = variant;
        contract.m_strTitle = ResText(kCustomerAgreementTitle);
        result = contract.DoModal();
    } else {
        CDlgAgreementText text(parent.Get());
        text.m_strText = agreement;
        text.m_rcWindow = parent.ClientOnScreen();
        text.m_nMode = kCustomerAgreementMode;
        text.m_nSubType = variant;
        text.m_strTitle = "客户协议";
        result = text.DoModal();
    }
    return result == IDOK ? GateVerdict::kOpen : GateVerdict::kRefuse;
}

}  // namespace

// Broker 40: the customer notice of agreed repurchase, then the user's reading is recorded.
GateVerdict GateRuleI(const GateCall& call) {
    if (call.broker != 40 ||
        !AnyOf(call.code, {"YDGH_CSJY", "YDGH_LYJY", "YDGH_TQGH"}, SameCodeIgnoringCase))
        return GateVerdict::kPass;
    char page[512];
    char item[64];
    GetFieldByChar(g_Settings.YDGHKHXZ, page, sizeof page, 1, ',');
    GetFieldByChar(g_Settings.YDGHKHXZ, item, sizeof item, 2, ',');
    {
        const CHostMainWindow parent(call.host);
        if (!parent.Get()) return GateVerdict::kRefuse;
        CDlgContractConfirm notice(call.addin, parent.Get());
        notice.m_strUrl = page;
        notice.m_rcWindow = parent.ClientOnScreen();
        notice.m_nMode = kNoticeMode;
        notice.m_strTitle = ResText(kCustomerNoticeTitle);
        if (notice.DoModal() != IDOK) return GateVerdict::kRefuse;
    }
    CString subject;
    subject.Format("%s;%s", call.code, item);
    const CGateRequest request(call.host, 140, {{113, "20"}, {1227, subject}});
    if (!Answered(call, request, kNoticeFailure)) return GateVerdict::kRefuse;
    if (request.Reply() == GateReply::kNoRow || request.Code(32) != 1) return GateVerdict::kPass;
    ShowBox(call, request.Field(kMessageField, 32), kInformationCaption, kInformationIcon,
            call.parent);
    return GateVerdict::kRefuse;
}

// Broker 12: the initial-trade agreement of agreed repurchase, signed once.
GateVerdict GateRuleK(const GateCall& call) {
    if (call.broker != 12 ||
        !AnyOf(call.code, {"YDGH_CSJY", "YDGH_LYJY", "YDGH_TQGH", "YDGH_YQSQ", "YDGH_CD"},
               SameCodeExactly))
        return GateVerdict::kPass;
    {
        const CGateRequest signedQuery(call.host, 2098, {{113, "0"}});
        if (!AnsweredWithRow(call, signedQuery)) return GateVerdict::kRefuse;
        if (signedQuery.Code(200) == 0) return GateVerdict::kPass;
    }
    CString path;
    path.Format("%sT0002\\csjyxys.txt", call.host->GetHomePath());
    if (!FileExists(path)) {
        ShowBox(call, "约定回购初始交易约定书不存在！", kNoticeCaption, kErrorIcon, nullptr);
        return GateVerdict::kRefuse;
    }
    {
        const CHostMainWindow parent(call.host);
        if (!parent.Get()) return GateVerdict::kRefuse;
        CDlgAgreementText agreement(parent.Get());
        agreement.m_strText = ReadDocumentText(call.host, path);
        agreement.m_rcWindow = parent.ClientOnScreen();
        agreement.m_nMode = kInitialTradeMode;
        agreement.m_strTitle = ResText(kInitialTradeTitle);
        // No close box: the agreement is accepted or refused with its buttons.
        agreement.m_nStyleOp = kRemoveStyle;
        agreement.m_dwStyleBits = WS_SYSMENU;
        if (agreement.DoModal() != IDOK) return GateVerdict::kRefuse;
    }
    const CGateRequest signature(call.host, 170, {{113, "5"}, {1284, "l"}});
    if (!AnsweredWithRow(call, signature)) return GateVerdict::kRefuse;
    const CString message = signature.Field(kMessageField, 200);
    ShowBox(call, message.IsEmpty() ? ResText(kAgreementSignedText) : message.GetString(),
            kNoticeCaption, kInformationIcon, nullptr);
    return GateVerdict::kOpen;
}

// Broker 47: the special repurchase features need their permission and the customer agreement.
GateVerdict GateRuleL(const GateCall& call) {
    if (call.broker != 47) return GateVerdict::kPass;
    const SpecialRepoFeature* feature = nullptr;
    for (const SpecialRepoFeature& f : kSpecialRepoFeatures)
        if (SameCodeIgnoringCase(call.code, f.code)) feature = &f;
    if (!feature) return GateVerdict::kPass;
    const CGateRequest request(call.host, 1832, {{234, feature->selector}});
    if (!AnsweredWithRow(call, request)) return GateVerdict::kRefuse;
    switch (request.Code(200)) {
        case 1:
            return OfferPermissionOpening(call, request.Field(kMessageField, 4000));
        case 2:
            return ShowCustomerAgreement(call, request.Field(kAgreementField, 4096),
                                         feature->variant);
        default:
            return GateVerdict::kOpen;
    }
}

/*
 * Decides whether a feature window may open, and supplies the tools the rules decide with. Opening
 * an entry packs the call's context once and runs it through a fixed list of rules until one gives
 * a final verdict. The shared blocks read flags from host profiles, show notices, test the time of
 * day and send a request to the back end and wait for it. The profile readers fill in defaults
 * first, so a rule has usable values even when nothing could be read.
 */
#include "core/feature_gate.h"

#include <strings.h>

#include <cstdlib>

#include "base/strings/fields.h"
#include "core/addin_object.h"
#include "core/host_services.h"
#include "core/job_fields.h"
#include "core/opened_profile.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kNoticeCaption = 10000;  // "提示"
constexpr UINT kInformationOk = 0x40;
constexpr int kWindowFieldSize = 32;
constexpr DWORD kRequestWaitMs = 10000;
constexpr int kAnswerCodeField = 1223;

// Rules I, K and L are reached only when defined; until then their slots pass.
GateVerdict ApplyOptional(GateRule rule, const GateCall& call) {
    return rule ? rule(call) : GateVerdict::kPass;
}

struct DayWindows {
    int value[8];  // h1, m1, h2, m2, h3, m3, h4, m4
};

// "9,30,11,30,13,0,15,0" fills value[0] to value[3] with 9:30 to 11:30 and value[4] to value[7]
// with 13:00 to 15:00. Field numbers count from 1, hence i + 1.
DayWindows ParseDayWindows(const char* text) {
    DayWindows windows{};
    for (int i = 0; i < 8; ++i) {
        char field[kWindowFieldSize];
        GetFieldByChar(text ? text : "", field, sizeof field, i + 1, ',');
        windows.value[i] = std::atoi(field);
    }
    return windows;
}

int SecondOfDay(int hour, int minute, int second = 0) {
    return hour * 3600 + minute * 60 + second;
}

bool AtOrAfter(int hour, int minute, int h, int m) {
    // The hour decides first and minutes count only in the same hour: 10:05 is after 9:30 although
    // 5 is less than 30.
    return hour > h || (hour == h && minute >= m);
}

bool AtOrBefore(int hour, int minute, int h, int m) {
    return hour < h || (hour == h && minute <= m);
}

}  // namespace

BOOL CAddinObject::BeforeCreateFeature(IFeatureEntry* entry, HWND parent, IFeature*, IFeature**,
                                       int*) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Only window entries are gated; objects and groups pass at once.
    if (!entry || entry->GetKind() != kFeatureWindow) return TRUE;
    const char* code = entry->GetCode();
    const GateCall call{this,   m_services.m_pHost, m_services.m_pGui,
                        parent, code ? code : "",   g_nQSID};
    // The order matters: a refusal or an immediate opening ends the loop, and the rules after it
    // are not asked.
    const GateRule rules[] = {GateRuleA, GateRuleB, GateRuleC, GateRuleD, GateRuleE, GateRuleF,
                              GateRuleG, GateRuleH, GateRuleI, GateRuleJ, GateRuleK, GateRuleL};
    for (GateRule rule : rules) {
        switch (ApplyOptional(rule, call)) {
            case GateVerdict::kPass:
                // Leaves only the switch, so the loop goes on to the next rule.
                break;
            case GateVerdict::kRefuse:
                return FALSE;
            case GateVerdict::kOpen:
                return TRUE;
        }
    }
    return TRUE;
}

bool SameCodeIgnoringCase(const char* a, const char* b) {
    return strcasecmp(a ? a : "", b ? b : "") == 0;
}

void ReadProfileFlags(IXMLProfile* profile, const char* node,
                      std::initializer_list<FlagAttribute> attributes) {
    for (const FlagAttribute& attribute : attributes) *attribute.value = attribute.defaultValue;
    if (!profile) return;
    COpenedProfile opened(profile);
    const CPXSection record = opened.Root().GetChild(node, kReadSection);
    for (const FlagAttribute& attribute : attributes) {
        // The profile reads into a LONG while the caller's target is an int, so the value goes
        // through a local.
        LONG value = attribute.defaultValue;
        record.ReadLong(attribute.name, &value, attribute.defaultValue);
        *attribute.value = value;
    }
}

RecordAccess ReadUserFlags(IAddinPort* host, const char* record,
                           std::initializer_list<FlagAttribute> attributes) {
    // Set before the early returns, so the caller's variables are valid for each RecordAccess
    // result.
    for (const FlagAttribute& attribute : attributes) *attribute.value = attribute.defaultValue;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    if (!client) return RecordAccess::kNoClient;
    CKxUserPtr user(ReferencedUser(client));
    if (!user) return RecordAccess::kNoUser;
    CString node;
    // Account "123" and record "risk" give the node "123_risk".
    node.Format("%s_%s", user->GetAccount(), record);
    // host cannot be null here, because a null host gives no client and has already returned.
    ReadProfileFlags(host->GetUserProfile(), node, attributes);
    return RecordAccess::kRead;
}

void ShowGateNotice(const GateCall& call, const char* text, HWND owner) {
    if (call.gui)
        call.gui->MessageBox(text, GetResString(nullptr, kNoticeCaption), kInformationOk, owner,
                             nullptr);
}

GateVerdict RedirectToAssessment(const GateCall& call, const char* text, HWND owner,
                                 const char* target) {
    ShowGateNotice(call, text, owner);
    // The redirect happens only after the message box is closed. The refusal then keeps the entry
    // first asked for from opening too.
    if (call.host) call.host->OpenFeature(target, 1);
    return GateVerdict::kRefuse;
}

bool InsideWindowsBySeconds(IAddinPort* host, const char* windows) {
    const DayWindows w = ParseDayWindows(windows);
    SYSTEMTIME local;
    GetLocalTime(&local);
    int now = SecondOfDay(local.wHour, local.wMinute, local.wSecond);
    CKxUserPtr user(host ? host->GetCurrentUser() : nullptr);
    // The offset is added to a count of seconds, so it is in seconds as well.
    if (user) now += user->GetTimeOffset();
    const int t1 = SecondOfDay(w.value[0], w.value[1]), t2 = SecondOfDay(w.value[2], w.value[3]);
    const int t3 = SecondOfDay(w.value[4], w.value[5]), t4 = SecondOfDay(w.value[6], w.value[7]);
    // 9:30 to 11:30 is 34200 to 41400: 34200 itself is outside and 34201 inside. A window left out
    // is 0 to 0 and never matches.
    return (t1 < now && now < t2) || (t3 < now && now < t4);
}

bool InsideWindowsByMinutes(const char* windows) {
    const DayWindows w = ParseDayWindows(windows);
    SYSTEMTIME local;
    GetLocalTime(&local);
    const int hour = local.wHour, minute = local.wMinute;
    // from is the index of a window's first field, 0 or 4. Seconds are ignored, so a window ending
    // at 11:30 still holds at 11:30:59.
    const auto inside = [&](int from) {
        return AtOrAfter(hour, minute, w.value[from], w.value[from + 1]) &&
               AtOrBefore(hour, minute, w.value[from + 2], w.value[from + 3]);
    };
    return inside(0) || inside(4);
}

// Members are initialised in the order the class declares them, so client and job must stay
// declared before m_reply, whose initialiser sends the request through m_job.
CGateRequest::CGateRequest(IAddinPort* host, int function, std::initializer_list<GateField> fields)
    : m_client(host ? host->GetClient() : nullptr),
      m_job(m_client ? m_client->CreateJob(0, 0) : nullptr),
      m_reply(send(function, fields)) {}

GateReply CGateRequest::send(int function, std::initializer_list<GateField> fields) {
    if (!m_job) return GateReply::kNoJob;
    m_job->Reset(0);
    m_job->SetFunction(function);
    for (const GateField& field : fields) m_job->SetField(field.id, field.text, 0);
    m_job->Send(nullptr, 0, 0, 0);
    // Blocks the calling thread until the answer comes or the wait ends; a non-zero result counts
    // as a timeout. The error code is read only after a completed wait.
    if (m_job->Wait(kRequestWaitMs, 1) != 0) return GateReply::kTimedOut;
    if (m_job->GetErrorCode() != 0) return GateReply::kFailed;
    m_job->Rewind();
    // NextRow steps onto the first row, which Field relies on later.
    return m_job->NextRow() ? GateReply::kRow : GateReply::kNoRow;
}

const char* CGateRequest::ErrorText() const {
    const char* text = m_job ? m_job->GetErrorText() : nullptr;
    return text ? text : "";
}

CString CGateRequest::Field(int id, int size) const {
    return m_reply == GateReply::kRow ? ReadField(*m_job, id, size) : CString();
}

// Without a row the text is empty and the result 0, so check Reply() to tell that from an answer
// code of 0.
int CGateRequest::Code(int size) const {
    return std::atoi(Field(kAnswerCodeField, size));
}

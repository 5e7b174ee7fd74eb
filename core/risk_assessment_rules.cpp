// The gate's rules that send a user whose risk assessment is missing or expired to the
// broker's assessment instead of the feature opened, and the back end's appropriateness check.
// Where the check or a record cannot be had the feature opens, as the brokers' back ends
// expect: only a missing client refuses.
#include <shellapi.h>

#include <cstring>
#include <string>

#include "base/url/web_address.h"
#include "core/feature_gate.h"
#include "core/host_services.h"
#include "core/sdx_function.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

// The user-interface layer's check (appropriateness_check.h), reached only when linked.
int CheckAppropriateness(IKxGUIUtility* gui, CAddinObject* addin, IAddinPort* host, HWND owner,
                         const char* productCode, const char* text393, const char* text130,
                         int accountType, const char* holderCode, const char* command,
                         const char* channel, int brokerId, CString& context, const char* text1227)
    __attribute__((weak));

namespace {

constexpr UINT kNoticeCaption = 10000;  // "提示"
constexpr UINT kOkCancelInformation = 0x41;

// Assessment flags: never assessed, assessment expired.
constexpr int kNotAssessed = 0;
constexpr int kExpired = 3;

bool NeedsAssessment(int flag) {
    return flag == kNotAssessed || flag == kExpired;
}

// A rule's verdict for a record that could not be read: no client refuses, no user passes.
GateVerdict Unread(RecordAccess access) {
    return access == RecordAccess::kNoClient ? GateVerdict::kRefuse : GateVerdict::kPass;
}

// The stock-pledge assessment of rules H and J: its flag while the record is in force, else
// none (-1).
RecordAccess ReadStockPledgeFlag(IAddinPort* host, int& flag) {
    int inForce = 0;
    const RecordAccess access =
        ReadUserFlags(host, "GPCPCheckRiskFlag",
                      {{"HaveGPCPCheckRiskFlag", 0, &inForce}, {"GPCheckRiskFlag", 0, &flag}});
    if (!inForce) flag = -1;
    return access;
}

}  // namespace

// The account's appropriateness for the feature, when the broker lists the feature for it.
GateVerdict GateRuleA(const GateCall& call) {
    const int function = GetSdxFunctionId(call.host, call.code);
    if (function == 0 || function == 2 || !CheckAppropriateness) return GateVerdict::kPass;
    CString channel;
    channel.Format("PC.%s", call.code);
    CString context;
    const int result = CheckAppropriateness(
        call.gui, call.addin, call.host, call.host ? call.host->GetMainHwnd() : nullptr, "", "", "",
        -1, "", "SDX.CHECK_RISK_ACCOUNT,", channel, call.broker, context, "");
    return result == 1 || result == 3 ? GateVerdict::kRefuse : GateVerdict::kPass;
}

// The broker's own assessment feature, for users not newly assessed.
GateVerdict GateRuleB(const GateCall& call) {
    const char* target = g_Settings.FXCPID;
    if (!g_Settings.LIMITCP || !target[0] || SameCodeIgnoringCase(call.code, target))
        return GateVerdict::kPass;
    int flag = -1, assessed = 0;
    const RecordAccess access =
        ReadUserFlags(call.host, "NewCPCheckRiskFlag",
                      {{"NewCPCheckRiskFlag", -1, &flag}, {"HaveNewCP", 0, &assessed}});
    if (access != RecordAccess::kRead) return Unread(access);
    if (assessed || !NeedsAssessment(flag)) return GateVerdict::kPass;
    const char* text =
        call.broker == 53
            ? "请您完成风险承受能力评估并重新登陆，否则无法进行交易委托等其他业务操作！"
            : "请您完成风险承受能力评估，否则无法进行交易委托等其它业务操作！";
    return RedirectToAssessment(call, text, nullptr, target);
}

// Broker 40: never assessed or expired users at once, when switched on, else outside the
// trading windows.
GateVerdict GateRuleC(const GateCall& call) {
    constexpr const char* kTarget = "CYBCP";
    if (call.broker != 40 || SameCodeIgnoringCase(call.code, kTarget)) return GateVerdict::kPass;
    int flag = -1, assessed = 0;
    const RecordAccess access =
        ReadUserFlags(call.host, "JJCPCheckRiskFlag",
                      {{"JJCPCheckRiskFlag", -1, &flag}, {"HaveJJCP", 0, &assessed}});
    if (access != RecordAccess::kRead) return Unread(access);
    const auto redirect = [&] {
        return RedirectToAssessment(call, "您还未完成适当性测评，请先进行测评！", call.parent,
                                    kTarget);
    };
    const bool never = flag == kNotAssessed && g_Settings.WCPQZCP;
    const bool expired = flag == kExpired && g_Settings.YGQQZCP;
    if (!assessed && (never || expired)) return redirect();
    if (!g_Settings.QZTZTIME[0] || InsideWindowsBySeconds(call.host, g_Settings.QZTZTIME))
        return GateVerdict::kPass;
    return !assessed && NeedsAssessment(flag) ? redirect() : GateVerdict::kPass;
}

// Broker 49: users the back end marked for a mandatory assessment.
GateVerdict GateRuleD(const GateCall& call) {
    constexpr const char* kTarget = "CP_TZFXCPEX";
    if (call.broker != 49) return GateVerdict::kPass;
    int forced = 0;
    const RecordAccess access =
        ReadUserFlags(call.host, "MandatoryCPFlag", {{"ForceWCP", 0, &forced}});
    if (access != RecordAccess::kRead) return Unread(access);
    if (!forced || SameCodeIgnoringCase(call.code, kTarget)) return GateVerdict::kPass;
    return RedirectToAssessment(call, "请您完成风险测评，否则无法进行交易委托等其它业务操作！",
                                call.parent, kTarget);
}

// Broker 22: the Shenzhen repurchase's entrustment setting is opened in the online business
// hall only. Its address goes to a browser only when it is a web address.
GateVerdict GateRuleE(const GateCall& call) {
    if (call.broker != 22 || !SameCodeIgnoringCase(call.code, "SZBJHG_ZZSET"))
        return GateVerdict::kPass;
    std::string text =
        "尊敬的客户您好，根据《证券期货投资者适当性管理办法》，为了进一步保护投资者利益，\r\n"
        "揭示产品风险，请您至网上营业厅（";
    text += g_Settings.WSYYTHOST;
    text += "）进行权限开通。";
    const int answer =
        call.gui ? call.gui->ConfirmBox(text.c_str(), GetResString(nullptr, kNoticeCaption),
                                        kOkCancelInformation, call.parent, 1, nullptr)
                 : 0;
    const char* address = g_Settings.WSYYTURL;
    if (answer == 1 && call.host && IsWebAddress(address)) {
        if (call.host->GetBrowserMode() == 0)
            call.host->OpenUrl(address);
        else
            ShellExecuteA(call.parent, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    }
    return GateVerdict::kRefuse;
}

// Broker 25: expired assessments inside the trading windows.
GateVerdict GateRuleF(const GateCall& call) {
    constexpr const char* kTarget = "fund.JJCP";
    if (call.broker != 25 || !g_Settings.KTQZTZ) return GateVerdict::kPass;
    int flag = -1;
    const RecordAccess access =
        ReadUserFlags(call.host, "JJCPCheckRiskFlag", {{"JJCPCheckRiskFlag", -1, &flag}});
    if (access != RecordAccess::kRead) return Unread(access);
    if (flag != kExpired || !InsideWindowsBySeconds(call.host, g_Settings.QZTZTIME) ||
        SameCodeIgnoringCase(call.code, kTarget))
        return GateVerdict::kPass;
    return RedirectToAssessment(call, "您的风险评估已过期，请完成测评后才能操作其他功能。",
                                call.parent, kTarget);
}

// Broker 47: clients not assessed, outside the trading periods.
GateVerdict GateRuleG(const GateCall& call) {
    constexpr const char* kTarget = "fund.JJCP";
    if (call.broker != 47) return GateVerdict::kPass;
    const bool inside = InsideWindowsByMinutes(g_Settings.TIMEPERIOD);
    CKxClientPtr client(call.host ? call.host->GetClient() : nullptr);
    if (!client) return GateVerdict::kRefuse;
    CString node;
    node.Format("%s_JJCP", client->GetClientId());
    int assessed = 1;
    ReadProfileFlags(call.host->GetClientProfile(), node, {{"bCP", 1, &assessed}});
    if (inside || assessed || SameCodeIgnoringCase(call.code, kTarget)) return GateVerdict::kPass;
    return RedirectToAssessment(call, "您未完成风险等级测评，请完成测评后才能操作其他功能。",
                                call.parent, kTarget);
}

// Broker 18: the stock-pledge assessment service, without a word.
GateVerdict GateRuleH(const GateCall& call) {
    constexpr const char* kTarget = "service.service42";
    if (call.broker != 18 || SameCodeIgnoringCase(call.code, kTarget) || !g_Settings.QHZQWSJYQZCP)
        return GateVerdict::kPass;
    int flag = -1;
    const RecordAccess access = ReadStockPledgeFlag(call.host, flag);
    if (access != RecordAccess::kRead) return Unread(access);
    if (!NeedsAssessment(flag)) return GateVerdict::kPass;
    if (call.host) call.host->OpenFeature(kTarget, 1);
    return GateVerdict::kRefuse;
}

// Broker 122: opening the stock-pledge permission asks for the assessment first.
GateVerdict GateRuleJ(const GateCall& call) {
    if (call.broker != 122 || std::strcmp(call.code, "GPZYHG_KTQX") != 0) return GateVerdict::kPass;
    int flag = -1;
    const RecordAccess access = ReadStockPledgeFlag(call.host, flag);
    if (access != RecordAccess::kRead) return Unread(access);
    const char* text = nullptr;
    if (flag == kNotAssessed)
        text = g_Settings.GPCPTipInfo[0] ? g_Settings.GPCPTipInfo
                                         : "尊敬的客户您好，为了能够根据您自身的风险承受能力给您"
                                           "提供合适的产品和服务，请您及时填写风险测评问卷。你确定"
                                           "要立即测评?";
    else if (flag == kExpired)
        text = g_Settings.GPCPTipInfoExpired[0]
                   ? g_Settings.GPCPTipInfoExpired
                   : "尊敬的客户您好，您的风险测评已过期,请重新进行测评。你确定要立即测评?";
    if (!text) return GateVerdict::kPass;
    ShowGateNotice(call, text, call.parent);
    return GateVerdict::kRefuse;
}

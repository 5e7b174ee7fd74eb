/*
 * Turns broker switches, login values and account rights into show, hide and open calls on the
 * host. The loader fills one VisibilityInputs and passes it to the four Apply functions in order;
 * they return nothing and leave their result in the host. Several of them address the same code,
 * so the order of calls matters. Beside the inputs, the rules read the global broker number, the
 * settings and the login profile.
 */
#include "core/feature_visibility.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/strings/fields.h"
#include "core/addin_object.h"
#include "core/feature_table.h"
#include "core/host_services.h"
#include "core/opened_profile.h"
#include "core/settings.h"
#include "core/account_flag.h"

namespace {

constexpr char kPassphraseFeature[] = "RZKLGL";
constexpr int kShenzhenBroker = 77;
constexpr int kLoginValueBroker = 39;  // the broker whose login value 281 restricts the rules
constexpr int kFixedSetBroker = 4;
constexpr int kSubAccountBroker = 32;

struct SwitchedFeature {
    const char* code;
    int FeatureSwitches::*value;
};

// Pairs a code with the member holding its switch. The pairing is not one to one: LC_YYZZCXEX has
// no switch of its own and follows LC_YYZZCX.
constexpr SwitchedFeature kRepurchaseOperations[] = {
    {"LC_BUY", &FeatureSwitches::LC_BUY},         {"LC_CD", &FeatureSwitches::LC_CD},
    {"LC_WTCD", &FeatureSwitches::LC_WTCD},       {"LC_YYCD", &FeatureSwitches::LC_YYCD},
    {"LC_XYZZ", &FeatureSwitches::LC_XYZZ},       {"LC_YYZZCX", &FeatureSwitches::LC_YYZZCX},
    {"LC_YYZZCXEX", &FeatureSwitches::LC_YYZZCX}, {"LC_XYCD", &FeatureSwitches::LC_XYCD},
    {"LC_XYZZEX", &FeatureSwitches::LC_XYZZEX},   {"LC_XYZZZJBG", &FeatureSwitches::LC_XYZZZJBG},
    {"LC_XZZZYY", &FeatureSwitches::LC_XZZZYY},   {"LC_XZZZYYCX", &FeatureSwitches::LC_XZZZYYCX},
};

constexpr const char* kShenzhenFeatures[] = {
    "LC_WTBUY_SZ",  "LC_TQGH_SZ",   "LC_ZZXZ_SZ",    "LC_ZZXZSND_SZ",
    "LC_XGBLED_SZ", "LC_TQGHYY_SZ", "LC_WTCX_SZ",    "LC_DETQGHYYCX_SZ",
    "LC_WDQCX_SZ",  "LC_LSCPCX_SZ", "LC_WDQCX_SZEx",
};

constexpr SwitchedFeature kAgreedRepurchaseQueries[] = {
    {"YDGH_DQHYCX", &FeatureSwitches::YDGH_DQHYCX},
    {"YDGH_BDZQCX", &FeatureSwitches::YDGH_BDZQCX},
};

// A query is shown when the broker lists its back-end function, always, or by its switch.
enum class QueryCondition { kListed, kAlways, kSwitch };

struct QueryFeature {
    const char* code;
    QueryCondition condition;
};

constexpr QueryFeature kQueryFeatures[] = {
    {"LC_WTCX", QueryCondition::kListed},        {"LC_CJCX", QueryCondition::kListed},
    {"LC_LSWTCX", QueryCondition::kListed},      {"LC_LSCJCX", QueryCondition::kListed},
    {"LC_WDQCX", QueryCondition::kListed},       {"LC_YYCXXXCX", QueryCondition::kListed},
    {"LC_ZDZQHYCX", QueryCondition::kListed},    {"LC_DYZYWCX", QueryCondition::kListed},
    {"LC_DRDQCX", QueryCondition::kAlways},      {"LC_LSDQCX", QueryCondition::kAlways},
    {"LC_XYZZ", QueryCondition::kSwitch},        {"LC_HZHGXYBGCX", QueryCondition::kListed},
    {"LC_GPZYHG_QYCX", QueryCondition::kListed},
};

constexpr const char* kFixedSetFeatures[] = {
    "LC_BUY", "LC_CD", "LC_WTCD", "LC_WTCX", "LC_CJCX", "LC_LSWTCX", "LC_LSCJCX", "LC_WDQCX",
};

void Show(IAddinPort& host, const char* code, bool show) {
    host.ShowFeature(code, show ? TRUE : FALSE, 0);
}

// The restriction text's '6' and broker 39's login value close the trading and query features.
bool TradingAllowed(const VisibilityInputs& in) {
    // Example: with broker 39 and login value 281 equal to 1 the result is false; with 0 it
    // depends on the '6' alone.
    return !in.bRestricted6 && !(g_nQSID == kLoginValueBroker && in.nLoginValue281 != 0);
}

bool QueryWanted(const QueryFeature& feature, const VisibilityInputs& in) {
    switch (feature.condition) {
        case QueryCondition::kListed:
            return in.HasQueryFlag(feature.code);
        case QueryCondition::kAlways:
            return true;
        case QueryCondition::kSwitch:
            // Reads LC_XYZZ whatever the feature's code is, so a second kSwitch row would need its
            // own member here. LC_XYZZ is also a switched operation, and both passes reach the
            // same answer for it.
            return in.switches.LC_XYZZ != 0;
    }
    // Reached only by a value outside the enumeration, which hides the feature.
    return false;
}

bool IsGroupCode(const char* code) {
    // Looks at the code and not at the row's kind: group.LC is exempt from the list, while HD,
    // also a group row, is not.
    return strncasecmp(code, "group", 5) == 0;
}

// Only hides; a listed code is left as earlier rules set it. Nothing happens unless login value
// 1243 is nonzero, the broker is 32 and the list has text, so an empty list does not hide
// everything.
void HideUnlistedFeatures(IAddinPort& host) {
    const char* listed = g_Settings.DefShowFeature;
    if (g_nLoginValue1243 == 0 || g_nQSID != kSubAccountBroker || !*listed) return;
    for (const FeatureTableRow& row : FeatureTable()) {
        if (IsGroupCode(row.code)) continue;
        // A plain text search: a code inside a longer listed code counts as listed.
        if (!std::strstr(listed, row.code)) Show(host, row.code, false);
    }
}

// Set when the sub-account's entry under "SubUIDs" has F253 = 1.
bool IsSubAccount(CXmlDocument& login, const char* id) {
    // The lookup goes from root to SubUIDs to the SubUID whose UID equals id. A missing step
    // yields null, skips the later ones and ends in false.
    const HXMLNODE root = login.GetRootElement();
    const HXMLNODE subAccounts = root ? login.FindChild(root, "SubUIDs") : nullptr;
    const HXMLNODE entry =
        subAccounts ? login.FindChildByAttr(subAccounts, "SubUID", "UID", id) : nullptr;
    const char* flag = entry ? login.GetAttribValue(entry, "F253") : nullptr;
    return flag && std::atoi(flag) == 1;
}

std::string ClientIdText(IKxClient& client) {
    const char* id = client.GetClientId();
    // The client's own id wins; the user's account is the fallback, and an empty string results
    // when neither exists.
    if (id && *id) return id;
    IKxUser* user = client.GetUser();
    const char* account = user ? user->GetAccount() : nullptr;
    return account ? account : "";
}

void ApplyRightsList(IAddinPort& host, CPXSection configs, const char* item, bool subAccount) {
    LONG count = 0;
    // With the default 0, a missing count leaves the features untouched.
    configs.ReadItemLong(item, "SHOW_GN_COUNT", &count, 0);
    for (LONG i = 1; i <= count; ++i) {
        char key[32];
        // Keys count from 1 and are padded to two digits: 3 gives SHOW_GN_03 and 100 gives
        // SHOW_GN_100.
        std::snprintf(key, sizeof key, "SHOW_GN_%02ld", static_cast<long>(i));
        char entry[32];
        configs.ReadItemString(item, key, entry, sizeof entry, "");
        char code[32];
        char mode[8];
        // An entry reads code;mode, so "LC_BUY;1" splits into LC_BUY and 1. Entries lacking either
        // part are skipped.
        GetFieldByChar(entry, code, sizeof code, 1, ';');
        GetFieldByChar(entry, mode, sizeof mode, 2, ';');
        if (!*code || !*mode) continue;
        // Mode 0 hides, 1 shows to sub-accounts only, 2 to other accounts only and 3 to both;
        // other numbers change nothing. Text that is not a number becomes 0 and so hides the
        // feature.
        switch (std::atoi(mode)) {
            case 0:
                Show(host, code, false);
                break;
            case 1:
                Show(host, code, subAccount);
                break;
            case 2:
                Show(host, code, !subAccount);
                break;
            case 3:
                Show(host, code, true);
                break;
            default:
                break;
        }
    }
}

void ApplySubAccountRights(IAddinPort& host) {
    CKxClientPtr client(host.GetClient());
    if (!client) return;
    COpenedProfile login(client->GetLoginProfile());
    const bool subAccount = IsSubAccount(login.Document(), ClientIdText(*client).c_str());
    // Asks the client directly, because the inputs carry value 281 for broker 39 only and this
    // path runs for broker 32.
    const char* item = client->GetLoginInt(281) ? "TOTAL_HSRIGHT_XY" : "TOTAL_HSRIGHT_PT";
    ApplyRightsList(host, login.Root().GetChild("Configs", kReadSection), item, subAccount);
}

// Nonzero when the user's own profile or the host's record of the account says a passphrase
// was applied for.
bool PassphraseApplied(IAddinPort& host, IKxUser& user, const char* account) {
    COpenedProfile own(user.GetProfile());
    LONG applied = 0;
    own.Root().GetChild("UID", kReadSection).ReadLong("F500", &applied, 0);
    // Either sign in the user's own data settles the answer, and the host's record is then not
    // read.
    if (user.IsPassphraseMode() || applied != 0) return true;
    return ReadAccountFlag(host.GetUserProfile(), account, kPassphraseAppliedFlag, 0) != 0;
}

void OfferPassphrase(IAddinPort& host, IKxClient& client, int forced) {
    IKxUser* found = client.GetUser();
    if (!found) return;
    // The extra reference keeps the user alive through the host calls below; the paths after it
    // all reach the Release at the end.
    IKxUser* user = found->AddRef();
    const std::string account = user->GetAccount() ? user->GetAccount() : "";
    // Done before the check, so the feature is released even when no offer follows.
    host.ReleaseFeature(kPassphraseFeature);
    if (!PassphraseApplied(host, *user, account.c_str())) {
        if (forced != 0) {
            host.ForceFeature(kPassphraseFeature, -1);
        } else {
            host.SelectFeature(kPassphraseFeature);
            host.OpenFeature(kPassphraseFeature, 1);
        }
    }
    user->Release();
}

}  // namespace

void ApplyOperationVisibility(CAddinObject& addin, const VisibilityInputs& in) {
    IAddinPort& host = *addin.GetHost();
    for (const SwitchedFeature& feature : kRepurchaseOperations)
        Show(host, feature.code, in.switches.*feature.value != 0 && TradingAllowed(in));
    if (g_nQSID == kShenzhenBroker) {
        // Passes the switch value unchanged, and without the trading test the other operations
        // get.
        for (const char* code : kShenzhenFeatures) host.ShowFeature(code, in.switches.LC_SZ, 0);
    }
    for (const SwitchedFeature& feature : kAgreedRepurchaseQueries)
        Show(host, feature.code,
             in.switches.*feature.value != 0 && !in.bRestrictedD && in.nLoginValue281 == 0);
}

void ApplyQueryVisibility(CAddinObject& addin, const VisibilityInputs& in) {
    IAddinPort& host = *addin.GetHost();
    for (const QueryFeature& feature : kQueryFeatures)
        Show(host, feature.code, QueryWanted(feature, in) && TradingAllowed(in));
    if (g_nQSID == kFixedSetBroker) {
        // Comes after the query rules so that broker 4 gets these eight whatever the switches,
        // flags or restrictions said.
        for (const char* code : kFixedSetFeatures) Show(host, code, true);
    }
}

void ApplyDefaultShowAndPassphraseFeature(CAddinObject& addin, const VisibilityInputs& in) {
    IAddinPort& host = *addin.GetHost();
    HideUnlistedFeatures(host);
    // Hidden first, so a run with nQVRZKL at 0 leaves it hidden.
    Show(host, kPassphraseFeature, false);
    if (in.nQVRZKL == 0) return;
    Show(host, kPassphraseFeature, true);
    // Repeated because the line above has just shown the passphrase feature; where the list
    // applies and lacks its code, it is hidden again.
    HideUnlistedFeatures(host);
}

void ApplySubAccountRightsAndPassphraseOffer(CAddinObject& addin, const VisibilityInputs& in) {
    IAddinPort& host = *addin.GetHost();
    if (g_pSettings && g_pSettings->m_nQSID == kSubAccountBroker) ApplySubAccountRights(host);
    if (in.pClient) OfferPassphrase(host, *in.pClient, in.nQZSQ);
}

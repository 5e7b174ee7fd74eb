#include "core/feature_visibility.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/strings/fields.h"
#include "core/feature_table.h"
#include "core/profile_reads.h"

namespace {

constexpr int kShenzhenBroker = 77;
constexpr int kLoginValueBroker = 39;  // the broker whose login value 281 restricts the rules
constexpr int kFixedSetBroker = 4;
constexpr int kSubAccountBroker = 32;

struct SwitchedFeature {
    const char* code;
    int RepurchaseSwitches::*value;
};

constexpr SwitchedFeature kRepurchaseOperations[] = {
    {"LC_BUY", &RepurchaseSwitches::LC_BUY},
    {"LC_CD", &RepurchaseSwitches::LC_CD},
    {"LC_WTCD", &RepurchaseSwitches::LC_WTCD},
    {"LC_YYCD", &RepurchaseSwitches::LC_YYCD},
    {"LC_XYZZ", &RepurchaseSwitches::LC_XYZZ},
    {"LC_YYZZCX", &RepurchaseSwitches::LC_YYZZCX},
    {"LC_YYZZCXEX", &RepurchaseSwitches::LC_YYZZCX},
    {"LC_XYCD", &RepurchaseSwitches::LC_XYCD},
    {"LC_XYZZEX", &RepurchaseSwitches::LC_XYZZEX},
    {"LC_XYZZZJBG", &RepurchaseSwitches::LC_XYZZZJBG},
    {"LC_XZZZYY", &RepurchaseSwitches::LC_XZZZYY},
    {"LC_XZZZYYCX", &RepurchaseSwitches::LC_XZZZYYCX},
};

constexpr const char* kShenzhenFeatures[] = {
    "LC_WTBUY_SZ",  "LC_TQGH_SZ",   "LC_ZZXZ_SZ",    "LC_ZZXZSND_SZ",
    "LC_XGBLED_SZ", "LC_TQGHYY_SZ", "LC_WTCX_SZ",    "LC_DETQGHYYCX_SZ",
    "LC_WDQCX_SZ",  "LC_LSCPCX_SZ", "LC_WDQCX_SZEx",
};

constexpr SwitchedFeature kAgreedRepurchaseQueries[] = {
    {"YDGH_DQHYCX", &RepurchaseSwitches::YDGH_DQHYCX},
    {"YDGH_BDZQCX", &RepurchaseSwitches::YDGH_BDZQCX},
};

// A query is shown when its back-end function is listed; without a function number it is
// shown always, or by its switch.
struct QueryFeature {
    const char* code;
    int function;
    int RepurchaseSwitches::*value = nullptr;
};

constexpr QueryFeature kQueryFeatures[] = {
    {"LC_WTCX", 2014},
    {"LC_CJCX", 2016},
    {"LC_LSWTCX", 2018},
    {"LC_LSCJCX", 2020},
    {"LC_WDQCX", 2022},
    {"LC_YYCXXXCX", 2032},
    {"LC_ZDZQHYCX", 2028},
    {"LC_DYZYWCX", 2034},
    {"LC_DRDQCX", 0},
    {"LC_LSDQCX", 0},
    {"LC_XYZZ", 0, &RepurchaseSwitches::LC_XYZZ},
    {"LC_HZHGXYBGCX", 2046},
    {"LC_GPZYHG_QYCX", 1806},
};

constexpr const char* kFixedSetFeatures[] = {
    "LC_BUY", "LC_CD", "LC_WTCD", "LC_WTCX", "LC_CJCX", "LC_LSWTCX", "LC_LSCJCX", "LC_WDQCX",
};

void Show(IAddinPort& host, const char* code, bool show) {
    host.ShowFeature(code, show ? TRUE : FALSE, 0);
}

// The restriction text's '6' and broker 39's login value close the trading and query features.
bool TradingAllowed(const VisibilityInputs& in) {
    return !in.restriction6 && !(in.brokerId == kLoginValueBroker && in.loginValue281 != 0);
}

bool IsGroupCode(const char* code) {
    return strncasecmp(code, "group", 5) == 0;
}

void HideUnlistedFeatures(IAddinPort& host, const VisibilityInputs& in) {
    if (in.loginValue1243 == 0 || in.brokerId != kSubAccountBroker || !in.defaultShowList ||
        !*in.defaultShowList)
        return;
    for (const FeatureTableRow& row : FeatureTable()) {
        if (IsGroupCode(row.code)) continue;
        // A plain text search: a code inside a longer listed code counts as listed.
        if (!std::strstr(in.defaultShowList, row.code)) Show(host, row.code, false);
    }
}

// Set when the current sub-account's entry under "SubUIDs" has F253 = 1.
bool IsSubAccount(IXMLProfile& profile, HXMLNODE root, const std::string& id) {
    HXMLNODE subAccounts = profile_reads::Child(profile, root, "SubUIDs");
    HXMLNODE entry = profile_reads::ChildByAttr(profile, subAccounts, "SubUID", "UID", id.c_str());
    const char* flag = entry ? profile.GetAttribValue(entry, "F253") : nullptr;
    return flag && std::atoi(flag) == 1;
}

std::string ClientIdText(IKxClient& client) {
    const char* id = client.GetClientId();
    if (id && *id) return id;
    IKxUser* user = client.GetUser();
    const char* account = user ? user->GetAccount() : nullptr;
    return account ? account : "";
}

void ApplyRightsList(IAddinPort& host, IXMLProfile& profile, HXMLNODE configs, const char* item,
                     bool subAccount) {
    long count = profile_reads::ReadItemLong(profile, configs, item, "SHOW_GN_COUNT", 0);
    for (long i = 1; i <= count; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "SHOW_GN_%02ld", i);
        std::string entry = profile_reads::ReadItemString(profile, configs, item, key, 32);
        char code[32];
        char mode[8];
        GetFieldByChar(entry.c_str(), code, sizeof code, 1, ';');
        GetFieldByChar(entry.c_str(), mode, sizeof mode, 2, ';');
        if (!*code || !*mode) continue;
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

}  // namespace

void ShowRepurchaseFeatures(IAddinPort& host, const VisibilityInputs& in) {
    for (const SwitchedFeature& feature : kRepurchaseOperations)
        Show(host, feature.code, in.switches.*feature.value != 0 && TradingAllowed(in));
    if (in.brokerId == kShenzhenBroker) {
        for (const char* code : kShenzhenFeatures) host.ShowFeature(code, in.switches.LC_SZ, 0);
    }
    for (const SwitchedFeature& feature : kAgreedRepurchaseQueries)
        Show(host, feature.code,
             in.switches.*feature.value != 0 && !in.restrictionD && in.loginValue281 == 0);
}

void ShowQueryFeatures(IAddinPort& host, const VisibilityInputs& in) {
    for (const QueryFeature& feature : kQueryFeatures) {
        bool wanted = feature.value      ? in.switches.*feature.value != 0
                      : feature.function ? in.listedFunctions.contains(feature.function)
                                         : true;
        Show(host, feature.code, wanted && TradingAllowed(in));
    }
    if (in.brokerId == kFixedSetBroker) {
        for (const char* code : kFixedSetFeatures) Show(host, code, true);
    }
}

bool ShowPassphraseFeature(IAddinPort& host, const VisibilityInputs& in) {
    HideUnlistedFeatures(host, in);
    Show(host, kPassphraseFeature, false);
    if (in.offerPassphrase == 0) return false;
    Show(host, kPassphraseFeature, true);
    HideUnlistedFeatures(host, in);
    return true;
}

void ApplySubAccountRights(IAddinPort& host) {
    IKxClient* client = host.GetClient();
    if (!client) return;
    if (IXMLProfile* profile = client->GetLoginProfile()) {
        HXMLNODE root = profile_reads::Root(*profile);
        bool subAccount = IsSubAccount(*profile, root, ClientIdText(*client));
        HXMLNODE configs = profile_reads::Child(*profile, root, "Configs");
        const char* item = client->GetLoginInt(281) ? "TOTAL_HSRIGHT_XY" : "TOTAL_HSRIGHT_PT";
        ApplyRightsList(host, *profile, configs, item, subAccount);
    }
    client->Release();
}

void OfferPassphrase(IAddinPort& host, IKxClient& client, const VisibilityInputs& in) {
    IKxUser* found = client.GetUser();
    if (!found) return;
    IKxUser* user = found->AddRef();
    std::string account = user->GetAccount() ? user->GetAccount() : "";
    host.ReleaseFeature(kPassphraseFeature);

    IXMLProfile* own = user->GetProfile();
    long applied =
        own ? profile_reads::ReadLong(*own, profile_reads::Root(*own), "UID", "F500", 0) : 0;
    bool offer = !user->IsPassphraseMode() && applied == 0;
    if (offer) {
        IXMLProfile* users = host.GetUserProfile();
        long flag = users ? profile_reads::ReadLong(*users, profile_reads::Root(*users),
                                                    account.c_str(), "QSFlag", 0)
                          : 0;
        offer = flag == 0;
    }
    if (offer) {
        if (in.forcePassphrase != 0) {
            host.ForceFeature(kPassphraseFeature, -1);
        } else {
            host.SelectFeature(kPassphraseFeature);
            host.OpenFeature(kPassphraseFeature, 1);
        }
    }
    user->Release();
}

void ApplyPassphraseRules(IAddinPort& host, IKxClient& client, const VisibilityInputs& in) {
    if (!ShowPassphraseFeature(host, in)) return;
    if (in.brokerId == kSubAccountBroker) ApplySubAccountRights(host);
    OfferPassphrase(host, client, in);
}

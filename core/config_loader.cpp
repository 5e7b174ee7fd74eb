/*
 * Loads the broker's and the user's configuration from the host's profiles into the global
 * settings and drives feature visibility from it. LoadConfig starts with the broker id, because
 * later reads branch on it, and alternates reads with the visibility stages that use their
 * results. Per-load results gather in a fresh VisibilityInputs, while the globals persist, so an
 * early return leaves the remaining ones at their earlier values.
 */
#include "core/config_loader.h"

#include <cstdlib>
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/strings/fields.h"
#include "core/addin_object.h"
#include "core/broker_config_keys.h"
#include "core/feature_visibility.h"
#include "core/holder_accounts.h"
#include "core/host_services.h"
#include "core/opened_profile.h"
#include "core/settings.h"
#include "xml/px_exchange.h"

namespace {

// Query functions of the back end whose listing by the broker sets a feature's query flag.
struct QueryFunction {
    int nFunction;
    const char* lpszCode;
};
constexpr QueryFunction kQueryFunctions[] = {
    {1806, "LC_GPZYHG_QYCX"}, {2014, "LC_WTCX"},       {2016, "LC_CJCX"},     {2018, "LC_LSWTCX"},
    {2020, "LC_LSCJCX"},      {2022, "LC_WDQCX"},      {2028, "LC_ZDZQHYCX"}, {2032, "LC_YYCXXXCX"},
    {2034, "LC_DYZYWCX"},     {2046, "LC_HZHGXYBGCX"},
};

void ReadBrokerId(CPXSection login) {
    LONG broker = 0;
    login.GetChild("LoginInfo", kReadSection).ReadLong("QSID", &broker, 0);
    g_nQSID = broker;
    // The id is kept in two places and this file tests either one, so they must be set together.
    g_pSettings->m_nQSID = g_nQSID;
}

// The holder code of the first account of the market, for broker 32 the first whose fund
// account is the client's; the target keeps its text when there is none.
void ChooseMainHolder(CPXSection values, int nMarket, const char* lpszClientId,
                      char (&target)[32]) {
    const CPXEnumerator accounts = values.EnumChildren("Value", kKeepList);
    for (HXMLNODE cursor = accounts.First(); cursor != nullptr;) {
        CPXSection value;
        // Next moves the cursor on before the filters below, so a continue cannot stall the loop.
        accounts.Next(value, &cursor);
        char fundAccount[260];
        char market[260];
        value.ReadFieldString(121, fundAccount, sizeof fundAccount, "");
        value.ReadFieldString(125, market, sizeof market, "");
        // atol turns an empty or non-numeric market into 0, which the call for g_szMainHolderSZ
        // accepts.
        if (std::atol(market) != nMarket) continue;
        if (g_nQSID == 32 && std::strcmp(fundAccount, lpszClientId) != 0) continue;
        value.ReadFieldString(123, target, sizeof target, "");
        return;
    }
}

void ReadPassphraseRules(CPXSection configs) {
    LONG value = 0;
    // A result of -1 marks a rule the configuration does not set.
    configs.ReadItemLong("QSOEM", "UkeyPwdType", &value, -1);
    g_nUkeyPwdType = value;
    configs.ReadItemLong("QSOEM", "UkeyPwdMaxLength", &value, -1);
    g_nUkeyPwdMaxLength = value;
    configs.ReadItemLong("QSOEM", "NewPwdMinLength", &value, -1);
    g_nNewPwdMinLength = value;
    configs.ReadItemString("QSOEM", "LumoraURL", g_szLumoraURL, sizeof g_szLumoraURL, "");
    // For broker 4 these fixed numbers replace whatever was just read; g_szLumoraURL stays as
    // read.
    if (g_nQSID == 4) {
        g_nUkeyPwdMaxLength = 12;
        g_nNewPwdMinLength = 0;
        g_nUkeyPwdType = 0;
    }
}

}  // namespace

void ReadRestrictions(CPXSection login, VisibilityInputs& run) {
    char restrictions[256];
    login.GetChild("UID", kReadSection).ReadString("F1291", restrictions, sizeof restrictions, "");
    // Each restriction is a single character anywhere in the text: 16D sets both flags, 15 sets
    // neither.
    run.bRestricted6 = std::strchr(restrictions, '6') != nullptr;
    run.bRestrictedD = std::strchr(restrictions, 'D') != nullptr;
}

void ReadLoginValues(IKxClient& client, VisibilityInputs& run) {
    // Other brokers get 0 for value 281, but g_nLoginValue1243 keeps whatever it held before.
    run.nLoginValue281 = g_nQSID == 39 ? client.GetLoginInt(281) : 0;
    if (g_nQSID == 32) g_nLoginValue1243 = client.GetLoginInt(1243);
}

void ReadQueryFlags(CPXSection configs, VisibilityInputs& run) {
    LONG count = 0;
    configs.ReadItemLong("TOTAL", "WTGN", &count, 0);
    for (LONG i = 1; i <= count; ++i) {
        char key[16];
        // Keys count from 1 with at least two digits: 3 gives WTGN_03, 100 gives WTGN_100. The
        // largest int has ten digits and, with the terminator, just fills the 16 bytes.
        BoundedPrintf(key, sizeof key, "WTGN_%02d", static_cast<int>(i));
        char listed[512];
        configs.ReadItemString("TOTAL", key, listed, sizeof listed, "");
        char function[256];
        GetFieldByChar(listed, function, sizeof function, 1, ',');
        const long nFunction = std::atol(function);
        // A listing whose field is 2014 adds LC_WTCX; text that is no number becomes 0 and matches
        // nothing.
        for (const QueryFunction& q : kQueryFunctions)
            if (q.nFunction == nFunction) run.queryFlags.insert(q.lpszCode);
    }
}

void CAddinObject::LoadConfig(LPARAM) {
    IAddinPort* host = m_services.m_pHost;
    if (host == nullptr || g_pSettings == nullptr) return;
    CKxClientPtr client(host->GetClient());
    if (!client) return;
    // root refers into login, so this object has to live to the end of the function.
    COpenedProfile login(client->GetLoginProfile());
    CPXSection& root = login.Root();
    ReadBrokerId(root);
    // The accounts table depends on the broker, so it follows the broker id.
    LoadHolderAccountsCore();
    ReloadFontSize(0);

    CPXSection holders = root.GetChild("Gddms", kReadSection);
    if (!holders.IsValid()) return;
    if (g_pSettings->m_nQSID == 32)
        for (auto& entry : m_entries) host->ShowFeature(entry->GetCode(), 1, 0);
    VisibilityInputs run;
    run.pClient = client;
    ReadRestrictions(root, run);
    ReadLoginValues(*client, run);

    CPXSection values = holders.GetChild("Values", kReadSection);
    if (!values.IsValid()) return;
    const char* clientId = client->GetClientId();
    // The strcmp in ChooseMainHolder needs a real string.
    if (clientId == nullptr) clientId = "";
    ChooseMainHolder(values, 1, clientId, g_szMainHolderSH);
    ChooseMainHolder(values, 0, clientId, g_szMainHolderSZ);

    CPXSection configs = root.GetChild("Configs", kReadSection);
    // The temporary table lasts until this statement ends. It fills run and m_nRightsCache, so it
    // must precede the visibility stages that receive run.
    ReadBrokerConfigKeys(configs, BrokerConfigKeys(run, m_nRightsCache));
    ApplyBrokerConfigRules();
    ApplyOperationVisibility(*this, run);
    ReadQueryFlags(configs, run);
    ApplyQueryVisibility(*this, run);
    ReadPassphraseRules(configs);
    ApplyDefaultShowAndPassphraseFeature(*this, run);
    if (run.nQVRZKL == 0) return;
    ApplySubAccountRightsAndPassphraseOffer(*this, run);
}

void CAddinObject::ReloadFontSize(LPARAM) {
    IAddinPort* host = m_services.m_pHost;
    if (host == nullptr) return;
    COpenedProfile system(host->GetSystemProfile());
    // Without a valid system profile the old font size stays; with one, a missing attribute gives
    // 0.
    if (!system.Root().IsValid()) return;
    LONG fontSize = 0;
    CPXSection other =
        system.Root().GetChild("SysSet", kReadSection).GetChild("other", kReadSection);
    PX_Long(other, "NFontSizeSet", &fontSize, 0);
    g_nFontSize = fontSize;
}

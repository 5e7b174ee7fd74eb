/*
 * Describes the broker's configuration as a table of keys, targets and defaults, then fills the
 * targets from it and corrects a few values. BrokerConfigKeys builds the table,
 * ReadBrokerConfigKeys walks it, and ApplyBrokerConfigRules must come last because it overwrites
 * what was read. The broker id has to be known and g_pSettings allocated before the table is
 * built, since some defaults depend on them. The table stores pointers, so the targets must
 * outlive it.
 */
#include "core/broker_config_keys.h"

#include <cstdlib>
#include <initializer_list>

#include "base/strings/bounded_copy.h"
#include "base/strings/replace.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

namespace {

// The item a key belongs to: Int, Bool and Text read under WTCONTROL unless told otherwise, Switch
// under WTFUNC.
constexpr const char* kControl = "WTCONTROL";
constexpr const char* kFunctions = "WTFUNC";
// The online business hall of a broker that names none.
constexpr const char* kOnlineHallHost = "wsyyt.example.com";
constexpr const char* kOnlineHallAddress = "https://wsyyt.example.com/";

BrokerConfigKey Int(const char* key, int& target, int nDefault = 0, const char* item = kControl) {
    return {item, key, BrokerConfigKey::kInt, &target, nullptr, 0, nDefault, nullptr};
}

BrokerConfigKey Switch(const char* key, int& target, int nDefault = 0) {
    return Int(key, target, nDefault, kFunctions);
}

// The target is an int like that of Int, but the read goes through ReadItemConverted, and the
// default is fixed at 0.
BrokerConfigKey Bool(const char* key, int& target) {
    return {kControl, key, BrokerConfigKey::kBool, &target, nullptr, 0, 0, nullptr};
}

template <size_t N>
BrokerConfigKey Text(const char* key, char (&target)[N], const char* lpszDefault = "") {
    // The buffer size comes from the array type, so it cannot drift from the target; a plain char
    // pointer would not compile.
    return {kControl, key,        BrokerConfigKey::kText, nullptr, target, static_cast<int>(N),
            0,        lpszDefault};
}

bool BrokerIs(std::initializer_list<int> brokers) {
    for (int broker : brokers)
        if (g_nQSID == broker) return true;
    return false;
}

// Every lpszOld in the text becomes lpszNew, cut to the buffer.
template <size_t N>
void ReplaceInText(char (&text)[N], const char* lpszOld, const char* lpszNew) {
    // The copy belongs to this function and is freed here. A null result leaves the text as it
    // was.
    char* replaced = ReplaceAllDup(text, lpszOld, lpszNew);
    if (replaced == nullptr) return;
    CopyText(text, replaced, static_cast<int>(N));
    std::free(replaced);
}

}  // namespace

std::vector<BrokerConfigKey> BrokerConfigKeys(VisibilityInputs& run, int& rightsCache) {
    SettingsBlock& s = g_Settings;
    FeatureSwitches& f = run.switches;
    // Defaults that call BrokerIs turn true into 1: with bHaveGDDM missing, broker 61 gets 1 and
    // broker 50 gets 0. GPCPTipInfo is read twice, into two separate buffers. The default for
    // szLCBUYZXMRJEGY is kept as a pointer, so the resource text must stay in place until the
    // table has been read.
    return {
        Int("FATELIMITBZ", s.FATELIMITBZ),
        Text("WTBUYTSXX", s.WTBUYTSXX),
        Text("TQGHTSXX", s.TQGHTSXX),
        Text("ZZXZTSXX", s.ZZXZTSXX),
        Text("YLWTCODE", s.YLWTCODE),
        Int("QZSQ", run.nQZSQ),
        Int("QVRZKL", run.nQVRZKL),
        Int("ErrorGo", g_nErrorGo),
        Int("bHaveGDDM", s.bHaveGDDM, BrokerIs({27, 61})),
        Int("bHaveZQ", s.bHaveZQ, BrokerIs({102})),
        Int("bHaveZQZZRQ", s.bHaveZQZZRQ),
        Int("LC_LSDayMax", s.LC_LSDayMax),
        Int("HaveMaxBuy", s.HaveMaxBuy),
        Int("LC_YYCDNoTime", s.LC_YYCDNoTime),
        Int("ZZRQXZ", s.ZZRQXZ),
        Int("ZZRQJG", s.ZZRQJG),
        Int("ZXGAQZXMODE", s.ZXGAQZXMODE),
        Int("ZXGHQZYXX", s.ZXGHQZYXX, 1),
        Text("SCZXGTS", s.SCZXGTS),
        Text("XZZXGTS", s.XZZXGTS),
        Text("JSQWYDZURL", s.JSQWYDZURL),
        Text("LC_YWSM", s.LC_YWSM),
        Text("LC_BUY_JYDW", s.LC_BUY_JYDW),
        Text("JJGM_TSXX", s.JJGM_TSXX),
        Bool("LC_BUY_TSTSXXFS", s.LC_BUY_TSTSXXFS),
        Text("LC_BUY_QYTZTOID", s.LC_BUY_QYTZTOID, "BJHGWQ"),
        Int("nLCBUYZXMRJEGY", s.nLCBUYZXMRJEGY, 10),
        Text("szLCBUYZXMRJEGY", s.szLCBUYZXMRJEGY, GetResString(nullptr, 30112)),
        Int("LyjyTyscBdzq", s.LyjyTyscBdzq, g_pSettings->m_nQSID == 15),
        Text("DLWTXYSURL", s.DLWTXYSURL),
        Text("BJHGLCBUYTIPINFO", s.BJHGLCBUYTIPINFO),
        Int("WCPQZCP", s.WCPQZCP),
        Int("YGQQZCP", s.YGQQZCP),
        Int("LCDLHDUSEQXYW", s.LCDLHDUSEQXYW),
        Int("LCDUSEQXYW", s.LCDUSEQXYW),
        Text("DefShowFeature", s.DefShowFeature),
        Text("TIMEPERIOD", s.TIMEPERIOD, "9,0,11,35,12,45,15,5,"),
        Text("QZTZTIME", s.QZTZTIME),
        Text("DLWTSZ_YWKT_GNID", s.DLWTSZ_YWKT_GNID),
        Bool("KTQZTZ", s.KTQZTZ),
        Int("LIMITCP", s.LIMITCP),
        Text("FXCPID", s.FXCPID),
        Text("WSYYTHOST", s.WSYYTHOST, kOnlineHallHost),
        Text("WSYYTURL", s.WSYYTURL, kOnlineHallAddress),
        Text("YEWT_URL", s.YEWT_URL),
        Int("SHZQZYHG", s.SHZQZYHG),
        Int("GTMODE", s.GTMODE),
        Bool("NewGspt", s.NewGspt),

        Switch("LC_SZ", f.LC_SZ, 1),
        Switch("LC_BUY", f.LC_BUY),
        Switch("LC_CD", f.LC_CD),
        Switch("LC_WTCD", f.LC_WTCD),
        Switch("LC_YYCD", f.LC_YYCD),
        Switch("LC_YYZZCX", f.LC_YYZZCX),
        Switch("LC_XYZZ", f.LC_XYZZ),
        Switch("LC_XYCD", f.LC_XYCD),
        Switch("LC_XYZZEX", f.LC_XYZZEX),
        Switch("LC_XYZZZJBG", f.LC_XYZZZJBG),
        Switch("LC_XZZZYY", f.LC_XZZZYY),
        Switch("LC_XZZZYYCX", f.LC_XZZZYYCX),
        Switch("WYLMCX", rightsCache),
        Switch("YDGH_DQHYCX", f.YDGH_DQHYCX),
        Switch("YDGH_BDZQCX", f.YDGH_BDZQCX),

        Int("QHZQWSJYQZCP", s.QHZQWSJYQZCP, 1),
        Text("CSJYZJYT", s.CSJYZJYT),
        Text("YDGHKHXZ", s.YDGHKHXZ),
        Text("BJHGCPZLURL", s.BJHGCPZLURL),
        Text("BJHGFXJJSURL", s.BJHGFXJJSURL),
        Text("BJHGKHXYURL", s.BJHGKHXYURL),
        Text("BJHGKTQXTS", s.BJHGKTQXTS),
        Text("GPZYKTJREURL", s.GPZYKTJREURL),
        Text("GPZYKTFXJSS", s.GPZYKTFXJSS),
        Text("GPZYKTQXTS", s.GPZYKTQXTS),
        Text("GPCPTipInfo", s.GPCPTipInfo),
        Text("GPCPTipInfo", s.GPCPTipInfoExpired),
        Text("SZZYJYYCODE", s.SZZYJYYCODE),
        Text("SHZYJYYCODE", s.SHZYJYYCODE),
    };
}

void ReadBrokerConfigKeys(CPXSection configs, const std::vector<BrokerConfigKey>& keys) {
    for (const BrokerConfigKey& k : keys) {
        switch (k.kind) {
            case BrokerConfigKey::kInt: {
                // ReadItemLong works on a LONG, so the number passes through a local before it
                // reaches the int target.
                LONG value = 0;
                configs.ReadItemLong(k.lpszItem, k.lpszKey, &value, k.nDefault);
                *k.pValue = value;
                break;
            }
            case BrokerConfigKey::kBool:
                configs.ReadItemConverted(k.lpszItem, k.lpszKey, k.pValue, k.nDefault);
                break;
            case BrokerConfigKey::kText:
                configs.ReadItemString(k.lpszItem, k.lpszKey, k.lpszText, k.nSize, k.lpszDefault);
                break;
        }
    }
}

void ApplyBrokerConfigRules() {
    SettingsBlock& s = g_Settings;
    // These force the value whatever the configuration says, unlike the table's defaults: for
    // broker 27 a configured bHaveGDDM of 0 still ends as 1, while for broker 61 it stays 0.
    if (BrokerIs({27, 42})) s.bHaveGDDM = 1;
    if (BrokerIs({39})) s.bHaveZQ = 1;
    // Each @ grows into two characters, so a text that nearly fills its buffer can lose its end.
    ReplaceInText(s.JJGM_TSXX, "@", "\r\n");
    // Here the configuration holds the four visible characters backslash, r, backslash, n, which
    // shrink to a real carriage return and line feed.
    ReplaceInText(s.BJHGLCBUYTIPINFO, "\\r\\n", "\r\n");
}

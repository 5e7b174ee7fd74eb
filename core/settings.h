// Process-wide configuration: what the host's profiles say about the broker and the logged-in
// user, filled by the configuration loaders and read by every feature window. Runs on the
// host's user-interface thread only, so nothing here is locked.
#pragma once

#include <cstdint>

// One shareholder account; also the element of the feature windows' own account tables.
// The fixed-width texts (fund account, fields 173 and 1217) are not terminated when full.
struct HolderAccount {
    char szName[50];
    char szCode[20];
    int16_t nMarket;
    int32_t nField116;
    char szFundAccount[16];
    char szField173[12];
    char szField1217[20];
    int32_t nCredit;
    int32_t nField246;
};

constexpr int kMaxHolderAccounts = 500;
// Default-holder slots, one per market: 深A, 深B, 沪A, 沪B, 三板, 三板B, 三板港.
constexpr int kDefaultHolderSlots = 7;

struct SettingsObject {
    int m_nCurHolder;  // the account a feature window last chose; written by the windows
    int m_nHolderCount;
    HolderAccount m_Holders[kMaxHolderAccounts];
    char m_szDefaultHolder[kDefaultHolderSlots][15];
    int16_t m_bHasDefaultHolder[kDefaultHolderSlots];
    int m_nQSID;  // a copy of g_nQSID
};

// The switches and texts of the broker configuration, one field per profile key.
struct SettingsBlock {
    int bHaveGDDM;
    int bHaveZQ;
    int bHaveZQZZRQ;
    int LC_LSDayMax;
    char LC_YWSM[2048];
    int HaveMaxBuy;
    int LC_YYCDNoTime;
    int ZZRQXZ;
    int ZZRQJG;
    char SCZXGTS[512];
    char XZZXGTS[512];
    char YEWT_URL[512];
    int ZXGAQZXMODE;
    int ZXGHQZYXX;
    char LC_BUY_JYDW[64];
    int LC_BUY_TSTSXXFS;
    char LC_BUY_QYTZTOID[64];
    char szLCBUYZXMRJEGY[64];
    int nLCBUYZXMRJEGY;
    int LyjyTyscBdzq;
    char JJGM_TSXX[512];
    char JSQWYDZURL[512];
    char DLWTXYSURL[512];
    char BJHGLCBUYTIPINFO[512];
    int LCDLHDUSEQXYW;
    int LCDUSEQXYW;
    char DefShowFeature[1024];
    char TIMEPERIOD[64];
    char DLWTSZ_YWKT_GNID[100];
    char QZTZTIME[64];
    int KTQZTZ;
    int QHZQWSJYQZCP;
    char BJHGCPZLURL[256];
    char BJHGFXJJSURL[256];
    char BJHGKHXYURL[256];
    char BJHGKTQXTS[1024];
    char GPZYKTJREURL[256];
    char GPZYKTFXJSS[256];
    char GPZYKTQXTS[1024];
    char GPCPTipInfo[512];
    char GPCPTipInfoExpired[512];
    int WCPQZCP;
    int YGQQZCP;
    char CSJYZJYT[1024];
    char YDGHKHXZ[1024];
    char FXCPID[256];
    int LIMITCP;
    // The broker's online business hall, where the gate sends users to open a permission.
    char WSYYTHOST[256];
    char WSYYTURL[512];
    char YLWTCODE[256];
    int SHZQZYHG;
    char WTBUYTSXX[1024];
    char TQGHTSXX[1024];
    char ZZXZTSXX[1024];
    char SZZYJYYCODE[20];
    char SHZYJYYCODE[20];
    int FATELIMITBZ;
    int GTMODE;
    int NewGspt;
};

// Values the add-in's Initialize leaves alone: a second Initialize keeps what was loaded.
extern int g_nFontSize;
extern int g_nQSID;
extern int g_nErrorGo;
extern int g_nUkeyPwdType;
extern int g_nUkeyPwdMaxLength;
extern int g_nNewPwdMinLength;
extern char g_szLumoraURL[256];
extern char g_szMainHolderSH[32];
extern char g_szMainHolderSZ[32];
extern int g_nLoginValue1243;

// Cleared by Initialize.
extern SettingsBlock g_Settings;
// Allocated zero-filled by Initialize, freed with the add-in.
extern SettingsObject* g_pSettings;

/*
 * Puts a test's broker values straight into the globals and the settings object that the code
 * under test reads. LoadBrokerConfig writes the globals even when no settings object exists, while
 * the holder functions do nothing without one. The state outlives a test, so a later load or clear
 * has to replace it.
 */
#include "support/feature/broker_config.h"

#include <cstring>

#include "base/strings/bounded_copy.h"
#include "core/holder_accounts.h"
#include "core/settings.h"

namespace qvtest {

// Each field of the struct is assigned, so loading a default BrokerConfig also undoes what an
// earlier test configured.
void LoadBrokerConfig(const BrokerConfig& config) {
    g_nQSID = config.qsid;
    // The broker number lives in two places, and both must agree; the copy in the settings object
    // is skipped while there is no such object.
    if (g_pSettings) g_pSettings->m_nQSID = config.qsid;
    g_nErrorGo = config.errorGo;
    g_Settings.ZXGAQZXMODE = config.zxgaqzxMode;
    g_Settings.ZXGHQZYXX = config.zxghqzyxx;
    CopyText(g_Settings.SCZXGTS, config.sczxgts, sizeof g_Settings.SCZXGTS);
    CopyText(g_Settings.XZZXGTS, config.xzzxgts, sizeof g_Settings.XZZXGTS);
    g_Settings.bHaveGDDM = config.bHaveGDDM;
    g_Settings.bHaveZQ = config.bHaveZQ;
    g_Settings.bHaveZQZZRQ = config.bHaveZQZZRQ;
    g_Settings.HaveMaxBuy = config.haveMaxBuy;
    g_Settings.ZZRQJG = config.zzrqjg;
    CopyText(g_Settings.LC_BUY_JYDW, config.lcBuyJydw, sizeof g_Settings.LC_BUY_JYDW);
    CopyText(g_Settings.BJHGLCBUYTIPINFO, config.bjhgLcBuyTipInfo,
             sizeof g_Settings.BJHGLCBUYTIPINFO);
    CopyText(g_Settings.TQGHTSXX, config.tqghtsxx, sizeof g_Settings.TQGHTSXX);
    CopyText(g_Settings.ZZXZTSXX, config.zzxztsxx, sizeof g_Settings.ZZXZTSXX);
    g_Settings.LC_BUY_TSTSXXFS = config.lcBuyTstsxxfs;
    g_Settings.nLCBUYZXMRJEGY = config.lcBuyMinQuantity;
    CopyText(g_Settings.LC_BUY_QYTZTOID, config.lcBuyQytztoid, sizeof g_Settings.LC_BUY_QYTZTOID);
    CopyText(g_szMainHolderSH, config.shanghaiHolder, sizeof g_szMainHolderSH);
    CopyText(g_szMainHolderSZ, config.shenzhenHolder, sizeof g_szMainHolderSZ);
    g_Settings.LC_YYCDNoTime = config.lcYycdNoTime;
    g_Settings.LC_LSDayMax = config.lcLsDayMax;
    CopyText(g_Settings.WTBUYTSXX, config.wtbuytsxx, sizeof g_Settings.WTBUYTSXX);
    CopyText(g_Settings.JJGM_TSXX, config.jjgmTsxx, sizeof g_Settings.JJGM_TSXX);
    CopyText(g_Settings.YLWTCODE, config.ylwtcode, sizeof g_Settings.YLWTCODE);
    CopyText(g_Settings.CSJYZJYT, config.csjyzjyt, sizeof g_Settings.CSJYZJYT);
    // A negative value asks for the broker's default: -1 gives 1 with qsid 15 and 0 with qsid 61.
    // A value of 0 or more is taken as it is, so a test can set 0 for broker 15 too.
    g_Settings.LyjyTyscBdzq = config.lyjyTyscBdzq >= 0 ? config.lyjyTyscBdzq : config.qsid == 15;
    g_Settings.SHZQZYHG = config.shzqzyhg;
    g_Settings.NewGspt = config.newGspt;
    CopyText(g_Settings.SHZYJYYCODE, config.shzyjyycode, sizeof g_Settings.SHZYJYYCODE);
    g_Settings.FATELIMITBZ = config.fatelimitbz;
    CopyText(g_Settings.SZZYJYYCODE, config.szzyjyycode, sizeof g_Settings.SZZYJYYCODE);
    g_nUkeyPwdType = config.ukeyPwdType;
    g_nUkeyPwdMaxLength = config.ukeyPwdMaxLength;
    g_nNewPwdMinLength = config.newPwdMinLength;
}

void LoadSettingsHolders(const std::vector<SettingsHolder>& holders) {
    if (!g_pSettings) return;
    // Clearing the table first removes rows left by a longer earlier list. It also supplies the
    // terminator of each code, since the copy below stops one byte short of the field.
    std::memset(g_pSettings->m_Holders, 0, sizeof g_pSettings->m_Holders);
    int n = 0;
    for (const SettingsHolder& holder : holders) {
        HolderAccount& account = g_pSettings->m_Holders[n++];
        std::strncpy(account.szCode, holder.code, sizeof account.szCode - 1);
        account.nMarket = static_cast<int16_t>(holder.market);
        account.nCredit = holder.field281;
    }
    g_pSettings->m_nHolderCount = n;
}

void SetDefaultHolder(int market, const char* code, int16_t flag) {
    const int slot = DefaultHolderSlot(market);
    if (!g_pSettings || slot < 0) return;
    CopyText(g_pSettings->m_szDefaultHolder[slot], code,
             sizeof g_pSettings->m_szDefaultHolder[slot]);
    // The flag is stored apart from the code, so a test can give a market a code and still pass 0
    // here.
    g_pSettings->m_bHasDefaultHolder[slot] = flag;
}

void ClearDefaultHolders() {
    if (!g_pSettings) return;
    std::memset(g_pSettings->m_szDefaultHolder, 0, sizeof g_pSettings->m_szDefaultHolder);
    std::memset(g_pSettings->m_bHasDefaultHolder, 0, sizeof g_pSettings->m_bHasDefaultHolder);
}

}  // namespace qvtest

#include "support/feature/broker_config.h"

#include "base/strings/bounded_copy.h"
#include "core/settings.h"

namespace qvtest {

void LoadBrokerConfig(const BrokerConfig& config) {
    g_nQSID = config.qsid;
    if (g_pSettings) g_pSettings->m_nQSID = config.qsid;
    g_nErrorGo = config.errorGo;
    g_Settings.ZXGAQZXMODE = config.zxgaqzxMode;
    g_Settings.ZXGHQZYXX = config.zxghqzyxx;
    CopyText(g_Settings.SCZXGTS, config.sczxgts, sizeof g_Settings.SCZXGTS);
    CopyText(g_Settings.XZZXGTS, config.xzzxgts, sizeof g_Settings.XZZXGTS);
    g_nUkeyPwdType = config.ukeyPwdType;
    g_nUkeyPwdMaxLength = config.ukeyPwdMaxLength;
    g_nNewPwdMinLength = config.newPwdMinLength;
}

}  // namespace qvtest

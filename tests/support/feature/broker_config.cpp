#include "support/feature/broker_config.h"

#include "core/settings.h"

namespace qvtest {

void LoadBrokerConfig(const BrokerConfig& config) {
    g_nQSID = config.qsid;
    if (g_pSettings) g_pSettings->m_nQSID = config.qsid;
    g_nErrorGo = config.errorGo;
    g_nUkeyPwdType = config.ukeyPwdType;
    g_nUkeyPwdMaxLength = config.ukeyPwdMaxLength;
    g_nNewPwdMinLength = config.newPwdMinLength;
}

}  // namespace qvtest

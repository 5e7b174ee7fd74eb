#include "hostsim/lib/client.h"

#include "hostsim/lib/backend.h"
#include "hostsim/lib/text.h"

namespace hostsim {

IKxUser* SimUser::AddRef() {
    ++m_refs;
    return this;
}

void SimUser::GetAuthPassphrase(char* buffer, int size) {
    CopyOut(m_authPassphrase, buffer, size);
}

BOOL SimUser::IsTradingPassword(const char* text) {
    return text && !m_tradingPassword.empty() && m_tradingPassword == text;
}

IKxJob* SimClient::CreateJob(int, int) {
    return m_backend.createJob(m_clientId);
}

int SimClient::GetLoginInt(int fieldId) {
    auto it = m_loginInts.find(fieldId);
    return it == m_loginInts.end() ? 0 : it->second;
}

}  // namespace hostsim

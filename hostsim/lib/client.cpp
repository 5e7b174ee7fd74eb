#include "hostsim/lib/client.h"

#include <algorithm>
#include <cstring>

#include "hostsim/lib/backend.h"

namespace hostsim {

IKxUser* SimUser::AddRef() {
    ++m_refs;
    return this;
}

void SimUser::GetAuthPassphrase(char* buffer, int size) {
    if (!buffer || size < 1) return;
    const size_t n = std::min(m_authPassphrase.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, m_authPassphrase.data(), n);
    buffer[n] = '\0';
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

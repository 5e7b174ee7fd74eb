/*
 * Answers questions about the simulated user and login from values held in memory, and has the
 * Backend create jobs under the client's id.
 */
#include "hostsim/lib/client.h"

#include <cstring>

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

// An unset password matches nothing, not even an empty text.
BOOL SimUser::IsTradingPassword(const char* text) {
    return text && !m_tradingPassword.empty() && m_tradingPassword == text;
}

// Counts every call, including those for unknown codes, which leave the outputs untouched. Each
// output may be null.
BOOL SimUser::ResolveSecurity(const char* code, char* market, char* type, char* currency,
                              char* field958) {
    ++m_resolveCalls;
    auto it = m_securities.find(OrEmpty(code));
    if (it == m_securities.end()) return FALSE;
    const SecurityFacts& facts = it->second;
    if (market) std::memcpy(market, &facts.market, sizeof facts.market);
    if (type) std::memcpy(type, &facts.type, sizeof facts.type);
    if (currency) std::memcpy(currency, &facts.currency, sizeof facts.currency);
    if (field958) std::memcpy(field958, &facts.field958, sizeof facts.field958);
    return TRUE;
}

IKxJob* SimClient::CreateJob(int, int) {
    return m_refusesJobs ? nullptr : m_backend.createJob(m_clientId);
}

// An unknown field gives 0, the same as a stored 0.
int SimClient::GetLoginInt(int fieldId) {
    auto it = m_loginInts.find(fieldId);
    return it == m_loginInts.end() ? 0 : it->second;
}

}  // namespace hostsim

#include "hostsim/lib/client.h"

#include "hostsim/lib/backend.h"

namespace hostsim {

IKxUser* SimUser::AddRef() {
    ++m_refs;
    return this;
}

IKxJob* SimClient::CreateJob(int, int) {
    return m_backend.createJob(m_clientId);
}

int SimClient::GetLoginInt(int fieldId) {
    auto it = m_loginInts.find(fieldId);
    return it == m_loginInts.end() ? 0 : it->second;
}

}  // namespace hostsim

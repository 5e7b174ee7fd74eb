#include "hostsim/lib/comm.h"

#include "hostsim/lib/text.h"
#include "hostsim/lib/trace.h"

namespace hostsim {
namespace {

constexpr const char* kSetLogin = "SetLogin";

std::string Text(const char* text) {
    return OrEmpty(text);
}

}  // namespace

SimConnection::SimConnection(Backend& backend, int id, Answer connectAnswer, bool refuseJobs,
                             Observer observer)
    : m_backend(backend),
      m_id(id),
      m_connectAnswer(std::move(connectAnswer)),
      m_refuseJobs(refuseJobs),
      m_observer(std::move(observer)) {}

std::vector<std::string> SimConnection::operations() const {
    std::vector<std::string> names;
    for (const CommCall& call : m_calls) names.push_back(call.operation);
    return names;
}

void SimConnection::record(std::string operation, std::vector<std::string> arguments) {
    m_calls.push_back({std::move(operation), std::move(arguments)});
    if (m_observer) m_observer(*this, m_calls.back());
}

SimJob* SimConnection::answeringJob(const Answer& answer) {
    SimJob* job = m_backend.createJob(clientId());
    m_backend.answerLater(*job, answer);
    return job;
}

void SimConnection::Release() {
    m_released = true;
    record("Release", {});
}

void SimConnection::SetSiteName(const char* name) {
    record("SetSiteName", {Text(name)});
}

void SimConnection::SetBrokerNumber(int number, const char* reserved) {
    record("SetBrokerNumber", {std::to_string(number), Text(reserved)});
}

void SimConnection::SetBalanceMode(int mode) {
    record("SetBalanceMode", {std::to_string(mode)});
}

void SimConnection::AddHost(const char* name, const char* address, WORD port, int reserved1,
                            int reserved2, int reserved3, int reserved4, int reserved5) {
    record("AddHost", {Text(name), Text(address), std::to_string(port), std::to_string(reserved1),
                       std::to_string(reserved2), std::to_string(reserved3),
                       std::to_string(reserved4), std::to_string(reserved5)});
}

void SimConnection::SetStartHost(int index) {
    record("SetStartHost", {std::to_string(index)});
}

void SimConnection::SetHostType(int type) {
    record("SetHostType", {std::to_string(type)});
}

void SimConnection::SetTimeout(DWORD milliseconds) {
    record("SetTimeout", {std::to_string(milliseconds)});
}

void SimConnection::SetLogin(int reserved1, const char* loginText, const char* reserved2,
                             const char* reserved3) {
    record(kSetLogin,
           {std::to_string(reserved1), Text(loginText), Text(reserved2), Text(reserved3)});
}

void SimConnection::Connect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) {
    record("Connect", {std::to_string(reinterpret_cast<uintptr_t>(window)),
                       std::to_string(reserved), std::to_string(message), std::to_string(tag)});
    m_connectJob = answeringJob(m_connectAnswer);
    if (job) *job = m_connectJob;
}

void SimConnection::Disconnect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) {
    record("Disconnect", {std::to_string(reinterpret_cast<uintptr_t>(window)),
                          std::to_string(reserved), std::to_string(message), std::to_string(tag)});
    m_disconnectJob = answeringJob(Answer::Ok());
    if (job) *job = m_disconnectJob;
}

IKxJob* SimConnection::CreateJob(int reserved1, int reserved2) {
    record("CreateJob", {std::to_string(reserved1), std::to_string(reserved2)});
    return m_refuseJobs ? nullptr : m_backend.createJob(clientId());
}

IKxCommConnection* CommService::CreateConnection(int kind, int mode, int reserved) {
    const int id = static_cast<int>(m_connections.size()) + 1;
    m_connections.push_back(std::make_unique<SimConnection>(
        m_backend, id, m_connectAnswer, m_refuseJobs,
        [this](const SimConnection& connection, const CommCall& call) {
            if (!m_observer) return;
            std::string line =
                "comm connection #" + std::to_string(connection.id()) + ": " + call.operation;
            for (size_t i = 0; i < call.arguments.size(); ++i) {
                // The login text is the user's credential: never shown.
                const bool secret = call.operation == kSetLogin && i == 1;
                line += (i == 0 ? " " : ", ") +
                        (secret ? std::string("****") : Quoted(call.arguments[i]));
            }
            m_observer(line);
        }));
    if (m_observer)
        m_observer("comm connection #" + std::to_string(id) + " created (" + std::to_string(kind) +
                   ", " + std::to_string(mode) + ", " + std::to_string(reserved) + ")");
    return m_connections.back().get();
}

}  // namespace hostsim

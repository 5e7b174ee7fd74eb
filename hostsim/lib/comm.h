// The host's comm service ("KxComm"): connections of their own to the broker's hosts. Every
// call on a connection is recorded in order; the job its Connect hands out answers as the test
// says (at once, after a delay, with an error, or never), and the jobs made on it go to the
// back end as a client's do, under the connection's own client id ("KxComm#1", ...).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/kx_services.h"
#include "hostsim/lib/backend.h"

namespace hostsim {

// One call on a connection: the operation's name and its arguments as texts (GBK).
struct CommCall {
    std::string operation;
    std::vector<std::string> arguments;

    bool operator==(const CommCall&) const = default;
};

class SimConnection final : public IKxCommConnection {
public:
    using Observer = std::function<void(const SimConnection&, const CommCall&)>;

    SimConnection(Backend& backend, int id, Answer connectAnswer, bool refuseJobs,
                  Observer observer);

    int id() const { return m_id; }
    std::string clientId() const { return "KxComm#" + std::to_string(m_id); }
    const std::vector<CommCall>& calls() const { return m_calls; }
    // The operations called, in order.
    std::vector<std::string> operations() const;
    bool released() const { return m_released; }
    // The jobs Connect and Disconnect handed out (null until called).
    const SimJob* connectJob() const { return m_connectJob; }
    const SimJob* disconnectJob() const { return m_disconnectJob; }

    void Release() override;
    void SetSiteName(const char* name) override;
    void SetBrokerNumber(int number, const char* reserved) override;
    void SetBalanceMode(int mode) override;
    void AddHost(const char* name, const char* address, WORD port, int reserved1, int reserved2,
                 int reserved3, int reserved4, int reserved5) override;
    void SetStartHost(int index) override;
    void SetHostType(int type) override;
    void SetTimeout(DWORD milliseconds) override;
    void SetLogin(int reserved1, const char* loginText, const char* reserved2,
                  const char* reserved3) override;
    void Connect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) override;
    void Disconnect(HWND window, int reserved, UINT message, WPARAM tag, IKxJob** job) override;
    IKxJob* CreateJob(int reserved1, int reserved2) override;

private:
    void record(std::string operation, std::vector<std::string> arguments);
    SimJob* answeringJob(const Answer& answer);

    Backend& m_backend;
    int m_id;
    Answer m_connectAnswer;
    bool m_refuseJobs;
    Observer m_observer;
    std::vector<CommCall> m_calls;
    SimJob* m_connectJob = nullptr;
    SimJob* m_disconnectJob = nullptr;
    bool m_released = false;
};

class CommService final : public IKxComm {
public:
    explicit CommService(Backend& backend) : m_backend(backend) {}

    // How the Connect jobs of connections made from now on answer; at once with success
    // until set.
    void answerConnect(Answer answer) { m_connectAnswer = std::move(answer); }
    // While set, connections made from now on give no jobs.
    void refuseJobs(bool refuse) { m_refuseJobs = refuse; }
    const std::vector<std::unique_ptr<SimConnection>>& connections() const { return m_connections; }
    // Each call as it comes, the login text masked.
    void SetObserver(std::function<void(const std::string&)> observer) {
        m_observer = std::move(observer);
    }

    IKxCommConnection* CreateConnection(int kind, int mode, int reserved) override;

private:
    Backend& m_backend;
    Answer m_connectAnswer;
    bool m_refuseJobs = false;
    std::vector<std::unique_ptr<SimConnection>> m_connections;
    std::function<void(const std::string&)> m_observer;
};

}  // namespace hostsim

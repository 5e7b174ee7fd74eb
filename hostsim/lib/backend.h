// The simulated back end: answers each job by function number from handlers that a test or
// scenario installs, on the virtual clock, and keeps every job sent and the answer cache.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostsim/lib/job.h"

namespace hostsim {

class Backend {
public:
    using Handler = std::function<Answer(const JobRecord&)>;
    // How an answer reaches the module (a posted message, a sink call); set by the host.
    using Delivery = std::function<void(SimJob&)>;
    using Observer = std::function<void(const SimJob&)>;

    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    void on(int function, Answer answer);
    void on(int function, Handler handler);
    // Answers every function without a handler of its own (none: such jobs wait forever).
    void otherwise(Handler handler) { m_otherwise = std::move(handler); }
    void clearHandlers() {
        m_handlers.clear();
        m_otherwise = nullptr;
    }
    void setDelivery(Delivery delivery) { m_delivery = std::move(delivery); }
    void setObservers(Observer sent, Observer answered);

    SimJob* createJob(const std::string& clientId);
    void submit(SimJob& job);
    // A job the host answers itself (a connection's), on the clock as a sent job would be; it
    // is not listed among the jobs sent.
    void answerLater(SimJob& job, Answer answer);
    // Lets virtual time pass until the job is answered or the time is up.
    void waitFor(SimJob& job, DWORD milliseconds);
    // Answers a job still waiting for its answer, out of order; false when there is none.
    bool answerNow(int jobId, const Answer& answer);
    // Delivers every answer whose moment has come.
    void deliverDue();
    bool hasDueAnswers() const;

    SimJob* find(int jobId);
    // The jobs sent, in sending order; with a function number only those.
    std::vector<const JobRecord*> sent(int function = 0) const;

    // The answer cache: answers kept by client and key.
    void cache(const std::string& key, const SimJob& job);
    SimJob* cached(const std::string& clientId, const std::string& key, bool remove);
    void dropCached(const std::string& clientId, const std::string& key);
    bool isCached(const std::string& clientId, const std::string& key) const;

private:
    struct Pending {
        int jobId;
        int64_t dueUtcMs;  // -1: never, until answered by hand
        Answer answer;
    };
    struct CachedAnswer {
        int function;
        Answer answer;
    };

    Answer answerFor(const JobRecord& record) const;
    void complete(SimJob& job, const Answer& answer);
    int64_t onClock(int64_t nowUtcMs);

    std::map<int, Handler> m_handlers;
    Handler m_otherwise;
    std::vector<std::unique_ptr<SimJob>> m_jobs;
    std::vector<int> m_sentOrder;  // a job sent twice is listed twice
    std::vector<Pending> m_pending;
    std::map<std::pair<std::string, std::string>, CachedAnswer> m_cache;
    Delivery m_delivery;
    Observer m_onSent;
    Observer m_onAnswered;
    int m_clockListener = 0;
};

}  // namespace hostsim

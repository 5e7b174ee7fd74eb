/*
 * Takes simulated jobs from creation to answer on the virtual clock. A submitted job is noted,
 * given an answer by its handler and queued with a due time; the clock listener then delivers what
 * has come due. Scheduled answers and those given by hand both end in complete, which informs the
 * observer and then the delivery. Jobs are kept until the Backend goes, so job pointers stay valid
 * that long, and a job's id is its position in m_jobs plus one.
 */
#include "hostsim/lib/backend.h"

#include <algorithm>

#include "win32sim/win32sim.h"

namespace hostsim {

Backend::Backend() {
    m_clockListener = win32sim::AddClockListener([this](int64_t now) { return onClock(now); });
}

// The listener holds this object's address, so it must be gone before the object is.
Backend::~Backend() {
    win32sim::RemoveClockListener(m_clockListener);
}

void Backend::on(int function, Answer answer) {
    m_handlers[function] = [answer](const JobRecord&) { return answer; };
}

void Backend::on(int function, Handler handler) {
    m_handlers[function] = std::move(handler);
}

void Backend::setObservers(Observer sent, Observer answered) {
    m_onSent = std::move(sent);
    m_onAnswered = std::move(answered);
}

SimJob* Backend::createJob(const std::string& clientId) {
    const int id = static_cast<int>(m_jobs.size()) + 1;
    m_jobs.push_back(std::make_unique<SimJob>(*this, id, clientId));
    return m_jobs.back().get();
}

// A function without a handler gets no answer: a test answers it by hand.
Answer Backend::answerFor(const JobRecord& record) const {
    auto it = m_handlers.find(record.function);
    if (it != m_handlers.end()) return it->second(record);
    return m_otherwise ? m_otherwise(record) : Answer::Never();
}

// The observer sees the job before a handler chooses its answer. Even an answer without delay is
// only queued here, so submit returns before delivery.
void Backend::submit(SimJob& job) {
    m_sentOrder.push_back(job.record().id);
    if (m_onSent) m_onSent(job);
    answerLater(job, answerFor(job.record()));
}

void Backend::answerLater(SimJob& job, Answer answer) {
    // At time 1000 a delay of 200 makes the answer due at 1200. A job that is never answered is
    // queued too, with -1, so that answerNow can find it.
    const int64_t due = answer.never ? -1 : win32sim::NowUtcMs() + answer.delayMs;
    m_pending.push_back({job.record().id, due, std::move(answer)});
}

// Advances by the shorter of the timeout and the time left: due at 1200, now 1000 and a timeout of
// 5000 give 200. An overdue answer gives 0, and a job with no scheduled answer uses the whole
// timeout.
void Backend::waitFor(SimJob& job, DWORD milliseconds) {
    auto it = std::find_if(m_pending.begin(), m_pending.end(),
                           [&](const Pending& p) { return p.jobId == job.record().id; });
    int64_t wait = milliseconds;
    if (it != m_pending.end() && it->dueUtcMs >= 0)
        wait = std::min<int64_t>(wait, std::max<int64_t>(0, it->dueUtcMs - win32sim::NowUtcMs()));
    win32sim::Advance(static_cast<uint32_t>(wait));
}

bool Backend::answerNow(int jobId, const Answer& answer) {
    auto it = std::find_if(m_pending.begin(), m_pending.end(),
                           [&](const Pending& p) { return p.jobId == jobId; });
    SimJob* job = find(jobId);
    if (it == m_pending.end() || !job) return false;
    // Erased before completing, because the delivery may submit jobs, which would invalidate the
    // iterator, and because the scheduled answer must not follow this one.
    m_pending.erase(it);
    complete(*job, answer);
    return true;
}

void Backend::complete(SimJob& job, const Answer& answer) {
    job.Complete(answer);
    if (m_onAnswered) m_onAnswered(job);
    if (m_delivery) m_delivery(job);
}

bool Backend::hasDueAnswers() const {
    const int64_t now = win32sim::NowUtcMs();
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [&](const Pending& p) { return p.dueUtcMs >= 0 && p.dueUtcMs <= now; });
}

void Backend::deliverDue() {
    // Taken out first: a delivery may send further jobs.
    const int64_t now = win32sim::NowUtcMs();
    std::vector<Pending> due;
    // Moves the due entries to the back while keeping their order, so they go out in the order
    // queued and not by due time. At 1300, an answer queued first and due at 1200 precedes one due
    // at 1100.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(), [&](const Pending& p) {
        return p.dueUtcMs < 0 || p.dueUtcMs > now;
    });
    std::move(split, m_pending.end(), std::back_inserter(due));
    m_pending.erase(split, m_pending.end());
    for (Pending& p : due)
        if (SimJob* job = find(p.jobId)) complete(*job, p.answer);
}

// Returns the earliest due time still ahead, or -1 when there is none. The search follows the
// delivery so that it includes answers queued meanwhile.
int64_t Backend::onClock(int64_t nowUtcMs) {
    deliverDue();
    int64_t next = -1;
    for (const Pending& p : m_pending)
        if (p.dueUtcMs > nowUtcMs && (next < 0 || p.dueUtcMs < next)) next = p.dueUtcMs;
    return next;
}

// Ids start at 1, so 0, negative and unissued ids give null.
SimJob* Backend::find(int jobId) {
    if (jobId < 1 || jobId > static_cast<int>(m_jobs.size())) return nullptr;
    return m_jobs[jobId - 1].get();
}

std::vector<const JobRecord*> Backend::sent(int function) const {
    std::vector<const JobRecord*> sent;
    for (int id : m_sentOrder) {
        const JobRecord& r = m_jobs[id - 1]->record();
        if (function == 0 || r.function == function) sent.push_back(&r);
    }
    return sent;
}

// Keeps a copy of the answer and function, not the job. The client is part of the key, so clients
// do not see each other's entries, and storing again replaces the entry.
void Backend::cache(const std::string& key, const SimJob& job) {
    m_cache[{job.record().clientId, key}] = {job.record().function, job.answer()};
}

// Each hit makes a new job that is already answered. It is completed directly, so neither
// observers nor delivery run, and it does not appear in sent.
SimJob* Backend::cached(const std::string& clientId, const std::string& key, bool remove) {
    auto it = m_cache.find({clientId, key});
    if (it == m_cache.end()) return nullptr;
    SimJob* job = createJob(clientId);
    job->SetFunction(it->second.function);
    job->Complete(it->second.answer);
    if (remove) m_cache.erase(it);
    return job;
}

void Backend::dropCached(const std::string& clientId, const std::string& key) {
    m_cache.erase({clientId, key});
}

bool Backend::isCached(const std::string& clientId, const std::string& key) const {
    return m_cache.count({clientId, key}) != 0;
}

}  // namespace hostsim

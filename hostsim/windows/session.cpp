/*
 * Answers each sent job at once from rows stored by function number, then posts the job's id to
 * its window, for Find to turn back into the job. Jobs stay until the session ends, so their
 * pointers remain valid.
 */
#include "hostsim/windows/session.h"

#include <cstring>

namespace winhost {

void Job::Reset(int mode) {
    if (mode == 0) m_fields.clear();
}

void Job::SetField(int id, const char* text, int secret) {
    m_fields.push_back({id, text ? text : "", secret != 0});
}

BOOL Job::Send(HWND window, UINT message, WPARAM tag, int) {
    m_session.Deliver(*this, window, message, tag);
    return TRUE;
}

BOOL Job::NextRow() {
    // With two rows and m_row at -1, calls reach rows 0 and 1, then return FALSE, leaving m_row at
    // 1.
    if (m_row + 1 >= static_cast<int>(m_rows.size())) return FALSE;
    ++m_row;
    return TRUE;
}

BOOL Job::SetRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return FALSE;
    m_row = row;
    return TRUE;
}

BOOL Job::GetField(int id, char* buffer, int size, int) {
    // Before the first NextRow, -1 reads as row 0.
    const int row = m_row < 0 ? 0 : m_row;
    if (!buffer || size <= 0 || row >= static_cast<int>(m_rows.size())) return FALSE;
    const auto found = m_rows[row].find(id);
    if (found == m_rows[row].end()) return FALSE;
    lstrcpynA(buffer, found->second.c_str(), size);
    return TRUE;
}

Job* Session::Find(WPARAM id) const {
    for (const auto& job : m_jobs)
        if (static_cast<WPARAM>(job->id()) == id) return job.get();
    return nullptr;
}

void Session::Deliver(Job& job, HWND window, UINT message, WPARAM tag) {
    if (onSend) onSend(job);
    const auto answer = m_answers.find(job.function());
    job.Answer(answer == m_answers.end() ? std::vector<Row>{} : answer->second);
    // Posted even when the function has no stored rows, and only after the answer is in place.
    if (window) PostMessageA(window, message, static_cast<WPARAM>(job.id()), tag);
}

IKxJob* Session::CreateJob(int, int) {
    m_jobs.push_back(std::make_unique<Job>(*this, static_cast<int>(m_jobs.size()) + 1));
    return m_jobs.back().get();
}

}  // namespace winhost

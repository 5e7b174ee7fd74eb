/*
 * Records the request a module builds and plays back the answer the job is given. Field setters
 * append in call order, Send and SendAsync note how the answer is to travel and submit the job to
 * the back end, and Complete stores the answer. Reading goes through a cursor that starts before
 * the first row: NextRow or SetRow places it, then GetField and GetFieldBinary read from the row
 * it stands on.
 */
#include "hostsim/lib/job.h"

#include <algorithm>
#include <cstring>

#include "hostsim/lib/backend.h"
#include "hostsim/lib/text.h"

namespace hostsim {

// Searches from the back because a field set twice is recorded twice: after 5="a" and 5="b" the
// result is "b". The pointer leads into the fields vector, so a later field call or Reset(0) can
// invalidate it.
const FieldCall* JobRecord::field(int id) const {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

SimJob::SimJob(Backend& backend, int id, std::string clientId) : m_backend(backend) {
    m_record.id = id;
    m_record.clientId = std::move(clientId);
    m_record.refs = 1;
}

void SimJob::Complete(const Answer& answer) {
    m_answer = answer;
    m_record.answered = true;
    m_cursor = -1;
}

// Only the count falls; the object does not delete itself at zero.
void SimJob::Release() {
    --m_record.refs;
}

void SimJob::Reset(int mode) {
    ++m_record.resetCount;
    m_record.resetArgument = mode;
    // A mark notes how many fields precede it: after three field calls its position is 3.
    if (mode != 0) {
        m_record.resets.push_back({mode, m_record.fields.size()});
        return;
    }
    m_record.resets.push_back({0, 0});
    m_record.function = 0;
    m_record.fields.clear();
}

void SimJob::SetFunction(int number) {
    m_record.function = number;
}

void SimJob::SetField(int id, const char* text, int secret) {
    m_record.fields.push_back({id, OrEmpty(text), secret != 0, false});
}

void SimJob::SetFieldInt(int id, int value) {
    m_record.fields.push_back({id, std::to_string(value), false, true});
}

void SimJob::SetFieldBinary(int id, const void* data, int length, int, int) {
    std::string bytes;
    if (data && length > 0) bytes.assign(static_cast<const char*>(data), length);
    m_record.fields.push_back({id, std::move(bytes), false, false, true});
}

void SimJob::BeginAnswer() {
    ++m_record.beginAnswerCount;
}

BOOL SimJob::Send(HWND window, UINT message, WPARAM tag, int) {
    m_record.window = window;
    m_record.message = message;
    m_record.tag = tag;
    m_record.mode = window ? SendMode::Window : SendMode::Sync;
    m_backend.submit(*this);
    return TRUE;
}

BOOL SimJob::SendAsync(IJobAnswerSink* sink, int userData, int) {
    m_record.sink = sink;
    m_record.userData = userData;
    m_record.mode = SendMode::Async;
    m_backend.submit(*this);
    return TRUE;
}

// Returns 0 once answered, else 1. Without block it only polls; with block the limit is recorded
// even if the answer is already there.
int SimJob::Wait(DWORD milliseconds, int block) {
    if (block) m_record.waits.push_back(milliseconds);
    if (!m_record.answered && block) m_backend.waitFor(*this, milliseconds);
    return m_record.answered ? 0 : 1;
}

int SimJob::GetErrorCode() {
    return m_answer.errorCode;
}

const char* SimJob::GetErrorText() {
    return m_answer.errorText.c_str();
}

int SimJob::GetRowCount() {
    // With 5 announced and two rows held this returns 5, yet NextRow stops after two.
    if (m_answer.announcedRows >= 0) return m_answer.announcedRows;
    return static_cast<int>(m_answer.rows.size());
}

void SimJob::Rewind() {
    m_cursor = -1;
}

BOOL SimJob::NextRow() {
    if (m_cursor + 1 >= static_cast<int>(m_answer.rows.size())) return FALSE;
    ++m_cursor;
    return TRUE;
}

BOOL SimJob::SetRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_answer.rows.size())) return FALSE;
    m_cursor = row;
    return TRUE;
}

const Row* SimJob::currentRow() const {
    if (m_cursor < 0 || m_cursor >= static_cast<int>(m_answer.rows.size())) return nullptr;
    return &m_answer.rows[m_cursor];
}

std::optional<std::string> SimJob::fieldText(int id) const {
    const Row* row = currentRow();
    if (!row) return std::nullopt;
    auto it = row->find(id);
    if (it != row->end()) return it->second;
    // Asked only while the cursor stands on a row, and only for a field that row lacks.
    if (m_answer.otherFields) return m_answer.otherFields(static_cast<size_t>(m_cursor), id);
    return std::nullopt;
}

BOOL SimJob::GetField(int id, char* buffer, int size, int) {
    if (!buffer || size < 1) return FALSE;
    buffer[0] = '\0';
    // A row's own field is copied out as it stands, without a copy of its own first.
    if (const Row* row = currentRow()) {
        const auto it = row->find(id);
        if (it != row->end()) {
            CopyOut(it->second, buffer, size);
            return TRUE;
        }
    }
    const std::optional<std::string> text = fieldText(id);
    if (!text) return FALSE;
    CopyOut(*text, buffer, size);
    return TRUE;
}

BOOL SimJob::GetFieldBinary(int id, void* buffer, int* length, int, int) {
    if (!length) return FALSE;
    const std::optional<std::string> data = fieldText(id);
    if (!data || !buffer || *length < 0) {
        *length = 0;
        return FALSE;
    }
    // *length is the capacity going in and the count copied coming out: 10 bytes into room for 4
    // give 4 and TRUE.
    const size_t copied = std::min(data->size(), static_cast<size_t>(*length));
    std::memcpy(buffer, data->data(), copied);
    *length = static_cast<int>(copied);
    return TRUE;
}

}  // namespace hostsim

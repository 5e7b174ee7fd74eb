// A job of the simulated host: the request as the module filled it, recorded call by call,
// and the answer the back end gave it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/kx_job.h"

namespace hostsim {

class Backend;

// One answer row: field number to text (GBK).
using Row = std::map<int, std::string>;

struct Answer {
    int errorCode = 0;
    std::string errorText;  // GBK
    std::vector<Row> rows;
    uint32_t delayMs = 0;    // virtual time between sending and answering
    bool never = false;      // no answer at all: waits time out, a test may answer by hand
    int errorNumber = 0;     // the back end's own number of the failure
    int announcedRows = -1;  // when not -1, the row count claimed, more than the rows held
    // The text of a field a row does not hold, by row index and field number; none: absent.
    std::function<std::optional<std::string>(size_t row, int id)> otherFields = {};

    static Answer Ok(std::vector<Row> rows = {}) { return Answer{0, "", std::move(rows)}; }
    static Answer Error(int code, std::string text, int number = 0) {
        Answer a{code, std::move(text), {}};
        a.errorNumber = number;
        return a;
    }
    static Answer Never() {
        Answer a;
        a.never = true;
        return a;
    }
};

struct FieldCall {
    int id = 0;
    std::string value;  // GBK; an integer field holds its decimal text, a binary one its bytes
    bool secret = false;
    bool isInt = false;
    bool isBinary = false;
};

// A Reset: its argument and the number of field calls before it. Reset(0) clears the request;
// any other argument is a mark that leaves it as it is.
struct ResetCall {
    int argument = 0;
    size_t position = 0;
};

enum class SendMode { NotSent, Window, Sync, Async };

struct JobRecord {
    int id = 0;
    std::string clientId;
    int function = 0;
    int resetCount = 0;
    int resetArgument = -1;         // of the last Reset
    std::vector<ResetCall> resets;  // in call order
    std::vector<FieldCall> fields;  // in call order
    int prepareCount = 0;
    std::vector<uint32_t> waits;  // the time limit of each blocking Wait
    SendMode mode = SendMode::NotSent;
    HWND window = nullptr;
    UINT message = 0;
    WPARAM tag = 0;
    IJobAnswerSink* sink = nullptr;
    int userData = 0;
    bool answered = false;
    int beginAnswerCount = 0;
    int refs = 0;

    bool released() const { return refs <= 0; }
    // The last value set for the field, or null.
    const FieldCall* field(int id) const;
};

class SimJob final : public IKxJob {
public:
    SimJob(Backend& backend, int id, std::string clientId);

    JobRecord& record() { return m_record; }
    const JobRecord& record() const { return m_record; }
    const Answer& answer() const { return m_answer; }
    void AddRef() { ++m_record.refs; }
    // Makes the answer current; the caller delivers it.
    void Complete(const Answer& answer);

    void Release() override;
    void Reset(int mode) override;
    void SetFunction(int number) override;
    void SetField(int id, const char* text, int secret) override;
    void SetFieldInt(int id, int value) override;
    void SetFieldBinary(int id, const void* data, int length, int reserved1,
                        int reserved2) override;
    BOOL GetFieldBinary(int id, void* buffer, int* length, int reserved1, int reserved2) override;
    void Prepare() override { ++m_record.prepareCount; }
    void BeginAnswer() override;
    BOOL Send(HWND window, UINT message, WPARAM tag, int reserved) override;
    BOOL SendAsync(IJobAnswerSink* sink, int userData, int reserved) override;
    int Wait(DWORD milliseconds, int block) override;
    int GetErrorCode() override;
    const char* GetErrorText() override;
    int GetRowCount() override;
    void Rewind() override;
    BOOL NextRow() override;
    BOOL SetRow(int row) override;
    BOOL GetField(int id, char* buffer, int size, int reserved) override;
    int GetFunction() override { return m_record.function & 0xffff; }
    int GetErrorNumber() override { return m_answer.errorNumber; }

private:
    const Row* currentRow() const;
    // The current row's field: its own text or what the answer's other fields give.
    std::optional<std::string> fieldText(int id) const;

    Backend& m_backend;
    JobRecord m_record;
    Answer m_answer;
    int m_cursor = -1;
};

}  // namespace hostsim

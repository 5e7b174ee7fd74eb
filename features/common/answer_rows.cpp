#include "features/common/answer_rows.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/containers/distinct_texts.h"
#include "features/common/answer_writer.h"

namespace {

// Reads one field of every row in turn into a buffer of the window's size.
class FieldWalk {
public:
    FieldWalk(IKxJob& job, int id, int size) : m_job(job), m_id(id), m_buffer(size > 0 ? size : 1) {
        job.Rewind();
    }
    // Reads the next row's field; false after the last row.
    bool Next() {
        if (!m_job.NextRow()) return false;
        char* buffer = m_buffer.data();
        buffer[0] = '\0';
        m_job.GetField(m_id, buffer, static_cast<int>(m_buffer.size()), 0);
        buffer[m_buffer.size() - 1] = '\0';
        return true;
    }
    bool Next(std::string_view& value) {
        if (!Next()) return false;
        value = std::string_view(m_buffer.data(), std::strlen(m_buffer.data()));
        return true;
    }
    // Whether the field read is the text (which holds no NUL), compared byte by byte: the host
    // has only just written the field, and a wider load across the pieces it was written in
    // waits for them to reach memory. The terminator first, then from the end: the codes of
    // one answer share their leading digits.
    bool Holds(std::string_view text) const {
        if (text.size() >= m_buffer.size()) return false;
        const char* field = m_buffer.data();
        if (field[text.size()] != '\0') return false;
        for (size_t i = text.size(); i-- > 0;)
            if (field[i] != text[i]) return false;
        return true;
    }

private:
    IKxJob& m_job;
    int m_id;
    std::vector<char> m_buffer;
};

std::string_view TrimmedOfBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

BOOL SeekRow(IKxJob& job, int row) {
    job.Rewind();
    return row >= 0 && job.SetRow(row);
}

BOOL StepToRow(IKxJob& job, int row) {
    job.Rewind();
    if (row < 0) return FALSE;
    for (int i = 0; i <= row; ++i)
        if (!job.NextRow()) return FALSE;
    return TRUE;
}

CCachedAnswer::CCachedAnswer(IAddinPort* host, const char* key, BOOL remove, const char* reader)
    : m_job(lookUp(host, key, remove, reader)) {}

IKxJob* CCachedAnswer::lookUp(IAddinPort* host, const char* key, BOOL remove, const char* reader) {
    if (!host) return nullptr;
    CKxClientPtr client(host->GetClient());
    if (!client || !MayReadAnswer(host, *client, key, reader)) return nullptr;
    IKxJob* job = host->GetCachedAnswer(client, key, remove);
    if (job && remove) ForgetAnswerWriter(host, *client, key);
    return job;
}

std::vector<std::string> DistinctFieldValues(IKxJob& job, int id, int size) {
    CDistinctTexts distinct;
    FieldWalk walk(job, id, size);
    for (std::string_view value; walk.Next(value);) {
        value = TrimmedOfBlanks(value);
        if (!value.empty()) distinct.Add(value);
    }
    return distinct.TakeTexts();
}

int FindRowWithField(IKxJob& job, int id, int size, const char* text) {
    const std::string_view wanted(text ? text : "");
    FieldWalk walk(job, id, size);
    for (int row = 0; walk.Next(); ++row)
        if (walk.Holds(wanted)) return row;
    return -1;
}

int CountRowsWithField(IKxJob& job, int id, int size, const char* text) {
    const std::string_view wanted(text ? text : "");
    FieldWalk walk(job, id, size);
    int count = 0;
    while (walk.Next())
        if (walk.Holds(wanted)) ++count;
    return count;
}

CString OrderAnswerText(IKxJob& job, const char* numberedFormat, const char* fallback,
                        int numberSize, int messageSize) {
    job.Rewind();
    job.NextRow();
    CString text;
    const CString number = ReadField(job, 146, numberSize);
    if (!number.IsEmpty()) {
        text.Format(numberedFormat, static_cast<const char*>(number));
        return text;
    }
    text = ReadField(job, 149, messageSize);
    text.Trim(' ');
    return text.IsEmpty() ? CString(fallback) : text;
}

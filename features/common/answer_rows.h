// Rows of an answer, live or kept in the host's answer cache. A field is read into a buffer of
// the size the window gives, so a text is cut to size - 1 bytes as the window's own buffer
// would cut it. The two ways the windows put a job on a row give the same row:
//   SeekRow:   Rewind, then SetRow(n);
//   StepToRow: Rewind, then NextRow n + 1 times.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <afxwin.h>

#include "core/host_services.h"
#include "core/job_fields.h"
#include "host/addin_port.h"

BOOL SeekRow(IKxJob& job, int row);
BOOL StepToRow(IKxJob& job, int row);

// The distinct values of the field over all rows, blanks and tabs trimmed at both ends and
// empty ones passed over, in the order of their first row.
std::vector<std::string> DistinctFieldValues(IKxJob& job, int id, int size);
// The first row (counting from 0) whose field equals the text exactly; -1 when none does.
int FindRowWithField(IKxJob& job, int id, int size, const char* text);
// The number of rows whose field equals the text exactly.
int CountRowsWithField(IKxJob& job, int id, int size, const char* text);

// The back end's word on an accepted order, from its first row: the order number (field 146,
// read with numberSize bytes) in numberedFormat's "%s"; else field 149 (messageSize bytes)
// without the spaces at its ends; else fallback.
CString OrderAnswerText(IKxJob& job, const char* numberedFormat, const char* fallback,
                        int numberSize, int messageSize);

// A field of the current row and the member of the window it fills, read with a buffer of
// size bytes: a window's row reading written as a table.
template <class W>
struct RowMember {
    int id;
    int size;
    CString W::*member;
};

template <class W, size_t N>
void ReadRowInto(IKxJob& job, W& window, const RowMember<W> (&fields)[N]) {
    for (const RowMember<W>& field : fields)
        window.*field.member = ReadField(job, field.id, field.size);
}

// A cached answer taken by its key for the scope: the client is asked for only as long as the
// lookup takes; the job, when the host still holds one, is released at the end of the scope.
// A reader that names its feature code finds only an answer a window of that code cached
// (features/common/answer_writer.h).
class CCachedAnswer {
public:
    CCachedAnswer(IAddinPort* host, const char* key, BOOL remove = FALSE,
                  const char* reader = nullptr);

    explicit operator bool() const { return m_job.Get() != nullptr; }
    IKxJob& operator*() const { return *m_job.Get(); }
    IKxJob* operator->() const { return m_job.Get(); }

private:
    static IKxJob* lookUp(IAddinPort* host, const char* key, BOOL remove, const char* reader);

    CKxJobPtr m_job;
};

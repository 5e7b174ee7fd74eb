#include "features/common/answer_rows.h"

#include <cstdlib>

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

CString ReadField(IKxJob& job, int id, int size) {
    CString text;
    if (size < 1) return text;
    char* buffer = text.GetBuffer(size);
    buffer[0] = '\0';
    job.GetField(id, buffer, size, 0);
    buffer[size - 1] = '\0';
    text.ReleaseBuffer();
    return text;
}

int ReadFieldInt(IKxJob& job, int id, int size) {
    return std::atoi(ReadField(job, id, size));
}

CCachedAnswer::CCachedAnswer(IAddinPort* host, const char* key, BOOL remove)
    : m_job(lookUp(host, key, remove)) {}

IKxJob* CCachedAnswer::lookUp(IAddinPort* host, const char* key, BOOL remove) {
    if (!host) return nullptr;
    CKxClientPtr client(host->GetClient());
    return client ? host->GetCachedAnswer(client, key, remove) : nullptr;
}

/*
 * Reads a job's field straight into a CString's buffer, as text or converted to a number.
 */
#include "core/job_fields.h"

#include <cstdlib>

CString ReadField(IKxJob& job, int id, int size) {
    CString text;
    if (size < 1) return text;
    char* buffer = text.GetBuffer(size);
    // Leaves an empty text if GetField writes nothing.
    buffer[0] = '\0';
    job.GetField(id, buffer, size, 0);
    // ReleaseBuffer measures the text up to its terminator, so one must lie within the buffer.
    buffer[size - 1] = '\0';
    text.ReleaseBuffer();
    return text;
}

int ReadFieldInt(IKxJob& job, int id, int size) {
    return std::atoi(ReadField(job, id, size));
}

// A field of a job's current answer row, read into a buffer of the size the caller gives, so a
// text is cut to size - 1 bytes as the caller's own buffer would cut it.
#pragma once

#include <afxwin.h>

#include "host/kx_job.h"

// The current row's field; empty when missing.
CString ReadField(IKxJob& job, int id, int size);
// The same read as a decimal number (atoi's reading: 0 for an empty or missing field).
int ReadFieldInt(IKxJob& job, int id, int size = 32);

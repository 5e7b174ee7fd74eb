// One process-wide first-chance exception filter: it sees every exception of every thread
// before any handler, and a non-zero result ends the dispatch and resumes the thread with the
// context as the filter left it. A zero result lets the exception go on as if there were no
// filter.
#pragma once

#include "windows.h"

using ExceptionFilter = int (*)(EXCEPTION_RECORD* pRecord, CONTEXT* pContext);

// Sets the filter (a later call replaces it; null lets every exception pass). 1 on success, 0
// when the system's first-chance mechanism cannot be reached.
int InstallExceptionFilter(ExceptionFilter pFilter);

// The first-chance handler that asks the filter.
LONG CALLBACK ExceptionFilterStub(EXCEPTION_POINTERS* pException);

// First-chance exception handlers and the breakpoint trap.
//
// Exceptions are the processor's faults, which Linux delivers as signals: SIGSEGV, SIGBUS,
// SIGILL, SIGFPE and SIGTRAP (a raised one too). The first handler added installs the stand-in
// on those signals; each exception goes to the handlers in their order, and one that answers
// EXCEPTION_CONTINUE_EXECUTION resumes the thread with the context as the handler left it
// (Rip, Rsp, Rbp). When none does, the signal goes on to the disposition it had before, as an
// unhandled exception would: a default action ends the process. A signal handler installed
// later with signal() or sigaction() takes the signal away from the stand-in.
#pragma once

#include "win32/types.h"
#include "win32/threads.h"

#define EXCEPTION_ACCESS_VIOLATION 0xC0000005L
#define EXCEPTION_IN_PAGE_ERROR 0xC0000006L
#define EXCEPTION_ILLEGAL_INSTRUCTION 0xC000001DL
#define EXCEPTION_INT_DIVIDE_BY_ZERO 0xC0000094L
#define EXCEPTION_INT_OVERFLOW 0xC0000095L
#define EXCEPTION_FLT_DIVIDE_BY_ZERO 0xC000008EL
#define EXCEPTION_FLT_INVALID_OPERATION 0xC0000090L
#define EXCEPTION_BREAKPOINT 0x80000003L
#define EXCEPTION_SINGLE_STEP 0x80000004L

#define EXCEPTION_CONTINUE_EXECUTION (-1)
#define EXCEPTION_CONTINUE_SEARCH 0

#define EXCEPTION_MAXIMUM_PARAMETERS 15

typedef struct _EXCEPTION_RECORD {
    DWORD ExceptionCode;
    DWORD ExceptionFlags;
    struct _EXCEPTION_RECORD* ExceptionRecord;
    PVOID ExceptionAddress;
    DWORD NumberParameters;
    ULONG_PTR ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS];
} EXCEPTION_RECORD, *PEXCEPTION_RECORD;

typedef struct _EXCEPTION_POINTERS {
    PEXCEPTION_RECORD ExceptionRecord;
    PCONTEXT ContextRecord;
} EXCEPTION_POINTERS, *PEXCEPTION_POINTERS;

typedef LONG(CALLBACK* PVECTORED_EXCEPTION_HANDLER)(PEXCEPTION_POINTERS exception);

extern "C" {
// A non-zero first puts the handler before the others. Returns a handle for removal, or null.
WIN32_API PVOID AddVectoredExceptionHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler);
WIN32_API ULONG RemoveVectoredExceptionHandler(PVOID handle);
// Raises a breakpoint exception in the calling thread.
WIN32_API void DebugBreak(void);
}

/*
 * Checks that vectored exception handlers are called in order, can resume execution and can be
 * removed, and that an exception they all decline ends the process.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "windows.h"

namespace {

// Handlers are plain functions without a context argument, so they report through globals.
DWORD g_seenCode = 0;
int g_calls = 0;

LONG CALLBACK ContinuesAfterSegv(PEXCEPTION_POINTERS exception) {
    ++g_calls;
    g_seenCode = exception->ExceptionRecord->ExceptionCode;
    return g_seenCode == static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION)
               ? EXCEPTION_CONTINUE_EXECUTION
               : EXCEPTION_CONTINUE_SEARCH;
}

LONG CALLBACK Declines(PEXCEPTION_POINTERS) {
    ++g_calls;
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(VectoredExceptions, AHandlerSeesTheExceptionAndCanContinue) {
    g_calls = 0;
    // A first argument of 0 appends and 1 puts in front. ContinuesAfterSegv therefore runs first,
    // and Declines is not reached.
    PVOID decline = AddVectoredExceptionHandler(0, Declines);
    PVOID handler = AddVectoredExceptionHandler(1, ContinuesAfterSegv);
    ASSERT_NE(handler, nullptr);
    // Continuing returns from raise; a real bad access would run the same instruction again.
    raise(SIGSEGV);
    EXPECT_EQ(g_seenCode, static_cast<DWORD>(EXCEPTION_ACCESS_VIOLATION));
    EXPECT_EQ(g_calls, 1);  // the first handler ended the dispatch
    EXPECT_EQ(RemoveVectoredExceptionHandler(handler), 1u);
    EXPECT_EQ(RemoveVectoredExceptionHandler(decline), 1u);
    EXPECT_EQ(RemoveVectoredExceptionHandler(handler), 0u);
}

TEST(VectoredExceptionsDeathTest, AnExceptionNoHandlerTakesEndsTheProcess) {
    // The statement runs in a child process, so the handler it adds does not stay in this one.
    EXPECT_DEATH(
        {
            AddVectoredExceptionHandler(1, Declines);
            DebugBreak();
        },
        "");
}

}  // namespace

/*
 * Tests a set of independent debugging helpers: stack frame walking, exception filters and signal
 * handlers, an armed debug break, debug-register breakpoints and message names. The stack tests
 * inspect real compiled frames, so their helpers are kept out of line. The filter and break tests
 * share g_filtered and the process-wide filter; the fixture clears the first before each test and
 * replaces the second afterwards. The break tests use that fixture too, because a raised
 * breakpoint needs a filter that accepts it for the test to go on.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "base/debug/debug_break.h"
#include "base/debug/exception_filter.h"
#include "base/debug/hardware_breakpoint.h"
#include "base/debug/signal_handler.h"
#include "base/debug/stack_frames.h"
#include "base/debug/window_message_names.h"
#include "win32sim/win32sim.h"

namespace {

// --- Stack frames ------------------------------------------------------------------------

__attribute__((noinline)) bool DescribesItsCaller() {
    StackFrameInfo info;
    GetStackFrameInfo(&info, 0);
    // __builtin_return_address(0) is the compiler's own view of this frame, which makes it an
    // independent value to compare with.
    const bool same = reinterpret_cast<void*>(info.nReturnAddress) == __builtin_return_address(0);
    asm volatile("" ::: "memory");
    return same;
}

__attribute__((noinline)) void* CallsGetReturnAddressHere() {
    void* address = GetReturnAddressHere();
    // Having something left to do after the call keeps the compiler from making it a tail call; as
    // a jump, it would yield an address in this function's caller.
    asm volatile("" ::: "memory");
    return address;
}

TEST(StackFrames, LinkZeroDescribesTheCallersFrame) {
    EXPECT_TRUE(DescribesItsCaller());
}

__attribute__((noinline)) void WalksOneFrameOut(void** seen, void** expected) {
    *expected = __builtin_return_address(0);
    StackFrameInfo own, outer;
    GetStackFrameInfo(&own, 0);
    // The outer link of one frame is the input for the next, so repeating this step climbs the
    // stack.
    GetStackFrameInfo(&outer, own.nOuterLink);
    // The outer frame is the test body; its return address is where the test runner called it.
    *seen = reinterpret_cast<void*>(own.nReturnAddress);
    EXPECT_NE(outer.nReturnAddress, 0u);
    EXPECT_GT(outer.nFirstArgument, own.nFirstArgument);  // the stack grows down
    // The link is the address of the outer frame's first argument, not a frame number.
    EXPECT_EQ(own.nOuterLink, outer.nFirstArgument);
    asm volatile("" ::: "memory");
}

TEST(StackFrames, TheOuterLinkLeadsToTheNextFrame) {
    void* seen = nullptr;
    void* expected = nullptr;
    WalksOneFrameOut(&seen, &expected);
    EXPECT_EQ(seen, expected);
    StackFrameInfo none;
    // A link that leads nowhere gives zeros, so a walk can end on a zero return address.
    GetStackFrameInfo(&none, 1);  // names no frame
    EXPECT_EQ(none.nReturnAddress, 0u);
    EXPECT_EQ(none.nOuterLink, 0u);
}

TEST(StackFrames, GetReturnAddressHereLiesInItsCaller) {
    const auto begin = reinterpret_cast<uintptr_t>(&CallsGetReturnAddressHere);
    const auto address = reinterpret_cast<uintptr_t>(CallsGetReturnAddressHere());
    EXPECT_GT(address, begin);
    // 256 is a loose upper limit on the helper's code size, not its exact length.
    EXPECT_LT(address, begin + 256);
}

// --- Exception filter ----------------------------------------------------------------------

std::vector<DWORD> g_filtered;

int TakesBreakpoints(EXCEPTION_RECORD* record, CONTEXT*) {
    g_filtered.push_back(record->ExceptionCode);
    // Non-zero means the exception is dealt with and execution continues; zero passes it on.
    return record->ExceptionCode == static_cast<DWORD>(EXCEPTION_BREAKPOINT);
}

int PassesAll(EXCEPTION_RECORD*, CONTEXT*) {
    return 0;
}

int g_previousHandlerCalls = 0;
void CountingHandler(int) {
    ++g_previousHandlerCalls;
}

class ExceptionFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        g_filtered.clear();
    }
    // The filter outlives the test object, so one that declines everything is put in place lest a
    // later test have its breakpoints swallowed.
    void TearDown() override { InstallExceptionFilter(PassesAll); }
};

TEST_F(ExceptionFilterTest, TheFilterSeesExceptionsFirstAndItsYesContinues) {
    ASSERT_EQ(InstallExceptionFilter(TakesBreakpoints), 1);
    // Reaching the next line is part of the proof: a SIGTRAP that nobody takes would end the
    // process.
    raise(SIGTRAP);
    ASSERT_EQ(g_filtered.size(), 1u);
    EXPECT_EQ(g_filtered[0], static_cast<DWORD>(EXCEPTION_BREAKPOINT));
}

TEST_F(ExceptionFilterTest, ADeclinedExceptionGoesOnAndALaterFilterReplaces) {
    // SIGUSR1 is no exception: the stand-in leaves it to this handler.
    SignalHandler previous = SetSignalHandler(SIGUSR1, CountingHandler);
    raise(SIGUSR1);
    EXPECT_EQ(g_previousHandlerCalls, 1);
    // Restoring the old handler returns the one being replaced. Signal 0 cannot have a handler, so
    // the next call gives null.
    EXPECT_EQ(SetSignalHandler(SIGUSR1, previous), CountingHandler);
    EXPECT_EQ(SetSignalHandler(0, CountingHandler), nullptr);

    ASSERT_EQ(InstallExceptionFilter(TakesBreakpoints), 1);
    ASSERT_EQ(InstallExceptionFilter(PassesAll), 1);
    // The raise runs in a child process, so its death by SIGTRAP shows that the filter declined
    // without ending the test run.
    EXPECT_EXIT(raise(SIGTRAP), ::testing::KilledBySignal(SIGTRAP), "");
    EXPECT_TRUE(g_filtered.empty());
}

// --- Debug break -------------------------------------------------------------------------

int CountTraces(const char* marker) {
    int n = 0;
    // The comparison adds 0 or 1, so a line counts once however often it holds the marker.
    for (const std::string& line : win32sim::DebugOutput()) n += line.find(marker) != line.npos;
    return n;
}

TEST_F(ExceptionFilterTest, ArmingTracesOnceAndCatchingBreaksOnce) {
    ASSERT_EQ(InstallExceptionFilter(TakesBreakpoints), 1);
    CatchDebugBreak();  // not armed
    EXPECT_TRUE(g_filtered.empty());
    SetDebugBreak(1);
    SetDebugBreak(1);
    EXPECT_EQ(CountTraces("-----------------SetDebugBreak------------------\r\n"), 1);
    CatchDebugBreak();
    // The first catch disarms the break, so this one neither traces nor raises.
    CatchDebugBreak();
    EXPECT_EQ(CountTraces("-----------------CatchDebugBreak------------------\r\n"), 1);
    EXPECT_EQ(g_filtered, std::vector<DWORD>{static_cast<DWORD>(EXCEPTION_BREAKPOINT)});
}

// --- Hardware breakpoints ----------------------------------------------------------------

TEST(HardwareBreakpoint, ControlBitsFollowSlotKindAndAlignment) {
    // In the result, slot n has its enable bit at 2n and four condition and length bits at 16 +
    // 4n. Slot 1, write, 2 bytes: 0x4 for the enable bit, 0x500000 for condition 01 and length 01,
    // and the common 0x100 make 0x00500104.
    const struct {
        int slot, kind, length;
        uintptr_t address;
        DWORD64 expected;
    } cases[] = {
        {0, kBreakOnExecute, 4, 0x1000, 0x00000101},
        {0, kBreakOnReadWrite, 4, 0x1000, 0x000F0101},
        {1, kBreakOnWrite, 2, 0x1002, 0x00500104},
        {2, kBreakOnWrite, 4, 0x1002, 0x01000110},  // not a multiple of 4: one byte
        {3, kBreakOnWrite, 4, 0x1004, 0xD0000140},
        {3, 9, 4, 0x1004, 0x00000140},  // any other kind breaks on execution
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DebugControlWithBreakpoint(0, c.slot, c.kind, c.length, c.address), c.expected)
            << c.slot << " " << c.kind;
    }
    // The slot's old condition and length go; the other slots stay.
    EXPECT_EQ(DebugControlWithBreakpoint(0xF00F0001, 0, kBreakOnWrite, 1, 0x1001), 0xF0010101u);
}

TEST(HardwareBreakpoint, SetsTheThreadsRegisters) {
    int target = 0;
    ASSERT_EQ(SetHardwareBreakpoint(GetCurrentThread(), &target, 2, kBreakOnWrite, 4), 1);
    CONTEXT context{};
    // The flags choose which registers GetThreadContext fills in, so they must be set before the
    // call.
    context.ContextFlags = CONTEXT_DEBUG_REGISTERS;
    ASSERT_TRUE(GetThreadContext(GetCurrentThread(), &context));
    EXPECT_EQ(context.Dr2, reinterpret_cast<uintptr_t>(&target));
    // The mask picks out slot 2 alone: D is a four-byte write, 0x10 its enable bit.
    EXPECT_EQ(context.Dr7 & 0x0F000030u, 0x0D000010u);
    // Slots run from 0 to 3, so 4 is refused.
    EXPECT_EQ(SetHardwareBreakpoint(GetCurrentThread(), &target, 4, kBreakOnWrite, 4), 0);
    EXPECT_EQ(SetHardwareBreakpoint(reinterpret_cast<HANDLE>(0x7777), &target, 0, 0, 1), 0);
}

// --- Message names -----------------------------------------------------------------------

TEST(WindowMessageName, NamesStandardMessagesOnly) {
    EXPECT_STREQ(WindowMessageName(WM_CREATE), "WM_CREATE");
    // WM_SETTINGCHANGE has this same value, and the older name is the one returned.
    EXPECT_STREQ(WindowMessageName(0x001A), "WM_WININICHANGE");
    EXPECT_STREQ(WindowMessageName(WM_DDE_EXECUTE), "WM_DDE_EXECUTE");
    EXPECT_STREQ(WindowMessageName(WM_CAPTURECHANGED), "WM_CAPTURECHANGED");
    EXPECT_STREQ(WindowMessageName(WM_COPYDATA), "WM_COPYDATA");
    EXPECT_EQ(WindowMessageName(WM_USER + 5001), nullptr);
    // WM_NULL is a defined message, yet it gives null just like an unknown number.
    EXPECT_EQ(WindowMessageName(WM_NULL), nullptr);
}

}  // namespace

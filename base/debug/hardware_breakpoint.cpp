/*
 * Sets a processor breakpoint by reading a thread's debug registers, changing one slot's address
 * and control bits, and writing the registers back.
 */
#include "base/debug/hardware_breakpoint.h"

namespace {

constexpr int kSlots = 4;
constexpr DWORD64 kLocalExact = DWORD64{1} << 8;
constexpr int kFirstConditionBit = 16;
constexpr DWORD64 kConditionWrite = 1;
constexpr DWORD64 kConditionReadWrite = 3;
constexpr DWORD64 kLengthTwo = 1;
constexpr DWORD64 kLengthFour = 3;

DWORD64 ConditionBits(int nKind) {
    switch (nKind) {
        case kBreakOnReadWrite:
            return kConditionReadWrite;
        case kBreakOnWrite:
            return kConditionWrite;
        default:
            return 0;
    }
}

// An unaligned or unsupported length falls back to one byte: length 4 at 0x1002 gives 0, at 0x1004
// it gives 3.
DWORD64 LengthBits(int nKind, int nLength, uintptr_t nAddress) {
    if (ConditionBits(nKind) == 0) return 0;
    if (nLength == 2 && nAddress % 2 == 0) return kLengthTwo;
    if (nLength == 4 && nAddress % 4 == 0) return kLengthFour;
    return 0;
}

// The debug registers are as wide as the machine's addresses.
using DebugRegister = decltype(CONTEXT::Dr0);

DebugRegister* AddressRegister(CONTEXT& context, int nSlot) {
    DebugRegister* registers[kSlots] = {&context.Dr0, &context.Dr1, &context.Dr2, &context.Dr3};
    return registers[nSlot];
}

}  // namespace

DWORD64 DebugControlWithBreakpoint(DWORD64 nControl, int nSlot, int nKind, int nLength,
                                   uintptr_t nAddress) {
    // A slot has four bits from bit 16 up, condition below length. From a control value of 0, a
    // 4-byte write breakpoint in slot 1 gives 0xD00104: enable bit 2, exact bit 8, condition 1 at
    // bit 20, length 3 at bit 22.
    const int nShift = kFirstConditionBit + 4 * nSlot;
    nControl |= (DWORD64{1} << (2 * nSlot)) | kLocalExact;
    // Without this, bits of an earlier breakpoint in the slot would mix with the new ones.
    nControl &= ~(DWORD64{0xF} << nShift);
    nControl |= ConditionBits(nKind) << nShift;
    nControl |= LengthBits(nKind, nLength, nAddress) << (nShift + 2);
    return nControl;
}

int SetHardwareBreakpoint(HANDLE hThread, const void* pAddress, int nSlot, int nKind, int nLength) {
    // A slot beyond the four registers would write past them.
    if (nSlot < 0 || nSlot >= kSlots) return 0;
    CONTEXT context{};
    // Limits both the read and the write to the debug registers.
    context.ContextFlags = CONTEXT_DEBUG_REGISTERS;
    if (!GetThreadContext(hThread, &context)) return 0;
    const uintptr_t nAddress = reinterpret_cast<uintptr_t>(pAddress);
    *AddressRegister(context, nSlot) = nAddress;
    context.Dr7 = DebugControlWithBreakpoint(context.Dr7, nSlot, nKind, nLength, nAddress);
    return SetThreadContext(hThread, &context) ? 1 : 0;
}

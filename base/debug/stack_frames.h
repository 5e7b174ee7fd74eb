// Walking the call stack one frame at a time. A frame is named by its link: the address at
// which its caller's stack arguments begin (the canonical frame address of the unwinder). The
// walk reads the unwind tables, so it needs no frame pointers and never reads outside the
// stack.
#pragma once

#include <cstdint>

struct StackFrameInfo {
    uintptr_t nOuterLink;      // the next outer frame, 0 at the outermost
    uintptr_t nFirstArgument;  // where the frame's stack arguments begin
    uintptr_t nReturnAddress;  // the code address the frame returns to, 0 at the outermost
};

// Describes the frame with the given link, or with link 0 the caller's frame (its own frame
// when it has no caller). A link that names no frame of the current stack gives all zero.
// Returns pResult.
StackFrameInfo* GetStackFrameInfo(StackFrameInfo* pResult, uintptr_t nFrameLink);

// The code address to which this call of it returns.
void* GetReturnAddressHere();

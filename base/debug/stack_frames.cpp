#include "base/debug/stack_frames.h"

#include <unwind.h>

namespace {

constexpr int kMaxFrames = 256;

struct Frames {
    uintptr_t link[kMaxFrames];
    uintptr_t code[kMaxFrames];  // the code address the frame stands at
    int nCount = 0;
};

_Unwind_Reason_Code CollectFrame(struct _Unwind_Context* pContext, void* pFrames) {
    Frames& frames = *static_cast<Frames*>(pFrames);
    if (frames.nCount == kMaxFrames) return _URC_END_OF_STACK;
    frames.link[frames.nCount] = _Unwind_GetCFA(pContext);
    frames.code[frames.nCount] = _Unwind_GetIP(pContext);
    ++frames.nCount;
    return _URC_NO_REASON;
}

void Describe(const Frames& frames, int nFrame, StackFrameInfo* pResult) {
    const bool bHasOuter = nFrame + 1 < frames.nCount;
    pResult->nOuterLink = bHasOuter ? frames.link[nFrame + 1] : 0;
    pResult->nFirstArgument = frames.link[nFrame];
    // Where the outer frame stands is where this one returns to.
    pResult->nReturnAddress = bHasOuter ? frames.code[nFrame + 1] : 0;
}

}  // namespace

// Frame 0 of the walk is this routine's own, so it must stay a call of its own.
__attribute__((noinline)) StackFrameInfo* GetStackFrameInfo(StackFrameInfo* pResult,
                                                            uintptr_t nFrameLink) {
    Frames frames;
    _Unwind_Backtrace(CollectFrame, &frames);
    *pResult = StackFrameInfo{};
    if (nFrameLink == 0) {
        if (frames.nCount > 0) Describe(frames, frames.nCount > 1 ? 1 : 0, pResult);
        return pResult;
    }
    for (int i = 0; i < frames.nCount; ++i) {
        if (frames.link[i] == nFrameLink) {
            Describe(frames, i, pResult);
            break;
        }
    }
    return pResult;
}

__attribute__((noinline)) void* GetReturnAddressHere() {
    StackFrameInfo info;
    GetStackFrameInfo(&info, 0);
    return reinterpret_cast<void*>(info.nReturnAddress);
}

/*
 * Turns fault and trap signals into calls of vectored exception handlers. Adding a handler
 * installs OnExceptionSignal if that is not done yet; on a signal it builds an exception record
 * and context, then asks the handlers in list order until one continues execution. The registers
 * that handler may have edited then go back to the machine context. If none continues, PassOn
 * gives the signal to the action that was there before.
 */
#include <signal.h>
#include <ucontext.h>

#include <atomic>
#include <mutex>

#include "windows.h"

namespace {

constexpr int kExceptionSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP};
constexpr int kMaxHandlers = 16;

struct Entry {
    std::atomic<PVECTORED_EXCEPTION_HANDLER> handler{nullptr};  // null: a free entry
};

// The signal handler reads the list without a lock; adding and removing keep it compact, and
// entries live in the registry itself, so a signal on another thread meets a valid entry (of
// a handler removed meanwhile perhaps, then null) or the end of the list.
struct Registry {
    std::mutex lock;
    // Storage slots never move, so an entry's address can serve as the caller's handle while the
    // pointers in entries shift to keep the calling order.
    Entry storage[kMaxHandlers];
    std::atomic<Entry*> entries[kMaxHandlers];
    // Indexed by signal number: filled during installation, read by PassOn.
    struct sigaction previous[NSIG];
    bool installed = false;
};

Registry& registry() {
    static Registry* r = new Registry;  // signals may come during static destruction
    return *r;
}

DWORD FpeCode(int code) {
    switch (code) {
        case FPE_INTOVF:
            return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV:
            return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF:
        case FPE_FLTUND:
        case FPE_FLTRES:
        case FPE_FLTINV:
        case FPE_FLTSUB:
            return EXCEPTION_FLT_INVALID_OPERATION;
        // Integer division by zero lands here, and so does a SIGFPE sent with raise, whose code
        // names no arithmetic cause.
        default:
            return EXCEPTION_INT_DIVIDE_BY_ZERO;
    }
}

DWORD ExceptionCodeOf(int signal, const siginfo_t* info) {
    switch (signal) {
        case SIGSEGV:
            return EXCEPTION_ACCESS_VIOLATION;
        case SIGBUS:
            return EXCEPTION_IN_PAGE_ERROR;
        case SIGILL:
            return EXCEPTION_ILLEGAL_INSTRUCTION;
        case SIGFPE:
            return FpeCode(info->si_code);
        default:
            // A hardware breakpoint or trace trap counts as a single step. Other codes, such as
            // that of the raise in DebugBreak, count as a breakpoint.
            return info->si_code == TRAP_HWBKPT || info->si_code == TRAP_TRACE
                       ? EXCEPTION_SINGLE_STEP
                       : EXCEPTION_BREAKPOINT;
    }
}

void ReadContext(const ucontext_t* machine, CONTEXT* context) {
    context->ContextFlags = CONTEXT_CONTROL;
#if defined(__x86_64__)
    context->Rip = static_cast<DWORD64>(machine->uc_mcontext.gregs[REG_RIP]);
    context->Rsp = static_cast<DWORD64>(machine->uc_mcontext.gregs[REG_RSP]);
    context->Rbp = static_cast<DWORD64>(machine->uc_mcontext.gregs[REG_RBP]);
#else
    (void)machine;
#endif
}

// The kernel reloads the registers from this context when the signal handler returns. A changed
// Rip is therefore where the thread resumes, while an unchanged one retries a faulting
// instruction. Changes to other context fields are not carried over.
void WriteContext(const CONTEXT& context, ucontext_t* machine) {
#if defined(__x86_64__)
    machine->uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(context.Rip);
    machine->uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(context.Rsp);
    machine->uc_mcontext.gregs[REG_RBP] = static_cast<greg_t>(context.Rbp);
#else
    (void)context;
    (void)machine;
#endif
}

// What the signal would have done without the stand-in.
void PassOn(int signal, siginfo_t* info, void* machine) {
    const struct sigaction& previous = registry().previous[signal];
    // The flag tells which of the two handler members is valid, so it is tested before either is
    // used.
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, machine);
        return;
    }
    if (previous.sa_handler == SIG_IGN) return;
    if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(signal);
        return;
    }
    // The default action, taken when the handler returns: the raised copy is delivered then,
    // and a fault that repeats meets the default as well.
    sigaction(signal, &previous, nullptr);
    raise(signal);
}

void OnExceptionSignal(int signal, siginfo_t* info, void* machine) {
    EXCEPTION_RECORD record{};
    CONTEXT context{};
    ReadContext(static_cast<ucontext_t*>(machine), &context);
    record.ExceptionCode = ExceptionCodeOf(signal, info);
    record.ExceptionAddress = reinterpret_cast<PVOID>(context.Rip);
    record.NumberParameters = 2;
    record.ExceptionInformation[1] = reinterpret_cast<ULONG_PTR>(info->si_addr);
    EXCEPTION_POINTERS pointers{&record, &context};
    for (auto& slot : registry().entries) {
        Entry* entry = slot.load();
        if (entry == nullptr) break;
        // Loaded once into a local, so the null test and the call see the same value even if the
        // handler is removed in between.
        const PVECTORED_EXCEPTION_HANDLER handler = entry->handler.load();
        if (handler && handler(&pointers) == EXCEPTION_CONTINUE_EXECUTION) {
            WriteContext(context, static_cast<ucontext_t*>(machine));
            return;
        }
    }
    PassOn(signal, info, machine);
}

// Under the registry lock.
bool InstallSignalHandlers(Registry& r) {
    // After a successful installation, a second pass would save OnExceptionSignal as its own
    // predecessor, and PassOn would call back into it without end.
    if (r.installed) return true;
    struct sigaction action {};
    action.sa_sigaction = OnExceptionSignal;
    // Without SA_NODEFER the signal stays blocked while its handler runs, which holds the copy
    // raised in PassOn back until the return.
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int signal : kExceptionSignals) {
        if (sigaction(signal, &action, &r.previous[signal]) != 0) return false;
    }
    r.installed = true;
    return true;
}

}  // namespace

extern "C" {

PVOID AddVectoredExceptionHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler) {
    if (!handler) return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    int count = 0;
    while (count < kMaxHandlers && r.entries[count].load()) ++count;
    if (count == kMaxHandlers || !InstallSignalHandlers(r)) return nullptr;
    Entry* entry = r.storage;
    while (entry->handler.load()) ++entry;  // fewer than kMaxHandlers are in use
    // The entry is filled before the list points to it, so a signal between the two steps does not
    // find it half made.
    entry->handler.store(handler);
    if (!first) {
        r.entries[count].store(entry);
        return entry;
    }
    // Shifts from the tail, so each pointer is copied before its slot is overwritten: A B becomes
    // A B B, then A A B, then N A B with the new entry N. A signal meanwhile may meet a handler
    // twice but finds no gap.
    for (int i = count; i > 0; --i) r.entries[i].store(r.entries[i - 1].load());
    r.entries[0].store(entry);
    return entry;
}

ULONG RemoveVectoredExceptionHandler(PVOID handle) {
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    for (int i = 0; i < kMaxHandlers; ++i) {
        // Null is excluded because it would match an unused slot.
        if (r.entries[i].load() != handle || handle == nullptr) continue;
        // Closes the gap from the left: removing the first of A B C passes through B B C and B C C
        // before the third slot becomes null.
        for (int j = i; j + 1 < kMaxHandlers; ++j) r.entries[j].store(r.entries[j + 1].load());
        // The shift does not write the last slot, which still holds a pointer if the list was
        // full.
        r.entries[kMaxHandlers - 1].store(nullptr);
        // Marks the storage as free for a later add, once the list no longer points to it.
        static_cast<Entry*>(handle)->handler.store(nullptr);
        return 1;
    }
    return 0;
}

void DebugBreak(void) {
    // Reaches the vectored handlers once the signal handlers are installed. Before that SIGTRAP
    // keeps its current action, which by default ends the process.
    raise(SIGTRAP);
}
}

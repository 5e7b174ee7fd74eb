/*
 * Keeps the current filter in an atomic pointer behind one registered handler, so replacing the
 * filter is a single store and needs no new registration.
 */
#include "base/debug/exception_filter.h"

#include <atomic>

namespace {

std::atomic<ExceptionFilter> g_pFilter{nullptr};
std::atomic<PVOID> g_pRegistration{nullptr};

}  // namespace

int InstallExceptionFilter(ExceptionFilter pFilter) {
    // Stored before registering, so the handler finds the filter from its first call.
    g_pFilter.store(pFilter);
    if (g_pRegistration.load()) return 1;
    PVOID pRegistration = AddVectoredExceptionHandler(1, ExceptionFilterStub);
    if (pRegistration == nullptr) return 0;
    PVOID pNone = nullptr;
    // Two threads installing at once both register; the later registration is withdrawn.
    if (!g_pRegistration.compare_exchange_strong(pNone, pRegistration))
        RemoveVectoredExceptionHandler(pRegistration);
    return 1;
}

LONG CALLBACK ExceptionFilterStub(EXCEPTION_POINTERS* pException) {
    // Read once, so that a concurrent replacement cannot change the pointer between test and call.
    const ExceptionFilter pFilter = g_pFilter.load();
    if (pFilter && pFilter(pException->ExceptionRecord, pException->ContextRecord) != 0)
        return EXCEPTION_CONTINUE_EXECUTION;
    return EXCEPTION_CONTINUE_SEARCH;
}

/*
 * Overwrites clear-text buffers and reports each wipe to a single process-wide probe, when one is
 * set.
 */
#include "core/protected_text.h"

#include "base/memory/secure_wipe.h"

namespace {

ClearTextProbe g_probe = nullptr;

}  // namespace

void WipeClearText(void* buffer, std::size_t size) {
    SecureWipe(buffer, size);
    if (g_probe) g_probe(buffer, size);
}

void SetClearTextProbe(ClearTextProbe probe) {
    g_probe = probe;
}

/*
 * Hands the installation to signal(), whose refusal comes back as SIG_ERR, not null.
 */
#include "base/debug/signal_handler.h"

#include <csignal>

SignalHandler SetSignalHandler(int nSignal, SignalHandler pHandler) {
    if (nSignal == 0) return nullptr;
    return signal(nSignal, pHandler);
}

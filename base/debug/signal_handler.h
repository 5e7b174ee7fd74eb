// The runtime's signal() behind the library's name.
#pragma once

using SignalHandler = void (*)(int);

// Installs the handler and returns the previous one; signal number 0 installs nothing and
// returns null.
SignalHandler SetSignalHandler(int nSignal, SignalHandler pHandler);

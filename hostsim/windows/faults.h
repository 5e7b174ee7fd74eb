// The faults the module must take in its stride on Windows, each on a load of its own in this
// process: unloading it while its window is open, a host that hands out no service, its
// resources switched to a module that has none, and a dialog the system cannot create.
#pragma once

namespace winhost {

// Prints a line per check; returns the number of checks that failed.
int CheckFaults(const char* modulePath);

}  // namespace winhost

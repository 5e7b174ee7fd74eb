// The feature window's interfaces as the trading client reaches them: through the slots of their
// tables, in its member convention (tests/windows/client_calls.h), not through C++.
#pragma once

#include <string>
#include <vector>

#include "host/addin.h"

namespace winhost {

class Host;

// The entry's CreateFeature slot: its answer and what it handed out.
struct Created {
    BOOL answer;
    IFeature* feature;
};
Created CreateThroughSlots(IFeatureEntry* entry, HWND parent);

// Calls every slot of the open window's table that leaves it open, and says what differed from
// the window's own answers (an empty list when nothing did).
std::vector<std::string> CheckFeatureSlots(IFeature* feature, IFeatureEntry* entry, Host& host);

// The window's Destroy slot.
void DestroyThroughSlots(IFeature* feature);

}  // namespace winhost

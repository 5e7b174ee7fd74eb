// The runtime's current time in seconds.
#pragma once

#include "base/time/time_value.h"

// Shaped like the runtime's time(), but the pointer is never written: callers take the result.
Time32 CurrentTimeSeconds(Time32* pIgnored);

// The library's time value: seconds since 1970-01-01 00:00:00 UTC in the 32 bits that its
// interfaces carry. The runtime's own time_t is wider; values past 2038 do not fit here.
#pragma once

#include <cstdint>

using Time32 = int32_t;

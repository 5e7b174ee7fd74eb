/*
 * Narrows the runtime's time() to 32 bits, ignoring its argument.
 */
#include "base/time/current_time.h"

#include <ctime>

Time32 CurrentTimeSeconds(Time32*) {
    return static_cast<Time32>(time(nullptr));
}

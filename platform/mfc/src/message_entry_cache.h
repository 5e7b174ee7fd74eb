// A window message's entry (or none) in a class's chain of maps, found once. The maps are fixed
// when the program is built, and every message a window gets looks through them, mostly for an
// entry that none has.
#pragma once

#include "afx/message_map.h"

namespace mfc {

// FindMessageEntry(map, message, 0, 0), remembered in a small table that any thread may read.
const AFX_MSGMAP_ENTRY* WindowMessageEntry(const AFX_MSGMAP* map, UINT message);

}  // namespace mfc

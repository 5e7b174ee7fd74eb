// The opaque place of an element in an iterated container. 0 means no element follows;
// BEFORE_START_POSITION, the start of a container that holds elements, means before the first.
#pragma once

struct CClibPositionTag;
typedef CClibPositionTag* POSITION;

#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1L))

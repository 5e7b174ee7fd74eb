/*
 * Checks the raw memory blocks beneath the containers: slot sizes round up to a multiple of four,
 * each new block becomes the head of the chain, and freeing accepts an empty chain.
 */
#include "base/containers/plex.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PlexTest, NewBlocksGoToTheHeadAndHoldTheirSlotsRoundedToFourBytes) {
    EXPECT_EQ(PlexSlotSize(5), 8u);
    EXPECT_EQ(PlexSlotSize(8), 8u);
    EXPECT_EQ(PlexSlotSize(1), 4u);

    CClibPlex* head = nullptr;
    CClibPlex* first = PlexCreate(head, 3, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(head, first);
    EXPECT_EQ(first->pNext, nullptr);
    CClibPlex* second = PlexCreate(head, 1, 4);
    EXPECT_EQ(head, second);
    EXPECT_EQ(second->pNext, first);

    // The whole rounded span is the caller's (the address sanitizer checks the bounds).
    std::memset(first->data(), 0xAB, 3 * PlexSlotSize(5));
    // The slots start directly behind the link to the next block.
    EXPECT_EQ(static_cast<char*>(first->data()), reinterpret_cast<char*>(first) + sizeof(void*));

    PlexFreeChain(head);
    PlexFreeChain(nullptr);
}

}  // namespace

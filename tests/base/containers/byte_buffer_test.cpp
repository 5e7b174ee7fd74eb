/*
 * Checks that a byte buffer keeps its leading bytes when it grows or shrinks, and that an empty or
 * freed buffer has null data and size 0.
 */
#include "base/containers/byte_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ByteBufferTest, AllocReallocAndFree) {
    CClibByteBuffer buffer;
    EXPECT_TRUE(buffer.Alloc(0));
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetSize(), 0u);
    buffer.Free();

    ASSERT_TRUE(buffer.Alloc(4));
    std::memcpy(buffer.GetData(), "abcd", 4);
    // Growing from 4 to 100 bytes promises only the first 4, so nothing is checked beyond them.
    ASSERT_TRUE(buffer.Realloc(100));
    EXPECT_EQ(buffer.GetSize(), 100u);
    EXPECT_EQ(std::memcmp(buffer.GetData(), "abcd", 4), 0);
    ASSERT_TRUE(buffer.Realloc(2));
    EXPECT_EQ(std::memcmp(buffer.GetData(), "ab", 2), 0);
    buffer.Free();
    EXPECT_EQ(buffer.GetData(), nullptr);
    EXPECT_EQ(buffer.GetSize(), 0u);
}

}  // namespace

/*
 * Tests the helper functions that let a container hold CRcString elements: hashing, comparing, and
 * constructing, copying and destroying them in raw memory. The hash is checked against fixed
 * numbers and against a plain byte loop, because its results must not depend on how many bytes are
 * taken at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

#include "base/strings/rc_string_elements.h"

namespace {

TEST(RcStringElements, HashKeyAddsBytesAsSignedValues) {
    const struct {
        const char* key;
        UINT shift;
        UINT expected;
    } cases[] = {
        {"abc", 0, 108966},        // 97 * 33^2 + 98 * 33 + 99
        {"\xB0", 0, 0xFFFFFFB0u},  // 2^32 - 80
        {"abc", 4, 108966 >> 4},
        {"abc", 36, 108966 >> 4},  // only the low five bits of the shift count
        {"", 0, 0},
        {nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HashKey(c.key, c.shift), c.expected) << (c.key ? c.key : "(null)");
    }
}

// Keys are hashed a word at a time: every length (all word remainders), bytes on both sides
// of 0x80, and a prefix of a longer text hashed by its length alone.
TEST(RcStringElements, HashKeyOfLongerKeysIsTheBytewiseSum) {
    // The reference: multiply by 33, add the byte, wrap at 32 bits. Going through signed char
    // keeps bytes from 0x80 up negative even where plain char is unsigned.
    const auto bytewise = [](const std::string& key) {
        uint32_t nHash = 0;
        for (char ch : key)
            nHash = nHash * 33 + static_cast<uint32_t>(int32_t{static_cast<signed char>(ch)});
        return nHash;
    };
    const auto varied = [](int i) { return static_cast<char>(i * 37 + 0x61); };
    // Cycles through -128, -1, 127 and 1, the values where a sign or carry mistake between bytes
    // would show.
    const auto extremes = [](int i) { return "\x80\xFF\x7F\x01"[i % 4]; };
    // The unary plus turns both lambdas into function pointers, giving the list a single element
    // type.
    for (const auto& byteAt : {+varied, +extremes}) {
        std::string text;
        for (int i = 0; i < 48; ++i) text += byteAt(i);
        for (size_t nLength = 0; nLength < 40; ++nLength) {
            const std::string key = text.substr(0, nLength);
            const uint32_t nExpected = bytewise(key);
            EXPECT_EQ(HashKey(key.c_str(), 0), nExpected) << nLength;
            EXPECT_EQ(HashKey(key.c_str(), 3), nExpected >> 3) << nLength;
            // The text goes on after nLength bytes, so this overload has to stop by the count and
            // not at a terminator.
            EXPECT_EQ(HashKey(text.c_str(), nLength, 0), nExpected) << nLength;
        }
    }
}

TEST(RcStringElements, CompareElementsComparesBytes) {
    const CRcString abc("abc");
    const CRcString abc2("abc");
    const CRcString abd("abd");
    const CRcString empty;
    const char* lpszAbc = "abc";
    const char* lpszNull = nullptr;
    EXPECT_TRUE(CompareElements(&abc, &abc2));
    EXPECT_FALSE(CompareElements(&abc, &abd));
    EXPECT_TRUE(CompareElements(&abc, &lpszAbc));
    EXPECT_FALSE(CompareElements(&abd, &lpszAbc));
    // A null text pointer equals an empty string.
    EXPECT_TRUE(CompareElements(&empty, &lpszNull));
}

TEST(RcStringElements, ConstructCopyAndDestructInRawStorage) {
    // Raw bytes have no constructors or destructors of their own, so ConstructElements must come
    // before any use and DestructElements after the last.
    alignas(CRcString) unsigned char storage[3 * sizeof(CRcString)];
    auto* pElements = reinterpret_cast<CRcString*>(storage);
    ConstructElements(pElements, 3);
    EXPECT_STREQ(pElements[2], "");

    const CRcString source[2] = {CRcString("x"), CRcString("y")};
    CopyElements(pElements, source, 2);
    // Copied elements share the buffers of their sources.
    EXPECT_EQ(static_cast<const char*>(pElements[1]), static_cast<const char*>(source[1]));
    const char* const texts[] = {"p", nullptr, "r"};
    // The same elements are overwritten while they hold text, this time from plain pointers; the
    // null one becomes an empty string.
    CopyElements(pElements, texts, 3);
    EXPECT_STREQ(pElements[0], "p");
    EXPECT_STREQ(pElements[1], "");
    EXPECT_STREQ(pElements[2], "r");
    DestructElements(pElements, 3);
}

}  // namespace

/*
 * Checks the PX_ functions, where one call serves both directions: the exchange behind the section
 * decides whether the variable is written to an attribute or filled from it. Tests store through
 * one exchange, inspect the raw attribute with Attr, and load through a second exchange on the
 * same document.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xml/px_exchange.h"
#include "xml/xml_file_document.h"
#include "xml/xml_prop_exchange.h"

namespace {

// A storing exchange on a document of its own, then a loading one on the same document.
class PxExchangeTest : public ::testing::Test {
protected:
    CPXSection Storing(DWORD dwFlags) {
        // Replacing px destroys the previous exchange, so a section obtained earlier must not be
        // used after this call. Loading does the same.
        px = std::make_unique<CXmlPropExchange>(&doc, FALSE, dwFlags);
        if (withDefaults) px->SetDefaults(&defaults, "B");
        return px->GetSection("S", 2);
    }
    CPXSection Loading(DWORD dwFlags) {
        px = std::make_unique<CXmlPropExchange>(&doc, TRUE, dwFlags);
        return px->GetSection("S", 2);
    }
    // Looks the section up through the current exchange, so Storing or Loading must have run
    // first. An absent attribute gives null.
    const char* Attr(const char* name) {
        CPXSection section = px->GetSection("S", 0);
        return doc.GetAttribValue(section.GetNode(), name);
    }

    CXmlGbkFileDocument doc{nullptr};
    CXmlGbkFileDocument defaults{nullptr};
    bool withDefaults = false;
    std::unique_ptr<CXmlPropExchange> px;
};

TEST_F(PxExchangeTest, AValueEqualToItsDefaultIsMarkedRemovedOrWrittenByTheFlags) {
    struct Case {
        DWORD flags;
        const char* text;
    };
    // The cases share one document, so the order matters: flag 2 has to take away the marker that
    // flag 1 left, and flag 0 then writes the plain value.
    for (const Case& c : {Case{1, "[default]"}, Case{2, nullptr}, Case{0, "5"}}) {
        CPXSection section = Storing(c.flags);
        LONG value = 5;
        EXPECT_EQ(PX_Long(section, "N", &value, 5), 1);
        if (c.text) {
            EXPECT_STREQ(Attr("N"), c.text) << c.flags;
        } else {
            EXPECT_EQ(Attr("N"), nullptr) << c.flags;
        }
    }
    CPXSection marked = Storing(1);
    LONG value = 5;
    PX_Long(marked, "N", &value, 5);
    CPXSection loading = Loading(1);
    // Zeroed so that the 5 can only come from the default argument. The marker counts as no value,
    // hence the return of 0.
    value = 0;
    EXPECT_EQ(PX_Long(loading, "N", &value, 5), 0);
    EXPECT_EQ(value, 5);
}

TEST_F(PxExchangeTest, TheDefaultsDocumentDecidesTheEffectiveDefault) {
    ASSERT_EQ(defaults.LoadFromBuffer("<ROOT><B><S N=\"5\"/></B></ROOT>", 30, 936), 1);
    // Must be set before Storing, which attaches the defaults only when it builds the exchange.
    // The caller's default is 0, but the document's 5 takes precedence, so the stored 5 equals the
    // default and is removed.
    withDefaults = true;
    CPXSection section = Storing(2);
    LONG value = 5;
    EXPECT_EQ(PX_Long(section, "N", &value, 0), 1);
    EXPECT_EQ(Attr("N"), nullptr);
}

TEST_F(PxExchangeTest, ValuesReadBackToWhatWasStored) {
    CPXSection storing = Storing(0);
    ULONG ulong = 4294967295u;
    BYTE byte = 200;
    BOOL flag = TRUE;
    RECT rect{1, 2, 3, 4};
    int target = 0;
    void* pointer = &target;
    char text[16] = "abc";
    PX_ULong(storing, "U", &ulong, 0);
    PX_Byte(storing, "B", &byte, 0);
    PX_Bool(storing, "F", &flag, FALSE);
    PX_Rect(storing, "R", &rect, RECT{});
    PX_Pointer(storing, "P", &pointer, nullptr);
    PX_String(storing, "T", text, sizeof text, nullptr);
    // The largest ULONG is written in signed form; reading "-1" back wraps to 4294967295 again.
    EXPECT_STREQ(Attr("U"), "-1");
    EXPECT_STREQ(Attr("F"), "YES");
    // The text order is left, right, top, bottom, whereas RECT itself holds left, top, right,
    // bottom.
    EXPECT_STREQ(Attr("R"), "1,3,2,4");

    CPXSection loading = Loading(0);
    // Everything is cleared first, so the values compared below must come from the document.
    ulong = 0, byte = 0, flag = FALSE, rect = RECT{}, pointer = nullptr, text[0] = 0;
    EXPECT_EQ(PX_ULong(loading, "U", &ulong, 0), 1);
    EXPECT_EQ(PX_Byte(loading, "B", &byte, 0), 1);
    EXPECT_EQ(PX_Bool(loading, "F", &flag, FALSE), 1);
    EXPECT_EQ(PX_Rect(loading, "R", &rect, RECT{}), 1);
    EXPECT_EQ(PX_Pointer(loading, "P", &pointer, nullptr), 1);
    EXPECT_EQ(PX_String(loading, "T", text, sizeof text, nullptr), 1);
    EXPECT_EQ(ulong, 4294967295u);
    EXPECT_EQ(byte, 200);
    EXPECT_EQ(flag, TRUE);
    EXPECT_TRUE(PxValuesEqual(rect, RECT{1, 2, 3, 4}));
    EXPECT_EQ(pointer, &target);
    EXPECT_STREQ(text, "abc");

    LONG missing = 1;
    EXPECT_EQ(PX_Long(loading, "Missing", &missing, 9), 0);
    EXPECT_EQ(missing, 9);
}

TEST_F(PxExchangeTest, TextsCompareWithTheirDefaultCaseSensitively) {
    CPXSection section = Storing(1);
    char text[8] = "abc";
    // "abc" differs from "ABC" and is written out; against "abc" it is equal and becomes the
    // marker.
    PX_String(section, "T", text, sizeof text, "ABC");
    EXPECT_STREQ(Attr("T"), "abc");
    PX_String(section, "T", text, sizeof text, "abc");
    EXPECT_STREQ(Attr("T"), "[default]");
}

TEST_F(PxExchangeTest, AnInvalidSectionStoresNothing) {
    CPXSection invalid;
    LONG value = 3;
    EXPECT_EQ(PX_Long(invalid, "N", &value, 0), 0);
}

}  // namespace

// The guard of a window's own writes: held by writing exchanges only, nested ones included,
// and given back however the exchange ends.
#include "features/common/form_writing.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(FormWritingTest, OnlyAWritingExchangeHoldsTheGuardAndEveryWayOutGivesItBack) {
    CFormWriting writing;
    CDataExchange write(nullptr, FALSE), read(nullptr, TRUE);
    {
        const CFormWriting::Scope reading = writing.During(&read);
        EXPECT_FALSE(writing);
    }
    {
        const CFormWriting::Scope outer = writing.During(&write);
        EXPECT_TRUE(writing);
        {
            const CFormWriting::Scope inner = writing.During(&write);
            const CFormWriting::Scope reading = writing.During(&read);
            EXPECT_TRUE(writing);
        }
        EXPECT_TRUE(writing) << "the outer write still runs";
    }
    EXPECT_FALSE(writing);
    EXPECT_THROW(
        {
            const CFormWriting::Scope failing = writing.During(&write);
            throw std::runtime_error("validation failed");
        },
        std::runtime_error);
    EXPECT_FALSE(writing);
    const CFormWriting::Scope none = writing.During(nullptr);
    EXPECT_FALSE(writing);
}

}  // namespace

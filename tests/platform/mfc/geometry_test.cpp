/*
 * Checks rectangle, point and size arithmetic: corner references, normalization, intersection,
 * union and moving edges. Rectangles are written as left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include "afx/geometry.h"

namespace {

TEST(CRectTest, SizesEdgesAndPointsAliasTheRecord) {
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    r.TopLeft() = CPoint(0, 0);
    EXPECT_EQ(r, CRect(0, 0, 110, 70));
    // The corner is a reference into r, so this changes r itself: right 110 - 10 = 100, bottom 70
    // + 30 = 100.
    r.BottomRight() += CSize(-10, 30);
    EXPECT_EQ(r.Size(), CSize(100, 100));
    LPRECT raw = r;
    EXPECT_EQ(raw->right, 100);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(r.PtInRect(CPoint(100, 50)));  // right and bottom edges are outside
}

TEST(CRectTest, NegativeSizesStayAsGivenUntilNormalized) {
    CRect r(50, 50, 10, 20);
    EXPECT_EQ(r.Width(), -40);
    // Right lies left of left, which counts as empty; null would need all four edges to be zero.
    EXPECT_TRUE(r.IsRectEmpty());
    EXPECT_FALSE(r.IsRectNull());
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 50, 50));
}

TEST(CRectTest, IntersectUnionInflateOffset) {
    CRect a(0, 0, 10, 10), b(5, 5, 20, 20), c(30, 30, 40, 40);
    EXPECT_EQ(a & b, CRect(5, 5, 10, 10));
    CRect none;
    EXPECT_FALSE(none.IntersectRect(&a, &c));
    EXPECT_TRUE(none.IsRectNull());
    EXPECT_EQ(a | c, CRect(0, 0, 40, 40));
    EXPECT_EQ(CRect() | b, b);  // an empty rectangle adds nothing
    a.InflateRect(2, 3);
    EXPECT_EQ(a, CRect(-2, -3, 12, 13));
    // Each edge has its own amount: left -2 + 1, top -3 + 1, right 12 - 2, bottom 13 - 2.
    a.DeflateRect(1, 1, 2, 2);
    EXPECT_EQ(a, CRect(-1, -2, 10, 11));
    a.OffsetRect(CPoint(1, 2));
    EXPECT_EQ(a, CRect(0, 0, 11, 13));
    EXPECT_EQ(a + CPoint(1, 1), CRect(1, 1, 12, 14));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}

}  // namespace

// The histogram's layout, which every view draws as it is: worked out by hand for small
// pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/HistogramLayout.h"

namespace {

constexpr PixelRect kNoBar(int left, int right, int axisY) {
    return {left, axisY, right, axisY};
}

TEST(HistogramLayoutTest, PlacesThePlotTheAxisAndTheLabelsInsideTheMargin) {
    // 44 x 30 pixels, labels 10 high: two pixels of margin all round, the labels' line at the
    // bottom, the axis just above it, the plot above the axis.
    const HistogramLayout layout = LayOutHistogram({1}, {0, 0, 44, 30}, 10);
    EXPECT_EQ(layout.labels, (PixelRect{2, 18, 42, 28}));
    EXPECT_EQ(layout.axis, (PixelRect{2, 17, 42, 18}));
    EXPECT_EQ(layout.plot, (PixelRect{2, 2, 42, 17}));

    // Without labels the axis sits on the margin; the client area need not start at 0.
    const HistogramLayout bare = LayOutHistogram({1}, {5, 3, 49, 33}, 0);
    EXPECT_TRUE(bare.labels.IsEmpty());
    EXPECT_EQ(bare.axis, (PixelRect{7, 30, 47, 31}));
    EXPECT_EQ(bare.plot, (PixelRect{7, 5, 47, 30}));
}

TEST(HistogramLayoutTest, BarsShareTheWidthAndScaleToTheLargestCount) {
    struct Row {
        std::string name;
        std::vector<int> counts;
        PixelRect client;
        std::vector<PixelRect> bars;
    };
    // Plot of 40 x 15 pixels (client 44 x 30, labels 10): axis at y 17.
    const PixelRect client{0, 0, 44, 30};
    const Row rows[] = {
        // Ten pixels a bin, the last column of each a gap. Heights 15 x 1/4 = 3.75 -> 4,
        // 15 x 2/4 = 7.5 -> 8 (halves up), 15; an empty bin draws nothing.
        {"four bins",
         {0, 1, 2, 4},
         client,
         {kNoBar(2, 11, 17), {12, 13, 21, 17}, {22, 9, 31, 17}, {32, 2, 41, 17}}},
        // A bin that holds anything shows at least a pixel, however small beside the largest.
        {"one against a thousand", {1, 1000}, client, {{2, 16, 21, 17}, {22, 2, 41, 17}}},
        // 40 pixels in three: columns at 0, 13, 26 and 40 from the left.
        {"uneven widths", {3, 3, 3}, client, {{2, 2, 14, 17}, {15, 2, 27, 17}, {28, 2, 41, 17}}},
        // Three pixels a bin, the narrowest that gives its last column to the gap.
        {"three pixels a bin",
         {1, 1, 1},
         {0, 0, 13, 30},
         {{2, 2, 4, 17}, {5, 2, 7, 17}, {8, 2, 10, 17}}},
        // 8 pixels in three: columns at 0, 2, 5 and 8, so two pixels, then three.
        {"two and three pixels a bin",
         {1, 1, 1},
         {0, 0, 12, 30},
         {{2, 2, 4, 17}, {4, 2, 6, 17}, {7, 2, 9, 17}}},
        // Two pixels a bin leave no gap; nothing below zero is drawn.
        {"narrow bins",
         {2, -1, 1},
         {0, 0, 10, 30},
         {{2, 2, 4, 17}, kNoBar(4, 6, 17), {6, 9, 8, 17}}},
        {"all empty", {0, 0}, client, {kNoBar(2, 21, 17), kNoBar(22, 41, 17)}},
        {"no bins", {}, client, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LayOutHistogram(row.counts, row.client, 10).bars, row.bars);
    }
}

TEST(HistogramLayoutTest, TakesItsMarginAxisAndGapsAtTheScale) {
    // 88 x 60 pixels at 192 dpi, labels 20 high: a margin of 4, an axis two rows high, and
    // bars of 20 columns that give their last two to the gap. Heights over 30 rows: 7.5 -> 8,
    // 15, 30.
    const HistogramLayout layout = LayOutHistogram({0, 1, 2, 4}, {0, 0, 88, 60}, 20, {192});
    EXPECT_EQ(layout.labels, (PixelRect{4, 36, 84, 56}));
    EXPECT_EQ(layout.axis, (PixelRect{4, 34, 84, 36}));
    EXPECT_EQ(layout.plot, (PixelRect{4, 4, 84, 34}));
    EXPECT_EQ(layout.bars,
              (std::vector<PixelRect>{
                  kNoBar(4, 22, 34), {24, 26, 42, 34}, {44, 19, 62, 34}, {64, 4, 82, 34}}));

    // Four columns a bin at 192 dpi leave no gap, as two do at 96.
    EXPECT_EQ(LayOutHistogram({1, 1}, {0, 0, 16, 60}, 20, {192}).bars,
              (std::vector<PixelRect>{{4, 4, 8, 34}, {8, 4, 12, 34}}));
}

TEST(HistogramLayoutTest, AClientTooSmallForTheAxisHoldsNoBars) {
    const HistogramLayout layout = LayOutHistogram({1, 2}, {0, 0, 30, 14}, 10);
    EXPECT_TRUE(layout.axis.IsEmpty());
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_FALSE(layout.labels.IsEmpty());
}

}  // namespace

// The line chart's layout, which every view draws as it is: worked out by hand for small
// pictures, in a fixed-width font of 6 pixels a character and 10 pixels a line.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ChartLayout.h"

namespace {

constexpr int kTextHeight = 10;
constexpr int kCharWidth = 6;

int FixedWidth(std::string_view text) {
    return static_cast<int>(text.size()) * kCharWidth;
}

ChartLayout LayOut(const std::vector<ChartPoint>& points, const PixelRect& client,
                   std::optional<ChartMark> mark = std::nullopt) {
    return LayOutChart(points, mark, client, kTextHeight, FixedWidth);
}

std::vector<std::string> Texts(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> texts;
    for (const ChartTick& tick : ticks) {
        texts.push_back(tick.text);
    }
    return texts;
}

// A curve of means only (the band as thin as the line) at the given x.
std::vector<ChartPoint> Curve(const std::vector<double>& xs, const std::vector<double>& means) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        points.push_back({xs[i], means[i], means[i], means[i]});
    }
    return points;
}

std::vector<double> Range(double first, double last, double step) {
    std::vector<double> values;
    for (double v = first; v <= last; v += step) {
        values.push_back(v);
    }
    return values;
}

TEST(ChartLayoutTest, PlacesEveryPartOfASmallChart) {
    // Client 200 x 120: inside the margin 3..197 x 3..117. From the bottom: labels 107..117,
    // gap, marks 102..105, the horizontal axis at 101; the plot from 8 (half a text down) to
    // 101. The means and bands reach 7, so the vertical step is 2 (step 1 would need seven
    // intervals) and the range 0 to 8. Labels one character wide: the column is 3..9, the
    // vertical axis at 9 + 2 + 3 = 14, the plot from 15 to 197 - 3 = 194.
    const std::vector<ChartPoint> points = {{0, 2, 1, 3}, {10, 4, 3, 5}, {20, 6, 5, 7}};
    const ChartLayout layout = LayOut(points, {0, 0, 200, 120}, ChartMark{10, 4});

    EXPECT_EQ(layout.plot, (PixelRect{15, 8, 194, 101}));
    EXPECT_EQ(layout.horizontalAxis, (PixelRect{14, 101, 194, 102}));
    EXPECT_EQ(layout.verticalAxis, (PixelRect{14, 8, 15, 102}));
    EXPECT_EQ(layout.lineWidth, 1);

    // Value 0 on row 100, 8 on row 8: 92 rows for 8, so 2 lands 23 rows up (row 77), 6 69
    // rows up (row 31); labels centred on their rows, the top one touching the margin.
    ASSERT_EQ(Texts(layout.verticalTicks), (std::vector<std::string>{"0", "2", "4", "6", "8"}));
    const int rows[] = {100, 77, 54, 31, 8};
    for (std::size_t i = 0; i < layout.verticalTicks.size(); ++i) {
        SCOPED_TRACE(i);
        const ChartTick& tick = layout.verticalTicks[i];
        EXPECT_EQ(tick.mark, (PixelRect{11, rows[i], 14, rows[i] + 1}));
        EXPECT_EQ(tick.label, (PixelRect{3, rows[i] - 5, 9, rows[i] + 5}));
        EXPECT_EQ(layout.YToPixel(tick.value), rows[i]);
    }

    // x from 0 to 20 on columns 15 to 193 (178 columns); step 5 is the first with at most
    // seven ticks, 44.5 columns a step, rounded up. The last label, centred, would pass the
    // margin: it is moved in to end on it.
    ASSERT_EQ(Texts(layout.horizontalTicks),
              (std::vector<std::string>{"0", "5", "10", "15", "20"}));
    const int columns[] = {15, 60, 104, 149, 193};
    const int labelLefts[] = {12, 57, 98, 143, 185};
    for (std::size_t i = 0; i < layout.horizontalTicks.size(); ++i) {
        SCOPED_TRACE(i);
        const ChartTick& tick = layout.horizontalTicks[i];
        EXPECT_EQ(tick.mark, (PixelRect{columns[i], 102, columns[i] + 1, 105}));
        const int width = FixedWidth(tick.text);
        EXPECT_EQ(tick.label, (PixelRect{labelLefts[i], 107, labelLefts[i] + width, 117}));
    }

    EXPECT_EQ(layout.line, (std::vector<PixelPoint>{{15, 77}, {104, 54}, {193, 31}}));
    // Highs 3, 5, 7 left to right (34.5, 57.5, 80.5 rows up, halves up), then lows 5, 3, 1
    // back (11.5 rows up for 1).
    EXPECT_EQ(layout.band, (std::vector<PixelPoint>{
                               {15, 65}, {104, 42}, {193, 19}, {193, 42}, {104, 65}, {15, 88}}));
    EXPECT_EQ(layout.marker, (PixelRect{101, 51, 108, 58}));
}

TEST(ChartLayoutTest, HitTestTakesTheNearestColumnInsideThePlot) {
    const ChartLayout layout =
        LayOut({{0, 2, 1, 3}, {10, 4, 3, 5}, {20, 6, 5, 7}}, {0, 0, 201, 120});
    // Points on columns 15, 105 and 194; the plot spans 15 to 194.
    struct Row {
        int column;
        std::optional<std::size_t> point;
    };
    const Row rows[] = {{14, std::nullopt},
                        {15, 0},
                        {59, 0},
                        {60, 0},  // 60: as near
                        {61, 1},
                        {105, 1},
                        {150, 2},
                        {194, 2},
                        {195, std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column);
        EXPECT_EQ(layout.HitTest(row.column), row.point);
    }
    EXPECT_EQ(ChartLayout{}.HitTest(0), std::nullopt);

    // The cursor stands on a point's own column, through the whole plot.
    EXPECT_EQ(layout.CursorLine(1), (PixelRect{105, layout.plot.top, 106, layout.plot.bottom}));
    EXPECT_FALSE(layout.plot.IsEmpty());
    EXPECT_TRUE(layout.CursorLine(3).IsEmpty());
}

TEST(ChartLayoutTest, ChoosesRoundTicks) {
    struct Row {
        std::string name;
        std::vector<ChartPoint> points;
        std::vector<std::string> horizontal;
        std::vector<std::string> vertical;
    };
    const Row rows[] = {
        {"levels 1 to 50",
         Curve(Range(1, 50, 1), std::vector<double>(50, 6.4)),
         {"10", "20", "30", "40", "50"},
         {"0", "2", "4", "6", "8"}},
        {"chance to hit 0 to 100",
         Curve(Range(0, 100, 2), std::vector<double>(51, 3)),
         {"0", "20", "40", "60", "80", "100"},
         {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
        {"a skill 0 to 200",
         Curve(Range(0, 200, 4), std::vector<double>(51, 12)),
         {"0", "50", "100", "150", "200"},
         {"0", "2", "4", "6", "8", "10", "12"}},
        {"a skill 0 to 10",
         Curve(Range(0, 10, 1), std::vector<double>(11, 50)),
         {"0", "2", "4", "6", "8", "10"},
         {"0", "10", "20", "30", "40", "50"}},
        {"tiny values",
         Curve({0, 1}, {0.0031, 0.0012}),
         {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"},
         {"0.000", "0.001", "0.002", "0.003", "0.004"}},
        // Step 2e11 would fit but for the last label, moved in from the right edge onto
        // its neighbour: step 5e11.
        {"huge values",
         Curve({0, 1e12}, {3.2e9, 1e9}),
         {"0", "500000000000", "1000000000000"},
         {"0", "1000000000", "2000000000", "3000000000", "4000000000"}},
        {"below zero",
         Curve({0, 10}, {-3, 5}),
         {"0", "2", "4", "6", "8", "10"},
         {"-4", "-2", "0", "2", "4", "6"}},
        // All at 0: the range 0 to 1 gives the flat line some height.
        {"flat at zero",
         Curve({0, 10, 20}, {0, 0, 0}),
         {"0", "5", "10", "15", "20"},
         {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // One x: the range x - x to x + x, the point in its middle.
        {"one point",
         Curve({25}, {4}),
         {"0", "10", "20", "30", "40", "50"},
         {"0", "1", "2", "3", "4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartLayout layout = LayOut(row.points, {0, 0, 640, 400});
        EXPECT_EQ(Texts(layout.horizontalTicks), row.horizontal);
        EXPECT_EQ(Texts(layout.verticalTicks), row.vertical);
    }
}

TEST(ChartLayoutTest, ALonePointSitsInTheMiddle) {
    const ChartLayout layout = LayOut(Curve({25}, {4}), {0, 0, 640, 400});
    ASSERT_EQ(layout.line.size(), 1u);
    // Columns plot.left to plot.right - 1: half their span, rounded up.
    EXPECT_EQ(layout.line[0].x, layout.plot.left + layout.plot.Width() / 2);
    EXPECT_EQ(layout.line[0].y, layout.plot.top);  // 4 is the top tick
}

TEST(ChartLayoutTest, CrowdedLabelsTakeALargerStep) {
    // 100 pixels wide: the plot spans columns 15 to 93, 15.6 columns a step of 20; "100" moved
    // in to end on the margin would touch "80". Step 50 keeps them apart.
    const ChartLayout narrow = LayOut(Curve({0, 100}, {2, 7}), {0, 0, 100, 120});
    EXPECT_EQ(Texts(narrow.horizontalTicks), (std::vector<std::string>{"0", "50", "100"}));
    EXPECT_EQ(narrow.horizontalTicks.back().label, (PixelRect{79, 107, 97, 117}));

    // 50 pixels high: 22 rows from 0 to the top leave no room for labels 10 high and 4 apart
    // at steps of 2 or 5 (11 rows a step at most); step 10 has two ticks, 0 and 10.
    const ChartLayout low = LayOut(Curve({0, 100}, {2, 7}), {0, 0, 200, 50});
    EXPECT_EQ(Texts(low.verticalTicks), (std::vector<std::string>{"0", "10"}));
}

TEST(ChartLayoutTest, LabelsExactlyTheSpacingApartKeepTheStep) {
    // x and y from 0 to 6: labels of one character on both axes, step 1 on both while the
    // labels stay kChartLabelSpacing apart. 82 pixels wide, the plot spans columns 15 to 75,
    // a tick every 10: labels 6 wide, 4 apart; 76 wide, a tick every 9, 3 apart. 112 high,
    // the plot spans rows 8 to 92, a tick every 14 rows: labels 10 high, 4 apart; 106 high,
    // a tick every 13, 3 apart.
    const std::vector<ChartPoint> points = Curve(Range(0, 6, 1), std::vector<double>(7, 6));
    const std::vector<std::string> everyOne = {"0", "1", "2", "3", "4", "5", "6"};
    const std::vector<std::string> everyTwo = {"0", "2", "4", "6"};
    struct Row {
        std::string name;
        PixelRect client;
        std::vector<std::string> horizontal;
        std::vector<std::string> vertical;
    };
    const Row rows[] = {
        {"both exactly the spacing apart", {0, 0, 82, 112}, everyOne, everyOne},
        {"columns a pixel closer", {0, 0, 76, 112}, everyTwo, everyOne},
        {"rows a pixel closer", {0, 0, 82, 106}, everyOne, everyTwo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartLayout layout = LayOut(points, row.client);
        EXPECT_EQ(Texts(layout.horizontalTicks), row.horizontal);
        EXPECT_EQ(Texts(layout.verticalTicks), row.vertical);
    }
    // The first row's labels are indeed as close as they may be.
    const ChartLayout closest = LayOut(points, {0, 0, 82, 112});
    ASSERT_EQ(closest.horizontalTicks.size(), 7u);
    ASSERT_EQ(closest.verticalTicks.size(), 7u);
    EXPECT_EQ(closest.horizontalTicks[1].label.left - closest.horizontalTicks[0].label.right,
              kChartLabelSpacing);
    EXPECT_EQ(closest.verticalTicks[0].label.top - closest.verticalTicks[1].label.bottom,
              kChartLabelSpacing);
}

TEST(ChartLayoutTest, EveryPartStaysInsideAndNoLabelsMeet) {
    // Whatever the size: labels inside the client area and apart from one another, the line
    // and band inside the plot, the marker inside the client area.
    const std::vector<ChartPoint> points = {
        {0, 2.8, 2.7, 2.9}, {40, 3.9, 3.7, 4.1}, {100, 6.4, 6.3, 6.5}, {250, 6.41, 6.3, 6.6}};
    int drawn = 0;
    for (int width = 20; width <= 420; width += 7) {
        for (int height = 20; height <= 300; height += 11) {
            const PixelRect client{5, 3, 5 + width, 3 + height};
            const ChartLayout layout = LayOut(points, client, ChartMark{250, 6.6});
            if (layout.IsEmpty()) {
                continue;
            }
            ++drawn;
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            auto inside = [&](const PixelRect& r) {
                return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                       r.bottom <= client.bottom;
            };
            for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
                for (const ChartTick& tick : *ticks) {
                    EXPECT_TRUE(inside(tick.label)) << tick.text;
                    EXPECT_TRUE(inside(tick.mark)) << tick.text;
                }
            }
            for (std::size_t i = 1; i < layout.horizontalTicks.size(); ++i) {
                EXPECT_GE(layout.horizontalTicks[i].label.left,
                          layout.horizontalTicks[i - 1].label.right + kChartLabelSpacing);
            }
            for (std::size_t i = 1; i < layout.verticalTicks.size(); ++i) {
                EXPECT_LE(layout.verticalTicks[i].label.bottom + kChartLabelSpacing,
                          layout.verticalTicks[i - 1].label.top);
            }
            for (const ChartTick& h : layout.horizontalTicks) {
                for (const ChartTick& v : layout.verticalTicks) {
                    EXPECT_LE(v.label.right, h.label.left) << h.text << " meets " << v.text;
                }
            }
            EXPECT_FALSE(layout.horizontalTicks.empty());
            EXPECT_GE(layout.verticalTicks.size(), 2u);
            for (const auto* shape : {&layout.line, &layout.band}) {
                for (const PixelPoint& p : *shape) {
                    EXPECT_TRUE(layout.plot.Contains(p.x, p.y));
                }
            }
            EXPECT_TRUE(inside(layout.marker));
            EXPECT_FALSE(layout.marker.IsEmpty());
        }
    }
    // All but the smallest sizes draw, so the checks above did run.
    EXPECT_GT(drawn, 1000);
}

TEST(ChartLayoutTest, MarksOnlyAValueInTheHorizontalRange) {
    const std::vector<ChartPoint> points = Curve({0, 50, 100}, {1, 2, 3});
    const PixelRect client{0, 0, 300, 200};
    // Between points, and off the line: 55 is the studied chance to hit of a curve in steps.
    const ChartLayout between = LayOut(points, client, ChartMark{55, 6});
    EXPECT_EQ(between.marker.left + kChartMarkerRadius, between.XToPixel(55));
    EXPECT_EQ(between.marker.top + kChartMarkerRadius, between.YToPixel(6));
    EXPECT_EQ(Texts(between.verticalTicks).back(), "6");  // the range takes the mark in

    const ChartLayout outside = LayOut(points, client, ChartMark{101, 9});
    EXPECT_TRUE(outside.marker.IsEmpty());
    EXPECT_EQ(Texts(outside.verticalTicks).back(), "3.0");  // its y plays no part
    EXPECT_TRUE(LayOut(points, client).marker.IsEmpty());
}

TEST(ChartLayoutTest, IsEmptyWhenThereIsNothingToDrawOrNoRoom) {
    const std::vector<ChartPoint> points = Curve({0, 10}, {2, 7});
    EXPECT_TRUE(LayOut({}, {0, 0, 300, 200}).IsEmpty());
    EXPECT_TRUE(
        LayOut(Curve({0, 10}, {2, std::numeric_limits<double>::quiet_NaN()}), {0, 0, 300, 200})
            .IsEmpty());
    EXPECT_TRUE(
        LayOut(Curve({0, 10}, {2, std::numeric_limits<double>::infinity()}), {0, 0, 300, 200})
            .IsEmpty());
    EXPECT_TRUE(LayOut(Curve({0, 10}, {2, 1.7e308}), {0, 0, 300, 200}).IsEmpty());
    // A subnormal value: the finest step a double holds is 1e-307, whose labels of 307
    // decimals leave the plot no room.
    EXPECT_TRUE(LayOut(Curve({0, 10}, {0, 4.9e-324}), {0, 0, 640, 400}).IsEmpty());
    EXPECT_TRUE(LayOut(points, {0, 0, 0, 0}).IsEmpty());
    EXPECT_TRUE(LayOut(points, {10, 10, 5, 5}).IsEmpty());

    // Labels one character wide: the plot's width is the client's less 21 (margins 3 and 3,
    // labels 6, gap 2, marks 3, axis 1, the marker's room 3); it needs 10.
    const ChartLayout narrowest = LayOut(points, {0, 0, 31, 120});
    EXPECT_EQ(narrowest.plot.Width(), kChartSmallestPlot);
    EXPECT_TRUE(LayOut(points, {0, 0, 30, 120}).IsEmpty());

    // An empty layout holds nothing a view could draw.
    const ChartLayout none = LayOut(points, {0, 0, 30, 120});
    EXPECT_TRUE(none.line.empty() && none.band.empty() && none.horizontalTicks.empty() &&
                none.verticalTicks.empty() && none.marker.IsEmpty() &&
                none.horizontalAxis.IsEmpty() && none.verticalAxis.IsEmpty());
}

TEST(PixelScaleTest, LengthsGrowWithTheDpiAndLinesByWholePixels) {
    struct Row {
        int dpi;
        int two;    // 2 pixels at 96 dpi
        int three;  // 3 pixels at 96 dpi
        int line;
    };
    const Row rows[] = {
        {96, 2, 3, 1},  {120, 3, 4, 1},  // 2.5 and 3.75: the nearest, halves up
        {144, 3, 5, 1}, {168, 4, 5, 1}, {192, 4, 6, 2},
        {288, 6, 9, 3}, {72, 2, 3, 1},  // below 96 dpi the lengths stand
        {0, 2, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        const PixelScale scale{row.dpi};
        EXPECT_EQ(scale.Length(2), row.two);
        EXPECT_EQ(scale.Length(3), row.three);
        EXPECT_EQ(scale.Line(), row.line);
    }
}

TEST(ChartLayoutTest, ItsLengthsAndLinesFollowTheScale) {
    // The small chart at each scale: margin, tick marks, marker and lines as the scale takes
    // them, the marks centred on their ticks' pixels, the focus frame a line clear of the
    // labels. The same text at every scale: only the chart's own lengths change.
    const std::vector<ChartPoint> points = {{0, 2, 1, 3}, {10, 4, 3, 5}, {20, 6, 5, 7}};
    const PixelRect client{0, 0, 400, 240};
    struct Row {
        int dpi;
        int margin;
        int tick;
        int radius;
        int line;
    };
    const Row rows[] = {{96, 3, 3, 3, 1}, {144, 5, 5, 5, 1}, {192, 6, 6, 6, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        const PixelScale scale{row.dpi};
        const ChartLayout layout =
            LayOutChart(points, ChartMark{10, 4}, client, kTextHeight, FixedWidth, scale);
        ASSERT_FALSE(layout.IsEmpty());
        EXPECT_EQ(ChartMargin(scale), row.margin);
        EXPECT_EQ(layout.lineWidth, row.line);
        EXPECT_EQ(layout.horizontalAxis.Height(), row.line);
        EXPECT_EQ(layout.verticalAxis.Width(), row.line);
        EXPECT_EQ(layout.horizontalAxis.bottom, layout.verticalAxis.bottom);
        EXPECT_EQ(layout.verticalAxis.right, layout.plot.left);
        EXPECT_EQ(layout.horizontalAxis.top, layout.plot.bottom);
        for (const ChartTick& tick : layout.horizontalTicks) {
            EXPECT_EQ(tick.mark.Width(), row.line) << tick.text;
            EXPECT_EQ(tick.mark.Height(), row.tick) << tick.text;
            EXPECT_EQ(tick.mark.top, layout.horizontalAxis.bottom) << tick.text;
            EXPECT_TRUE(tick.mark.Contains(layout.XToPixel(tick.value), tick.mark.top));
            EXPECT_GE(tick.label.top - tick.mark.bottom, row.line) << tick.text;
        }
        for (const ChartTick& tick : layout.verticalTicks) {
            EXPECT_EQ(tick.mark.Width(), row.tick) << tick.text;
            EXPECT_EQ(tick.mark.Height(), row.line) << tick.text;
            EXPECT_EQ(tick.mark.right, layout.verticalAxis.left) << tick.text;
            EXPECT_TRUE(tick.mark.Contains(tick.mark.left, layout.YToPixel(tick.value)));
            // The widest label (every one here) starts on the margin.
            EXPECT_EQ(tick.label.left, client.left + row.margin) << tick.text;
        }
        EXPECT_EQ(layout.marker.Width(), 2 * row.radius + 1);
        EXPECT_EQ(layout.CursorLine(1).Width(), row.line);
        EXPECT_TRUE(layout.CursorLine(1).Contains(layout.line[1].x, layout.plot.top));

        // The focus frame: a line wide, a line in, and a line or more clear of every label.
        const PixelRect frame = ChartFocusFrame(client, scale);
        EXPECT_EQ(frame, (PixelRect{row.line, row.line, 400 - row.line, 240 - row.line}));
        for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
            for (const ChartTick& tick : *ticks) {
                EXPECT_GE(tick.label.left - (frame.left + row.line), row.line) << tick.text;
                EXPECT_GE((frame.bottom - row.line) - tick.label.bottom, row.line) << tick.text;
                EXPECT_GE(tick.label.top - (frame.top + row.line), row.line) << tick.text;
                EXPECT_GE((frame.right - row.line) - tick.label.right, row.line) << tick.text;
            }
        }
    }
}

TEST(ChartLayoutTest, ScalesAndTickTexts) {
    const ChartScale across{0, 10, 0, 10};
    const ChartScale up{0, 10, 100, 90};
    EXPECT_EQ(across.ToPixel(2.5), 3);  // halves towards the high end
    EXPECT_EQ(up.ToPixel(2.5), 97);
    EXPECT_EQ(across.ToPixel(2.4), 2);
    EXPECT_EQ(up.ToPixel(2.4), 98);
    EXPECT_EQ(across.ToPixel(-5), 0);  // outside: the end it passed
    EXPECT_EQ(up.ToPixel(15), 90);

    struct Row {
        TickStep step;
        std::int64_t k;
        std::string text;
    };
    const Row rows[] = {
        {{5, -1}, 3, "1.5"},       {{1, -3}, 2, "0.002"}, {{5, -2}, 5, "0.25"},
        {{2, 9}, 3, "6000000000"}, {{1, 0}, -4, "-4"},    {{2, -1}, 0, "0.0"},
        {{5, -3}, 7, "0.035"},  // the double of 0.035 lies below it; the text is exact
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.step.Text(row.k), row.text);
    }
    const TickStep next = TickStep{1, -1}.Next();
    EXPECT_EQ(next.mantissa, 2);
    EXPECT_EQ(next.Next().mantissa, 5);
    EXPECT_EQ(next.Next().Next().mantissa, 1);
    EXPECT_EQ(next.Next().Next().exponent, 0);
}

}  // namespace

TEST(ChartLayoutTest, TheBandIsAQuarterOfTheLineOnTheWindow) {
    EXPECT_EQ(ChartBandColour(0xFFFFFF, 0x000000), 0xBFBFBFu);  // 765 / 4, rounded
    EXPECT_EQ(ChartBandColour(0xFFFFFF, 0x0078D7), 0xBFDDF5u);
    EXPECT_EQ(ChartBandColour(0x000000, 0x0000FF), 0x000040u);
}

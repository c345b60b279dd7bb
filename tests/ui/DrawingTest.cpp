// The drawings every view carries out as they are: what is painted, in which colour role and
// in which order, made from the layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/Drawing.h"

namespace {

std::string RoleName(ColourRole role) {
    switch (role) {
        case ColourRole::Window:
            return "window";
        case ColourRole::Highlight:
            return "highlight";
        case ColourRole::Band:
            return "band";
        case ColourRole::Ink:
            return "ink";
        case ColourRole::Cursor:
            return "cursor";
        case ColourRole::Focus:
            return "focus";
    }
    return "?";
}

std::string KindName(const DrawItem& item) {
    switch (item.index()) {
        case 0:
            return "rect";
        case 1:
            return "polygon";
        case 2:
            return "line";
        default:
            return "text";
    }
}

// The drawing in paint order as "kind:role" words, a run of equal words written once with its
// count ("rect:ink x13"), so a table row reads as the picture is painted.
std::string Signature(const Drawing& drawing) {
    std::vector<std::string> words;
    for (const DrawItem& item : drawing) {
        const ColourRole role = std::visit([](const auto& shape) { return shape.colour; }, item);
        words.push_back(KindName(item) + ":" + RoleName(role));
    }
    std::string signature;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t run = 1;
        while (i + run < words.size() && words[i + run] == words[i]) {
            ++run;
        }
        signature += (signature.empty() ? "" : " ") + words[i];
        if (run > 1) {
            signature += " x" + std::to_string(run);
        }
        i += run;
    }
    return signature;
}

std::vector<PlacedText> TextsOf(const Drawing& drawing) {
    std::vector<PlacedText> texts;
    for (const DrawItem& item : drawing) {
        if (const auto* text = std::get_if<PlacedText>(&item)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

TEST(DrawingTest, AHistogramIsTheWindowTheBarsTheAxisThenItsLabels) {
    // The histogram layout's four bins in 44 x 30 pixels, labels 10 high (HistogramLayoutTest):
    // the empty first bin holds no pixel and is left out.
    const PixelRect client{0, 0, 44, 30};
    const HistogramLayout layout = LayOutHistogram({0, 1, 2, 4}, client, 10);
    const Drawing expected = {
        FilledRect{client, ColourRole::Window},
        FilledRect{{12, 13, 21, 17}, ColourRole::Highlight},
        FilledRect{{22, 9, 31, 17}, ColourRole::Highlight},
        FilledRect{{32, 2, 41, 17}, ColourRole::Highlight},
        FilledRect{{2, 17, 42, 18}, ColourRole::Ink},
        PlacedText{{2, 18, 42, 28}, "0", TextAlign::Left, ColourRole::Ink},
        PlacedText{{2, 18, 42, 28}, "1,000", TextAlign::Right, ColourRole::Ink},
    };
    EXPECT_EQ(DrawHistogram(layout, client, "0", "1,000"), expected);
}

TEST(DrawingTest, AHistogramLeavesOutWhatHoldsNoPixel) {
    struct Row {
        std::string_view name;
        std::vector<int> counts;
        PixelRect client;
        int labelHeight;
        std::string_view low;
        std::string_view high;
        std::string signature;
    };
    const Row rows[] = {
        {"no labels", {1, 2}, {0, 0, 44, 30}, 0, "", "", "rect:window rect:highlight x2 rect:ink"},
        {"the high label alone",
         {1, 2},
         {0, 0, 44, 30},
         10,
         "",
         "9",
         "rect:window rect:highlight x2 rect:ink text:ink"},
        {"all bins empty",
         {0, 0},
         {0, 0, 44, 30},
         10,
         "0",
         "0",
         "rect:window rect:ink text:ink x2"},
        // No room for an axis: the labels still have their line.
        {"too low for bars", {1, 2}, {0, 0, 30, 14}, 10, "0", "9", "rect:window text:ink x2"},
        {"no client area", {1}, {0, 0, 0, 0}, 10, "0", "9", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HistogramLayout layout = LayOutHistogram(row.counts, row.client, row.labelHeight);
        EXPECT_EQ(Signature(DrawHistogram(layout, row.client, row.low, row.high)), row.signature);
    }
}

// The small chart of ChartLayoutTest: three points, five ticks on each axis, a fixed-width
// font of 6 pixels a character and 10 pixels a line.
constexpr int kTextHeight = 10;

int FixedWidth(std::string_view text) {
    return static_cast<int>(text.size()) * 6;
}

const std::vector<ChartPoint> kPoints = {{0, 2, 1, 3}, {10, 4, 3, 5}, {20, 6, 5, 7}};
const PixelRect kClient{0, 0, 200, 120};

TEST(DrawingTest, AChartPaintsItsShapesInOrderAndItsLabelsLast) {
    struct Row {
        std::string_view name;
        std::optional<ChartMark> mark;
        int cursor;
        std::string signature;
    };
    // Shapes in ink: two axes, five marks on each, and the marker when there is one.
    const Row rows[] = {
        {"marked, no cursor", ChartMark{10, 4}, -1,
         "rect:window polygon:band line:highlight rect:ink x13 text:ink x10"},
        {"marked, the cursor on a point", ChartMark{10, 4}, 1,
         "rect:window polygon:band rect:cursor line:highlight rect:ink x13 text:ink x10"},
        {"the cursor past the points", std::nullopt, 3,
         "rect:window polygon:band line:highlight rect:ink x12 text:ink x10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartLayout layout = LayOutChart(kPoints, row.mark, kClient, kTextHeight, FixedWidth);
        ASSERT_FALSE(layout.IsEmpty());
        EXPECT_EQ(Signature(DrawChart(layout, kClient, row.cursor)), row.signature);
    }
}

TEST(DrawingTest, AChartCarriesTheLayoutsPlacesAsTheyAre) {
    const ChartLayout layout =
        LayOutChart(kPoints, ChartMark{10, 4}, kClient, kTextHeight, FixedWidth);
    const Drawing drawing = DrawChart(layout, kClient, 2);
    ASSERT_GE(drawing.size(), 6u);
    EXPECT_EQ(drawing[0], DrawItem(FilledRect{kClient, ColourRole::Window}));
    EXPECT_EQ(drawing[1], DrawItem(FilledPolygon{layout.band, ColourRole::Band}));
    EXPECT_EQ(drawing[2], DrawItem(FilledRect{layout.CursorLine(2), ColourRole::Cursor}));
    EXPECT_EQ(drawing[3], DrawItem(PixelLine{layout.line, ColourRole::Highlight}));
    EXPECT_EQ(drawing[4], DrawItem(FilledRect{layout.horizontalAxis, ColourRole::Ink}));
    EXPECT_EQ(drawing[5], DrawItem(FilledRect{layout.verticalAxis, ColourRole::Ink}));

    // The marker is the last shape; the labels follow, horizontal ones first, each left-aligned
    // in its own rectangle, which is exactly as wide as the text.
    const auto marker = std::find(drawing.begin(), drawing.end(),
                                  DrawItem(FilledRect{layout.marker, ColourRole::Ink}));
    ASSERT_NE(marker, drawing.end());
    ASSERT_NE(marker + 1, drawing.end());
    EXPECT_TRUE(std::holds_alternative<PlacedText>(*(marker + 1)));
    std::vector<PlacedText> expected;
    for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
        for (const ChartTick& tick : *ticks) {
            expected.push_back({tick.label, tick.text, TextAlign::Left, ColourRole::Ink});
        }
    }
    EXPECT_EQ(TextsOf(drawing), expected);
}

TEST(DrawingTest, AChartsCurveIsAsWideAsItsLayoutsLines) {
    for (const int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        const ChartLayout layout =
            LayOutChart(kPoints, std::nullopt, {0, 0, 400, 240}, kTextHeight, FixedWidth, {dpi});
        const Drawing drawing = DrawChart(layout, {0, 0, 400, 240}, -1);
        const auto line = std::find_if(drawing.begin(), drawing.end(), [](const DrawItem& item) {
            return std::holds_alternative<PixelLine>(item);
        });
        ASSERT_NE(line, drawing.end());
        EXPECT_EQ(std::get<PixelLine>(*line).width, PixelScale{dpi}.Line());
        EXPECT_EQ(std::get<PixelLine>(*line).points, layout.line);
    }
}

TEST(DrawingTest, AnEmptyChartIsTheWindowAlone) {
    const ChartLayout none = LayOutChart({}, std::nullopt, kClient, kTextHeight, FixedWidth);
    EXPECT_EQ(DrawChart(none, kClient, 0), (Drawing{FilledRect{kClient, ColourRole::Window}}));
}

// The focus frame's pixels are exactly ChartFocusFrame's outermost line all round, at any
// scale, and the frame is left out where the client area has no room for it.
TEST(DrawingTest, AChartsFocusFrameIsTheKitsFrameALineWide) {
    for (const int dpi : {96, 144, 192}) {
        const PixelScale scale{dpi};
        const PixelRect client{0, 0, 60, 40};
        const PixelRect frame = ChartFocusFrame(client, scale);
        const int line = scale.Line();
        const Drawing drawing = DrawChartFocus(client, scale);
        EXPECT_EQ(Signature(drawing), "rect:focus x4") << dpi;
        for (int y = client.top; y < client.bottom; ++y) {
            for (int x = client.left; x < client.right; ++x) {
                const bool inFrame = frame.Contains(x, y);
                const bool inside = x >= frame.left + line && x < frame.right - line &&
                                    y >= frame.top + line && y < frame.bottom - line;
                const auto covers = [&](const DrawItem& item) {
                    return std::get<FilledRect>(item).rect.Contains(x, y);
                };
                const auto times = std::count_if(drawing.begin(), drawing.end(), covers);
                ASSERT_EQ(times, inFrame && !inside ? 1 : 0) << dpi << " dpi at " << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(DrawChartFocus({0, 0, 4, 40}, PixelScale{96}).empty());
}

}  // namespace

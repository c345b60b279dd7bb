/*
 * Compares what a view drew or shows with the state the kit holds for the same control. The
 * general check goes through the parts the view reported and hands a picture on to the histogram
 * or the chart check. Both picture checks lay the control's data out again with the picture's own
 * measures, then compare pixels with that layout. Wrong pixels are counted in full but only the
 * first few are named, so a badly drawn picture does not flood the test's output.
 */
#include "support/MirrorCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/ChartLayout.h"
#include "ui/HistogramLayout.h"

// Each part of the shown state is optional, and a part the view left out is not compared at all.
// The checks are independent, so one mismatch does not hide the next.
void ExpectShownMirrorsKit(const Control& c, const ShownState& shown, bool isDefaultButton,
                           const std::function<std::string(const std::string&)>& asShown) {
    if (shown.text) {
        EXPECT_EQ(*shown.text, asShown(c.text));
    }
    if (shown.check) {
        EXPECT_EQ(*shown.check, c.check);
    }
    if (shown.rows) {
        // The expected rows pass through the same conversion as the control's text, since the view
        // reads back native text and not the kit's bytes.
        std::vector<std::string> rows;
        for (int row = 0; row < c.RowCount(); ++row) {
            rows.push_back(asShown(c.RowText(row)));
        }
        EXPECT_EQ(*shown.rows, rows);
    }
    if (shown.rowCount) {
        EXPECT_EQ(*shown.rowCount, c.RowCount());
    }
    if (shown.curSel) {
        EXPECT_EQ(*shown.curSel, c.curSel);
    }
    if (shown.isDefaultButton) {
        EXPECT_EQ(*shown.isDefaultButton, isDefaultButton);
    }
    if (shown.lower) {
        EXPECT_EQ(*shown.lower, c.lower);
    }
    if (shown.upper) {
        EXPECT_EQ(*shown.upper, c.upper);
    }
    if (shown.pos) {
        EXPECT_EQ(*shown.pos, c.pos);
    }
    if (shown.picture) {
        // Every kind but Chart is checked as a histogram, so another kind of drawn control needs
        // its own branch here.
        if (c.kind == ControlKind::Chart) {
            ExpectChartPictureIsLayout(c, *shown.picture);
        } else {
            ExpectPictureIsLayout(c, *shown.picture);
        }
    }
}

namespace {

// The area is half-open and clipped to the picture, so it may reach past an edge: from -3 to 20,
// columns 0 to 19 are read. An area that is empty after clipping has no ink.
bool HasInk(const ShownPicture& picture, int left, int right, const PixelRect& line) {
    for (int y = std::max(0, line.top); y < std::min(picture.height, line.bottom); ++y) {
        for (int x = std::max(0, left); x < std::min(picture.width, right); ++x) {
            if (picture.At(x, y) != picture.background) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void ExpectPictureIsLayout(const Control& histogram, const ShownPicture& picture) {
    // The size must agree with the measures before any pixel is read. A failed ASSERT leaves this
    // function only, and the caller runs on.
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * picture.height);
    // With equal colours a missing bar could not be told from a drawn one.
    ASSERT_NE(picture.barColour, picture.background);
    const HistogramLayout layout =
        LayOutHistogram(histogram.bars, picture.client, picture.labelHeight, picture.scale);
    ASSERT_LE(layout.plot.right, picture.width);
    ASSERT_LE(layout.plot.bottom, picture.height);

    int wrong = 0;
    for (int y = layout.plot.top; y < layout.plot.bottom; ++y) {
        for (int x = layout.plot.left; x < layout.plot.right; ++x) {
            const bool inBar =
                std::any_of(layout.bars.begin(), layout.bars.end(),
                            [&](const PixelRect& bar) { return bar.Contains(x, y); });
            const bool drawnAsBar = picture.At(x, y) == picture.barColour;
            // A mismatch either way counts: a bar pixel left out, or bar colour where no bar is.
            // The count rises only on a mismatch, because the increment stands after the &&.
            if (inBar != drawnAsBar && ++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is "
                              << (drawnAsBar ? "" : "not ") << "in the bar colour";
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the plot that are not the layout's";

    for (int x = layout.axis.left; x < layout.axis.right; ++x) {
        EXPECT_NE(picture.At(x, layout.axis.top), picture.background) << "axis at x " << x;
    }
    const PixelRect& line = layout.labels;
    const int third = line.Width() / 3;
    // Comparing two truth values also catches ink where the label is empty.
    EXPECT_EQ(HasInk(picture, line.left, line.left + third, line), !histogram.lowLabel.empty())
        << "the low label";
    EXPECT_EQ(HasInk(picture, line.right - third, line.right, line), !histogram.highLabel.empty())
        << "the high label";
}

namespace {

// Counts the pixels of `rect` not in `colour`, naming the first few.
int ExpectFilled(const ShownPicture& picture, const PixelRect& rect, std::uint32_t colour,
                 const char* what) {
    // Returns the full count, though only three pixels are named; an empty rectangle gives 0.
    int wrong = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (picture.At(x, y) != colour && ++wrong <= 3) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex
                              << picture.At(x, y) << ", not " << colour;
            }
        }
    }
    return wrong;
}

}  // namespace

void ExpectChartPictureIsLayout(const Control& chart, const ShownPicture& picture) {
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * picture.height);
    // The layout measures its labels with this function, so it must be there before the layout is
    // made.
    ASSERT_TRUE(picture.textWidth) << "the view gives no measure of its labels";
    const ChartLayout layout = LayOutChart(chart.chartPoints, chart.chartMark, picture.client,
                                           picture.labelHeight, picture.textWidth, picture.scale);
    if (layout.IsEmpty()) {
        // Nothing but the window's colour inside the margin (a focus frame may stand in it).
        const int margin = ChartMargin(picture.scale);
        const PixelRect inner{picture.client.left + margin, picture.client.top + margin,
                              picture.client.right - margin, picture.client.bottom - margin};
        EXPECT_EQ(ExpectFilled(picture, inner, picture.background, "an empty chart"), 0);
        return;
    }
    ASSERT_LE(layout.plot.right, picture.width);
    ASSERT_LE(layout.horizontalAxis.bottom, picture.height);
    // If the line or the band had the window's colour, the checks below could pass with nothing
    // drawn.
    ASSERT_NE(picture.lineColour, picture.background);
    ASSERT_NE(picture.bandColour, picture.background);

    int wrong = ExpectFilled(picture, layout.horizontalAxis, picture.textColour, "axis");
    wrong += ExpectFilled(picture, layout.verticalAxis, picture.textColour, "axis");
    for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
        for (const ChartTick& tick : *ticks) {
            wrong += ExpectFilled(picture, tick.mark, picture.textColour, "tick mark");
            // One pixel in exactly the text colour is enough, and the search stops there. A label
            // without one fails on its own and is not added to the count.
            bool ink = false;
            for (int y = tick.label.top; y < tick.label.bottom && !ink; ++y) {
                for (int x = tick.label.left; x < tick.label.right && !ink; ++x) {
                    ink = picture.At(x, y) == picture.textColour;
                }
            }
            EXPECT_TRUE(ink) << "no ink in the label " << tick.text;
        }
    }
    wrong += ExpectFilled(picture, layout.marker, picture.textColour, "marker");
    for (const PixelPoint& p : layout.line) {
        // Points under the marker are left out, since the marker's colour is expected there.
        if (!layout.marker.Contains(p.x, p.y) && picture.At(p.x, p.y) != picture.lineColour) {
            ++wrong;
            ADD_FAILURE() << "the line misses (" << p.x << ", " << p.y << ")";
        }
    }

    // Above the band's highest pixel (less a line for the line's and the fill's edges), the
    // plot is the window, but for the cursor's column and the marker.
    int bandTop = layout.plot.bottom;
    // A smaller y is higher up, so the minimum is the band's top. Without band points the plot's
    // bottom stands.
    for (const PixelPoint& p : layout.band) {
        bandTop = std::min(bandTop, p.y);
    }
    const PixelRect cursor = chart.chartCursor >= 0
                                 ? layout.CursorLine(static_cast<std::size_t>(chart.chartCursor))
                                 : PixelRect{};
    for (int y = layout.plot.top; y < bandTop - layout.lineWidth; ++y) {
        for (int x = layout.plot.left; x < layout.plot.right; ++x) {
            if (layout.marker.Contains(x, y)) {
                continue;
            }
            const std::uint32_t expected =
                cursor.Contains(x, y) ? picture.cursorColour : picture.background;
            // The count carries on from the steps above, so pixels are named here only while the
            // whole total is at most eight.
            if (picture.At(x, y) != expected && ++wrong <= 8) {
                ADD_FAILURE() << "plot pixel (" << x << ", " << y << ") is " << std::hex
                              << picture.At(x, y) << ", not " << expected;
            }
        }
    }

    // Inside the band, a line and a pixel clear of its edges and of the line's rows at that
    // column, the band's colour (the cursor's column and the marker aside).
    const int clear = layout.lineWidth + 1;
    const std::size_t count = layout.line.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int x = layout.line[i].x;
        const int high = layout.band[i].y;
        // The band runs along its upper edge from left to right and back along the lower one, so
        // it needs two points for each of the line's. With 4 points, upper point 0 pairs with 7
        // and upper point 1 with 6.
        const int low = layout.band[2 * count - 1 - i].y;
        int lineTop = layout.line[i].y;
        int lineBottom = layout.line[i].y;
        // The line slopes towards its neighbours, so its rows near this column lie between their
        // heights and its own. At either end the missing neighbour is replaced by the point
        // itself.
        for (std::size_t j : {i == 0 ? i : i - 1, i + 1 < count ? i + 1 : i}) {
            lineTop = std::min(lineTop, layout.line[j].y);
            lineBottom = std::max(lineBottom, layout.line[j].y);
        }
        // With a line width of 2, clear is 3: a band from 10 to 30 is checked on rows 13 to 27. If
        // the line spans 18 to 22 there, rows 16 to 24 are skipped. A band less than 6 high has no
        // row to check.
        for (int y = high + clear; y <= low - clear; ++y) {
            if ((y >= lineTop - clear + 1 && y <= lineBottom + clear - 1) ||
                cursor.Contains(x, y) || layout.marker.Contains(x, y)) {
                continue;
            }
            if (picture.At(x, y) != picture.bandColour && ++wrong <= 8) {
                ADD_FAILURE() << "band pixel (" << x << ", " << y << ") is " << std::hex
                              << picture.At(x, y) << ", not " << picture.bandColour;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the chart that are not the layout's";
}

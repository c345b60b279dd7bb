#include "support/MirrorCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/HistogramLayout.h"

void ExpectShownMirrorsKit(const Control& c, const ShownState& shown, bool isDefaultButton,
                           const std::function<std::string(const std::string&)>& asShown) {
    if (shown.text) {
        EXPECT_EQ(*shown.text, asShown(c.text));
    }
    if (shown.check) {
        EXPECT_EQ(*shown.check, c.check);
    }
    if (shown.rows) {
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
        ExpectPictureIsLayout(c, *shown.picture);
    }
}

namespace {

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
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width) * picture.height);
    ASSERT_NE(picture.barColour, picture.background);
    const HistogramLayout layout =
        LayOutHistogram(histogram.bars, picture.client, picture.labelHeight);
    ASSERT_LE(layout.plot.right, picture.width);
    ASSERT_LE(layout.plot.bottom, picture.height);

    int wrong = 0;
    for (int y = layout.plot.top; y < layout.plot.bottom; ++y) {
        for (int x = layout.plot.left; x < layout.plot.right; ++x) {
            const bool inBar =
                std::any_of(layout.bars.begin(), layout.bars.end(),
                            [&](const PixelRect& bar) { return bar.Contains(x, y); });
            const bool drawnAsBar = picture.At(x, y) == picture.barColour;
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
    EXPECT_EQ(HasInk(picture, line.left, line.left + third, line), !histogram.lowLabel.empty())
        << "the low label";
    EXPECT_EQ(HasInk(picture, line.right - third, line.right, line), !histogram.highLabel.empty())
        << "the high label";
}

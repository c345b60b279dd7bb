/*
 * Divides a client area from the bottom up: margin, labels' line, axis, and what is left above
 * becomes the plot. The bars then share the plot's columns by index and take their heights from
 * BarHeight, measured against the largest count.
 */
#include "ui/HistogramLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Bars wider than this many lines give their last line of columns to the gap between them.
constexpr int kWidestWithoutGap = 2;

int BarHeight(int count, int largest, int fullHeight) {
    if (count <= 0 || largest <= 0 || fullHeight <= 0) {
        return 0;
    }
    // Adding half the divisor rounds to the nearest: count 1 of 3 in 50 pixels gives 103 / 6 = 17.
    // The product is taken in 64 bits because it can pass an int's range.
    const std::int64_t scaled =
        (std::int64_t{count} * fullHeight * 2 + largest) / (std::int64_t{largest} * 2);
    // Count 1 of 1000 in 100 pixels rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(scaled), 1, fullHeight);
}

}  // namespace

HistogramLayout LayOutHistogram(const std::vector<int>& counts, const PixelRect& client,
                                int labelHeight, const PixelScale& scale) {
    HistogramLayout layout;
    const int margin = scale.Length(kHistogramMargin);
    const int line = scale.Line();
    const int left = client.left + margin;
    // Never left of `left`, so a narrow client gives a width of 0 and not a negative one.
    const int right = std::max(left, client.right - margin);
    const int bottom = client.bottom - margin;
    const int labelsTop = bottom - std::max(0, labelHeight);
    if (labelHeight > 0) {
        layout.labels = {left, labelsTop, right, bottom};
    }
    const int top = client.top + margin;
    const int axisY = labelsTop - line;
    if (axisY < top) {
        return layout;  // no room for an axis, let alone bars
    }
    layout.axis = {left, axisY, right, labelsTop};
    layout.plot = {left, top, right, axisY};

    const int count = static_cast<int>(counts.size());
    const int width = layout.plot.Width();
    const int largest = count > 0 ? *std::max_element(counts.begin(), counts.end()) : 0;
    layout.bars.reserve(counts.size());
    for (int i = 0; i < count; ++i) {
        // Each bar starts where the one before it ended, before gaps: 3 bars in 10 columns start
        // at 0, 3 and 6.
        const int barLeft = left + static_cast<int>(std::int64_t{i} * width / count);
        int barRight = left + static_cast<int>(std::int64_t{i + 1} * width / count);
        if (barRight - barLeft > kWidestWithoutGap * line) {
            barRight -= line;
        }
        const int height =
            BarHeight(counts[static_cast<std::size_t>(i)], largest, layout.plot.Height());
        // An empty bin still adds a rectangle, so bars[i] belongs to counts[i].
        layout.bars.push_back(height > 0 ? PixelRect{barLeft, axisY - height, barRight, axisY}
                                         : PixelRect{barLeft, axisY, barRight, axisY});
    }
    return layout;
}

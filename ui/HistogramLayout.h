#pragma once

#include <vector>

#include "ui/PixelGeometry.h"

// Where the parts of a histogram go in its client area: the bars side by side on an axis,
// the two axis labels under its ends. Every view draws exactly these rectangles, so the same
// counts make the same picture on every platform.
struct HistogramLayout {
    PixelRect plot;               // the bars' room: they stand on its bottom edge
    PixelRect axis;               // a line high, just under the plot, as wide as it
    PixelRect labels;             // the labels' line under the axis: the low one at its left
                                  // end, the high one at its right; empty without labels
    std::vector<PixelRect> bars;  // one per count, left to right; empty for an empty bin
};

// Pixels kept free between the client area's edges and the picture, at 96 dpi: a layout takes
// it at its PixelScale (Length).
inline constexpr int kHistogramMargin = 2;

// The layout of `counts` in `client`, with a labels' line `labelHeight` pixels high (0: no
// labels), at `scale`: the margin is taken at it, and the axis and the gaps between bars are a
// line (PixelScale::Line) wide. The plot's width is shared out exactly: bar i takes the columns
// from i * width / n to (i + 1) * width / n, each rounded down, so the bars meet both ends of
// the axis; a bar more than two lines wide leaves its last line of columns free as a gap. A
// bar's height is its count over the largest count times the plot's height, rounded to the
// nearest pixel (halves up), and at least one pixel for a count above 0. Counts of 0 or less
// draw nothing.
HistogramLayout LayOutHistogram(const std::vector<int>& counts, const PixelRect& client,
                                int labelHeight, const PixelScale& scale = {});

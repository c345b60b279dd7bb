#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/PixelGeometry.h"

// Where the parts of a line chart go in its client area: a curve of means with a shaded band
// around it (the 95 % interval), two axes with round tick values, and a marker on one value.
// Every view draws exactly these lines, polygons, rectangles and texts, in its own colours
// and font, so the same points make the same picture on every platform.

// One point of the curve: at `x`, the mean and the band from `low` to `high`.
struct ChartPoint {
    double x = 0.0;
    double mean = 0.0;
    double low = 0.0;
    double high = 0.0;
};

// A value pair the chart marks: `y` at `x`.
struct ChartMark {
    double x = 0.0;
    double y = 0.0;
};

// The band's colour (0xRRGGBB) from the window's and the line's: a quarter of the line's on
// the window's, so the line stays plain over it.
std::uint32_t ChartBandColour(std::uint32_t window, std::uint32_t line);

// The width in pixels of a text in the font the labels are drawn in. Each view measures in
// its own font.
using TextWidth = std::function<int(std::string_view)>;

// A tick distance: mantissa 1, 2 or 5 times ten to the exponent. Tick k of an axis lies at
// k times the step.
struct TickStep {
    int mantissa = 1;
    int exponent = 0;

    // k times the step: the double nearest the exact decimal (for steps down to 1e-22 and up
    // to 5e22, whose powers of ten are exact doubles; beyond, within a rounding of it).
    double Value(std::int64_t k) const;
    // Its label: the value with as many decimals as the step has (none for an exponent of 0
    // or more), ties away from zero (FormatFixed): step 0.5, k 3 gives "1.5".
    std::string Text(std::int64_t k) const;
    // The next larger step: 1, 2, 5, 10, 20, 50, ...
    TickStep Next() const;
};

// A tick: its value, its short mark outside the axis, and its label's text and rectangle,
// which is exactly as wide as the text measures and as high as the text.
struct ChartTick {
    double value = 0.0;
    std::string text;
    PixelRect mark;
    PixelRect label;
};

// Values to pixels along one axis: the value `low` falls on pixel `lowPixel`, `high` on
// `highPixel` (on the vertical axis the high pixel is above the low one). A value lies on the
// pixel nearest its place between them, halves towards the high end; a value outside the range
// lies on the end it passed.
struct ChartScale {
    double low = 0.0;
    double high = 0.0;
    int lowPixel = 0;
    int highPixel = 0;

    int ToPixel(double value) const;
};

// The lengths below are pixels at 96 dpi; a layout takes them at its PixelScale (Length),
// and draws its axes, tick marks, curve and cursor a line (PixelScale::Line) wide.
//
// Pixels kept free between the client area's edges and the picture: room for the focus frame
// (ChartFocusFrame) and a gap inside it, so no label touches the frame.
inline constexpr int kChartMargin = 3;
// The ticks' marks stand this many pixels out from their axis, and their labels this many
// pixels further out.
inline constexpr int kChartTickLength = 3;
inline constexpr int kChartLabelGap = 2;
// Labels of neighbouring ticks keep at least this many pixels between them.
inline constexpr int kChartLabelSpacing = 4;
// An axis holds at most this many ticks before they are thinned for room.
inline constexpr int kChartMostTicks = 7;
// The marker is a square of 2 x radius + 1 pixels centred on its value.
inline constexpr int kChartMarkerRadius = 3;
// A plot narrower or lower than this shows nothing: the layout is empty.
inline constexpr int kChartSmallestPlot = 10;

// The margin at a scale.
int ChartMargin(const PixelScale& scale);
// Where a view draws the chart's keyboard focus: a frame a line wide whose outer edge lies a
// line inside the client area, within the margin, at least a line clear of every label.
PixelRect ChartFocusFrame(const PixelRect& client, const PixelScale& scale);
// The focus frame's colour (0xRRGGBB) on the window's: the highlight where it stands out from
// the window at least kLeastMarkContrast to 1 (ui/Contrast.h), else the text colour where that
// does, else black or white, whichever stands out more (at least 4.5 to 1 on any colour).
std::uint32_t ChartFocusColour(std::uint32_t window, std::uint32_t highlight, std::uint32_t ink);

struct ChartLayout {
    PixelRect plot;            // the curve's room; the vertical range fills its height
    PixelRect horizontalAxis;  // a line high just under the plot, from the vertical axis on
    PixelRect verticalAxis;    // a line wide just left of the plot, down to the other axis
    std::vector<ChartTick> horizontalTicks;  // left to right
    std::vector<ChartTick> verticalTicks;    // bottom to top
    ChartScale horizontal;
    ChartScale vertical;
    std::vector<PixelPoint> line;  // one per point, in the points' order: the means joined
    // The band's polygon: the points' highs from the first point to the last, then their lows
    // from the last back to the first.
    std::vector<PixelPoint> band;
    PixelRect marker;   // empty when nothing is marked
    int lineWidth = 1;  // the axes', marks', curve's and cursor's width, from the scale

    bool IsEmpty() const { return plot.IsEmpty(); }
    int XToPixel(double x) const { return horizontal.ToPixel(x); }
    int YToPixel(double y) const { return vertical.ToPixel(y); }
    // The point whose pixel column is nearest to column `x` (the first of equally near ones);
    // none for a column outside the plot or a chart without points.
    std::optional<std::size_t> HitTest(int x) const;
    // The cursor on a point: a line through the plot's height on the point's column (a line
    // wider than a pixel stands as PixelLine widens it); empty for a point the chart does not
    // have.
    PixelRect CursorLine(std::size_t point) const;
};

// The chart of `points` (in order of x) with `mark` marked, in `client`, with labels
// `textHeight` pixels high and as wide as `textWidth` measures them, at `scale` (the lengths
// named below are taken at it).
//
// From the bottom of the client area up: the margin, the horizontal labels' line, a gap, the
// tick marks, the horizontal axis, the plot, and above the plot half a text's height (at least
// the marker's radius) so the top label stays inside. From the left: the margin, the vertical
// labels' column (as wide as its widest label, each label right-aligned in it), a gap, the
// tick marks, the vertical axis, the plot, and the marker's radius before the right margin.
//
// Horizontal range: from the smallest x to the largest, exactly, so the first and last points
// sit on the plot's first and last columns; when all x are equal, x +- max(1, |x|), which puts
// them in the middle. Its ticks are the multiples of the smallest step (1, 2 or 5 times a
// power of ten) that gives at most kChartMostTicks of them in the range.
//
// Vertical range: always includes 0 (a gain is then seen against the whole), every mean, low
// and high and the marked y; when that is 0 alone it is 0 to 1. It is widened to whole steps
// at both ends, the step being the smallest that leaves at most kChartMostTicks - 1 intervals;
// its ticks are every step from end to end.
//
// Labels are centred on their tick (a half pixel to the left or up when it does not divide)
// and moved inside the room they may take: horizontal ones within the labels' line right of
// the vertical labels' column (so they never meet a vertical label), vertical ones within the
// client area's margin. While two neighbours come closer than kChartLabelSpacing, or a
// horizontal label is wider than its line, the next larger step is taken; a horizontal axis left
// without a tick that way keeps the first tick of the last step that had one. The marker goes on
// `mark` when its x lies in the horizontal range, else nowhere.
//
// The layout is empty (nothing is drawn) without points, when a value is not finite or a
// range's end overflows, when the plot would be smaller than kChartSmallestPlot either way,
// and when the labels of either axis cannot be kept apart and inside at all.
ChartLayout LayOutChart(const std::vector<ChartPoint>& points, const std::optional<ChartMark>& mark,
                        const PixelRect& client, int textHeight, const TextWidth& textWidth,
                        const PixelScale& scale = {});

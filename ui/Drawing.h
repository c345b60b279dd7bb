#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/ChartLayout.h"
#include "ui/HistogramLayout.h"
#include "ui/PixelGeometry.h"

// What a drawn control paints, written once for every view: a plain list of shapes and texts
// in paint order, each in a colour named by its role. A view walks the list and carries out
// each item on its own surface in the colour it gives the role, and nothing more, so the same
// layout makes the same picture on every platform.

// The colours a drawn control paints in. Each view gives every role a colour of the system's
// scheme, so that a high-contrast scheme shows the picture too.
enum class ColourRole {
    Window,     // the background: the colour the window's contents stand on
    Highlight,  // a histogram's bars and a chart's curve
    Band,       // a chart's band: a quarter of the highlight on the window (ChartBandColour)
    Ink,        // axes, tick marks, labels and the marker: the text colour on the window
    Cursor,     // a chart's cursor: the grey of disabled text
    Focus,      // a chart's keyboard focus frame: ChartFocusColour of the window's colours
};

// Every pixel of `rect`.
struct FilledRect {
    PixelRect rect;
    ColourRole colour = ColourRole::Window;

    bool operator==(const FilledRect&) const = default;
};

// The polygon through `points` filled, its edges' pixels included (the right and bottom ones
// too, which a fill alone leaves out).
struct FilledPolygon {
    std::vector<PixelPoint> points;
    ColourRole colour = ColourRole::Band;

    bool operator==(const FilledPolygon&) const = default;
};

// A line joining `points` in order: the one-pixel line through them, every point's own pixel
// included (the last one too, which a line alone leaves out), with each of its pixels widened
// to a square `width` pixels wide whose top left corner lies width / 2 pixels left of and
// above it. A view draws it as the one-pixel line moved by each of those offsets in turn, so
// a wide line's pixels are as exact as a thin one's.
struct PixelLine {
    std::vector<PixelPoint> points;
    ColourRole colour = ColourRole::Highlight;
    int width = 1;

    bool operator==(const PixelLine&) const = default;
};

// Where a text stands in its rectangle: at the top, against the left or the right edge.
enum class TextAlign { Left, Right };

// One line of text in the control's labels' font, written as it is (no "&" mnemonic), at the
// top of `rect` against the edge `align` names, on whatever is already drawn there.
struct PlacedText {
    PixelRect rect;
    std::string text;
    TextAlign align = TextAlign::Left;
    ColourRole colour = ColourRole::Ink;

    bool operator==(const PlacedText&) const = default;
};

using DrawItem = std::variant<FilledRect, FilledPolygon, PixelLine, PlacedText>;
using Drawing = std::vector<DrawItem>;

// A histogram: the client area in the window colour, the bars that hold a pixel in the
// highlight, the axis in ink, then the low label at the left end of the labels' line and the
// high one at its right end (an empty text is left out).
Drawing DrawHistogram(const HistogramLayout& layout, const PixelRect& client,
                      std::string_view lowLabel, std::string_view highLabel);

// A chart: the client area in the window colour; for a layout that is not empty, over it the
// band, the cursor's line on point `cursor` (none for a cursor below 0 or past the points), the
// curve, the two axes, the tick marks, the marker, and last the tick labels, horizontal ones
// first. Shapes that hold no pixel are left out.
Drawing DrawChart(const ChartLayout& layout, const PixelRect& client, int cursor);

// The chart's keyboard focus frame, drawn over the chart where ChartFocusFrame puts it: four
// edges a line wide in the focus colour (nothing when the frame has no room inside).
Drawing DrawChartFocus(const PixelRect& client, const PixelScale& scale);

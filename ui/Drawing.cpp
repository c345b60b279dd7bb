/*
 * Turns a finished layout into a list of items to paint. The order of the list is the only depth
 * there is: a later item covers an earlier one, so the histogram and the chart begin with their
 * background and end with their labels. Their rectangles go through Fill and their texts through
 * Write, which drop what would paint nothing, so a layout's empty parts need no test by the
 * caller.
 */
#include "ui/Drawing.h"

#include <cstddef>
#include <utility>

namespace {

void Fill(Drawing& drawing, const PixelRect& rect, ColourRole colour) {
    if (!rect.IsEmpty()) {
        drawing.emplace_back(std::in_place_type<FilledRect>, rect, colour);
    }
}

// The item keeps its own copy of the text, so a Drawing may outlive the string that `text` views.
void Write(Drawing& drawing, const PixelRect& rect, std::string_view text, TextAlign align) {
    if (!rect.IsEmpty() && !text.empty()) {
        drawing.emplace_back(std::in_place_type<PlacedText>, rect, std::string(text), align,
                             ColourRole::Ink);
    }
}

void DrawTickMarks(Drawing& drawing, const std::vector<ChartTick>& ticks) {
    for (const ChartTick& tick : ticks) {
        Fill(drawing, tick.mark, ColourRole::Ink);
    }
}

void DrawTickLabels(Drawing& drawing, const std::vector<ChartTick>& ticks) {
    for (const ChartTick& tick : ticks) {
        Write(drawing, tick.label, tick.text, TextAlign::Left);
    }
}

}  // namespace

Drawing DrawHistogram(const HistogramLayout& layout, const PixelRect& client,
                      std::string_view lowLabel, std::string_view highLabel) {
    Drawing drawing;
    Fill(drawing, client, ColourRole::Window);
    for (const PixelRect& bar : layout.bars) {
        Fill(drawing, bar, ColourRole::Highlight);
    }
    Fill(drawing, layout.axis, ColourRole::Ink);
    Write(drawing, layout.labels, lowLabel, TextAlign::Left);
    Write(drawing, layout.labels, highLabel, TextAlign::Right);
    return drawing;
}

Drawing DrawChart(const ChartLayout& layout, const PixelRect& client, int cursor) {
    Drawing drawing;
    Fill(drawing, client, ColourRole::Window);
    if (layout.IsEmpty()) {
        return drawing;
    }
    if (!layout.band.empty()) {
        drawing.emplace_back(std::in_place_type<FilledPolygon>, layout.band, ColourRole::Band);
    }
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (cursor >= 0) {
        Fill(drawing, layout.CursorLine(static_cast<std::size_t>(cursor)), ColourRole::Cursor);
    }
    if (!layout.line.empty()) {
        drawing.emplace_back(std::in_place_type<PixelLine>, layout.line, ColourRole::Highlight,
                             layout.lineWidth);
    }
    Fill(drawing, layout.horizontalAxis, ColourRole::Ink);
    Fill(drawing, layout.verticalAxis, ColourRole::Ink);
    DrawTickMarks(drawing, layout.horizontalTicks);
    DrawTickMarks(drawing, layout.verticalTicks);
    Fill(drawing, layout.marker, ColourRole::Ink);
    // Labels wait until both sets of marks and the marker are down, so none of these is drawn
    // across a text.
    DrawTickLabels(drawing, layout.horizontalTicks);
    DrawTickLabels(drawing, layout.verticalTicks);
    return drawing;
}

Drawing DrawChartFocus(const PixelRect& client, const PixelScale& scale) {
    const PixelRect f = ChartFocusFrame(client, scale);
    const int line = scale.Line();
    // At a line of 1, a frame 2 pixels wide would be all edge; from 3 on there is a pixel inside.
    if (f.right - f.left <= 2 * line || f.bottom - f.top <= 2 * line) {
        return {};
    }
    // The side edges run between the top and bottom ones, so no corner is painted twice: at a line
    // of 1, a frame over rows 0 to 5 has its sides on rows 1 to 4.
    return {
        FilledRect{{f.left, f.top, f.right, f.top + line}, ColourRole::Focus},
        FilledRect{{f.left, f.bottom - line, f.right, f.bottom}, ColourRole::Focus},
        FilledRect{{f.left, f.top + line, f.left + line, f.bottom - line}, ColourRole::Focus},
        FilledRect{{f.right - line, f.top + line, f.right, f.bottom - line}, ColourRole::Focus},
    };
}

#include "ui/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "numbers/NumberText.h"
#include "ui/Contrast.h"

namespace {

// The layout's lengths at its scale.
struct Lengths {
    int margin;
    int tick;
    int labelGap;
    int labelSpacing;
    int markerRadius;
    int smallestPlot;
    int line;

    explicit Lengths(const PixelScale& scale)
        : margin(ChartMargin(scale)),
          tick(scale.Length(kChartTickLength)),
          labelGap(scale.Length(kChartLabelGap)),
          labelSpacing(scale.Length(kChartLabelSpacing)),
          markerRadius(scale.Length(kChartMarkerRadius)),
          smallestPlot(scale.Length(kChartSmallestPlot)),
          line(scale.Line()) {}
};

// Powers of ten from 10^0 up are exact doubles to 10^22; past that the nearest double serves.
double PowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

// The steps of a search start two below the decade of `span` / intervals, so the smallest
// step that fits is always among the first few tried.
// A span too small for a double's exponent (a subnormal one) starts at the least exponent a
// step can have.
TickStep FirstStep(double span, int intervals) {
    constexpr int kLeastExponent = std::numeric_limits<double>::min_exponent10;
    const double decade = std::floor(std::log10(span / intervals));
    if (!(decade >= kLeastExponent)) {
        return {1, kLeastExponent};
    }
    return {1, static_cast<int>(decade) - 2};
}

// A search over the steps ends long before this; the bound only keeps a loop finite.
constexpr int kMostStepsTried = 64;

// The multiples k of `step` from `first` to `last`, whole numbers with first <= last.
struct Multiples {
    std::int64_t first = 0;
    std::int64_t last = -1;
    std::int64_t Count() const { return last - first + 1; }
};

// Whole multiples a double can hold without losing the count; a step that needs more is far
// too small for any axis.
constexpr double kLargestMultiple = 1e15;

std::optional<Multiples> MultiplesWithin(const TickStep& step, double low, double high) {
    const double size = step.Value(1);
    const double first = std::ceil(low / size);
    const double last = std::floor(high / size);
    if (!std::isfinite(first) || !std::isfinite(last) || std::abs(first) > kLargestMultiple ||
        std::abs(last) > kLargestMultiple) {
        return std::nullopt;
    }
    return Multiples{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// The multiples of `step` that take in [low, high]: the range widened to whole steps.
std::optional<Multiples> MultiplesAround(const TickStep& step, double low, double high) {
    const double size = step.Value(1);
    const double first = std::floor(low / size);
    const double last = std::ceil(high / size);
    if (!std::isfinite(first) || !std::isfinite(last) || std::abs(first) > kLargestMultiple ||
        std::abs(last) > kLargestMultiple) {
        return std::nullopt;
    }
    return Multiples{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

bool AllFinite(const std::vector<ChartPoint>& points, const std::optional<ChartMark>& mark) {
    for (const ChartPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.mean) || !std::isfinite(p.low) ||
            !std::isfinite(p.high)) {
            return false;
        }
    }
    return !mark || (std::isfinite(mark->x) && std::isfinite(mark->y));
}

// The vertical ticks for a step, their labels placed in the column's vertical room; none
// when the widened range overflows.
std::optional<std::vector<ChartTick>> VerticalTicks(const TickStep& step, double low, double high,
                                                    const PixelRect& plot, int top, int bottom,
                                                    int textHeight, const Lengths& lengths,
                                                    ChartScale& scale) {
    const std::optional<Multiples> multiples = MultiplesAround(step, low, high);
    if (!multiples) {
        return std::nullopt;
    }
    scale = {step.Value(multiples->first), step.Value(multiples->last), plot.bottom - 1, plot.top};
    if (!std::isfinite(scale.low) || !std::isfinite(scale.high)) {
        return std::nullopt;
    }
    std::vector<ChartTick> ticks;
    for (std::int64_t k = multiples->first; k <= multiples->last; ++k) {
        ChartTick tick;
        tick.value = step.Value(k);
        tick.text = step.Text(k);
        const int y = scale.ToPixel(tick.value);
        const int labelTop =
            std::clamp(y - textHeight / 2, top, std::max(top, bottom - textHeight));
        tick.label = {0, labelTop, 0, labelTop + textHeight};  // columns come later
        // Its columns come with the plot's; a line wider than a pixel stands half above.
        tick.mark = {0, y - lengths.line / 2, 0, y - lengths.line / 2 + lengths.line};
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

bool VerticalLabelsApart(const std::vector<ChartTick>& ticks, int spacing) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i].label.bottom + spacing > ticks[i - 1].label.top) {
            return false;
        }
    }
    return true;
}

std::vector<ChartTick> HorizontalTicks(const TickStep& step, const Multiples& multiples,
                                       const ChartScale& scale, int marksTop, int labelsLeft,
                                       int labelsRight, int labelsTop, int textHeight,
                                       const TextWidth& textWidth, const Lengths& lengths) {
    std::vector<ChartTick> ticks;
    for (std::int64_t k = multiples.first; k <= multiples.last; ++k) {
        ChartTick tick;
        tick.value = step.Value(k);
        tick.text = step.Text(k);
        const int x = scale.ToPixel(tick.value);
        const int width = std::max(0, textWidth(tick.text));
        const int left =
            std::clamp(x - width / 2, labelsLeft, std::max(labelsLeft, labelsRight - width));
        tick.label = {left, labelsTop, left + width, labelsTop + textHeight};
        // A line wider than a pixel stands half left of its column.
        const int markLeft = x - lengths.line / 2;
        tick.mark = {markLeft, marksTop, markLeft + lengths.line, marksTop + lengths.tick};
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

bool HorizontalLabelsApart(const std::vector<ChartTick>& ticks, int spacing) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i - 1].label.right + spacing > ticks[i].label.left) {
            return false;
        }
    }
    return true;
}

// Each label within the labels' line: none wider than it.
bool HorizontalLabelsFit(const std::vector<ChartTick>& ticks, int left, int right) {
    return std::all_of(ticks.begin(), ticks.end(), [&](const ChartTick& tick) {
        return tick.label.left >= left && tick.label.right <= right;
    });
}

// The rows of a chart, which depend on the text's height alone.
struct ChartRows {
    PixelRect inner;    // the client area less its margin
    int labelsTop = 0;  // the horizontal labels' line, from here down to the inner bottom
    int axisY = 0;      // the horizontal axis's top row: the plot ends just above it
    int marksTop = 0;   // the horizontal tick marks' top row, just under the axis
    int plotTop = 0;
};

// From the bottom of the inner area up: the horizontal labels' line, a gap, the tick marks,
// the axis, the plot, and above the plot half a text's height (at least the marker's radius);
// none when the plot would be lower than kChartSmallestPlot.
std::optional<ChartRows> RowsOf(const PixelRect& client, int textHeight, const Lengths& lengths) {
    ChartRows rows;
    rows.inner = {client.left + lengths.margin, client.top + lengths.margin,
                  client.right - lengths.margin, client.bottom - lengths.margin};
    rows.labelsTop = rows.inner.bottom - textHeight;
    rows.marksTop = rows.labelsTop - lengths.labelGap - lengths.tick;
    rows.axisY = rows.marksTop - lengths.line;
    rows.plotTop = rows.inner.top + std::max(textHeight / 2, lengths.markerRadius);
    if (rows.axisY - rows.plotTop < lengths.smallestPlot) {
        return std::nullopt;
    }
    return rows;
}

struct ValueRange {
    double low = 0.0;
    double high = 0.0;

    // Both ends and the span between them are doubles, not infinities.
    bool IsFinite() const {
        return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low);
    }
};

// Exactly the points' x; a single x is widened by max(1, |x|) either way, which puts it in
// the middle.
ValueRange HorizontalRange(const std::vector<ChartPoint>& points) {
    ValueRange range{points.front().x, points.front().x};
    for (const ChartPoint& p : points) {
        range.low = std::min(range.low, p.x);
        range.high = std::max(range.high, p.x);
    }
    if (range.low == range.high) {
        const double half = std::max(1.0, std::abs(range.low));
        range.low -= half;
        range.high += half;
    }
    return range;
}

// From 0 (a gain is seen against the whole), taking in every mean, low and high and the
// marked y; 0 alone gives 0 to 1.
ValueRange VerticalRange(const std::vector<ChartPoint>& points, const ChartMark* mark) {
    ValueRange range;
    for (const ChartPoint& p : points) {
        range.low = std::min({range.low, p.mean, p.low, p.high});
        range.high = std::max({range.high, p.mean, p.low, p.high});
    }
    if (mark != nullptr) {
        range.low = std::min(range.low, mark->y);
        range.high = std::max(range.high, mark->y);
    }
    if (range.low == range.high) {
        range.high = 1.0;
    }
    return range;
}

// The vertical ticks of the smallest step with few enough intervals whose labels stay apart,
// their labels' rows placed (their columns come with the plot's) and `scale` set to them. The
// plot's columns are not known yet; its rows are, and they are all the labels' places need.
// None when no step keeps the labels apart or the widened range overflows.
std::optional<std::vector<ChartTick>> ChooseVerticalTicks(const ValueRange& range,
                                                          const ChartRows& rows, int textHeight,
                                                          const Lengths& lengths,
                                                          ChartScale& scale) {
    const PixelRect plot{0, rows.plotTop, 0, rows.axisY};
    TickStep step = FirstStep(range.high - range.low, kChartMostTicks - 1);
    for (int tried = 0; tried < kMostStepsTried; ++tried, step = step.Next()) {
        const std::optional<Multiples> around = MultiplesAround(step, range.low, range.high);
        if (!around || around->Count() - 1 > kChartMostTicks - 1) {
            continue;
        }
        std::optional<std::vector<ChartTick>> ticks =
            VerticalTicks(step, range.low, range.high, plot, rows.inner.top, rows.inner.bottom,
                          textHeight, lengths, scale);
        if (!ticks || VerticalLabelsApart(*ticks, lengths.labelSpacing)) {
            return ticks;
        }
        // Once a step spans the whole range, a larger one places the same two or three ticks
        // on the same pixels.
        if (step.Value(1) >= range.high - range.low) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The columns, from the left of the inner area: the vertical labels' column as wide as its
// widest label, each label right-aligned in it, a gap, the tick marks, the vertical axis, the
// plot, and the marker's radius before the right edge. Sets the plot's columns and the
// vertical ticks' and gives the labels' column's right edge; none when the plot would be
// narrower than kChartSmallestPlot.
std::optional<int> PlaceColumns(std::vector<ChartTick>& ticks, const PixelRect& inner,
                                const TextWidth& textWidth, const Lengths& lengths,
                                PixelRect& plot) {
    std::vector<int> widths;
    widths.reserve(ticks.size());
    int labelsWidth = 0;
    for (const ChartTick& tick : ticks) {
        widths.push_back(std::max(0, textWidth(tick.text)));
        labelsWidth = std::max(labelsWidth, widths.back());
    }
    const int labelsRight = inner.left + labelsWidth;
    const int axisX = labelsRight + lengths.labelGap + lengths.tick;
    plot.left = axisX + lengths.line;
    plot.right = inner.right - lengths.markerRadius;
    if (plot.Width() < lengths.smallestPlot) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        ticks[i].label.left = labelsRight - widths[i];
        ticks[i].label.right = labelsRight;
        ticks[i].mark.left = axisX - lengths.tick;
        ticks[i].mark.right = axisX;
    }
    return labelsRight;
}

// The horizontal ticks of the smallest step with few enough ticks whose labels fit in the
// labels' line from `labelsLeft` and stay apart; a step that passes every multiple in the
// range keeps the first tick of the last step that had one. None when no step fits.
std::optional<std::vector<ChartTick>> ChooseHorizontalTicks(
    const ValueRange& range, const ChartScale& scale, const ChartRows& rows, int labelsLeft,
    int textHeight, const TextWidth& textWidth, const Lengths& lengths) {
    const int labelsRight = rows.inner.right;
    TickStep step = FirstStep(range.high - range.low, kChartMostTicks - 1);
    std::vector<ChartTick> ticks;
    for (int tried = 0; tried < kMostStepsTried; ++tried, step = step.Next()) {
        const std::optional<Multiples> within = MultiplesWithin(step, range.low, range.high);
        if (!within || within->Count() > kChartMostTicks) {
            continue;
        }
        std::vector<ChartTick> next =
            HorizontalTicks(step, *within, scale, rows.marksTop, labelsLeft, labelsRight,
                            rows.labelsTop, textHeight, textWidth, lengths);
        if (next.empty()) {
            ticks.resize(std::min<std::size_t>(ticks.size(), 1));
            if (!ticks.empty() && HorizontalLabelsFit(ticks, labelsLeft, labelsRight)) {
                return ticks;
            }
            return std::nullopt;
        }
        ticks = std::move(next);
        if (HorizontalLabelsFit(ticks, labelsLeft, labelsRight) &&
            HorizontalLabelsApart(ticks, lengths.labelSpacing)) {
            return ticks;
        }
    }
    return std::nullopt;
}

// The line through the means, the band's polygon (highs forward, lows back) and the marker,
// on the layout's scales.
void PlaceCurve(ChartLayout& layout, const std::vector<ChartPoint>& points, const ChartMark* mark,
                int markerRadius) {
    layout.line.reserve(points.size());
    layout.band.reserve(points.size() * 2);
    for (const ChartPoint& p : points) {
        layout.line.push_back({layout.XToPixel(p.x), layout.YToPixel(p.mean)});
        layout.band.push_back({layout.XToPixel(p.x), layout.YToPixel(p.high)});
    }
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        layout.band.push_back({layout.XToPixel(p->x), layout.YToPixel(p->low)});
    }
    if (mark != nullptr) {
        const int x = layout.XToPixel(mark->x);
        const int y = layout.YToPixel(mark->y);
        layout.marker = {x - markerRadius, y - markerRadius, x + markerRadius + 1,
                         y + markerRadius + 1};
    }
}

}  // namespace

double TickStep::Value(std::int64_t k) const {
    const double units = static_cast<double>(k) * mantissa;
    // Dividing by an exact power of ten gives the double nearest the decimal; multiplying by
    // 10^-n would round twice.
    return exponent >= 0 ? units * PowerOfTen(exponent) : units / PowerOfTen(-exponent);
}

std::string TickStep::Text(std::int64_t k) const {
    return FormatFixed(Value(k), std::max(0, -exponent));
}

TickStep TickStep::Next() const {
    switch (mantissa) {
        case 1:
            return {2, exponent};
        case 2:
            return {5, exponent};
        default:
            return {1, exponent + 1};
    }
}

int ChartScale::ToPixel(double value) const {
    if (!(high > low)) {
        return lowPixel;
    }
    const double fraction = std::clamp((value - low) / (high - low), 0.0, 1.0);
    const int span = std::abs(highPixel - lowPixel);
    const int steps = static_cast<int>(std::floor(fraction * span + 0.5));
    return highPixel >= lowPixel ? lowPixel + steps : lowPixel - steps;
}

std::optional<std::size_t> ChartLayout::HitTest(int x) const {
    if (line.empty() || x < plot.left || x >= plot.right) {
        return std::nullopt;
    }
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (std::abs(line[i].x - x) < std::abs(line[nearest].x - x)) {
            nearest = i;
        }
    }
    return nearest;
}

std::uint32_t ChartBandColour(std::uint32_t window, std::uint32_t line) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t w = (window >> shift) & 0xFFu;
        const std::uint32_t l = (line >> shift) & 0xFFu;
        mixed |= ((3 * w + l + 2) / 4) << shift;
    }
    return mixed;
}

PixelRect ChartLayout::CursorLine(std::size_t point) const {
    if (point >= line.size()) {
        return {};
    }
    const int left = line[point].x - lineWidth / 2;
    return {left, plot.top, left + lineWidth, plot.bottom};
}

int ChartMargin(const PixelScale& scale) {
    return scale.Length(kChartMargin);
}

PixelRect ChartFocusFrame(const PixelRect& client, const PixelScale& scale) {
    const int inset = scale.Line();
    return {client.left + inset, client.top + inset, client.right - inset, client.bottom - inset};
}

std::uint32_t ChartFocusColour(std::uint32_t window, std::uint32_t highlight, std::uint32_t ink) {
    for (const std::uint32_t colour : {highlight, ink}) {
        if (ContrastRatio(colour, window) >= kLeastMarkContrast) {
            return colour;
        }
    }
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    return ContrastRatio(kBlack, window) >= ContrastRatio(kWhite, window) ? kBlack : kWhite;
}

ChartLayout LayOutChart(const std::vector<ChartPoint>& points, const std::optional<ChartMark>& mark,
                        const PixelRect& client, int textHeight, const TextWidth& textWidth,
                        const PixelScale& scale) {
    if (points.empty() || !AllFinite(points, mark)) {
        return {};
    }
    const Lengths lengths(scale);
    textHeight = std::max(0, textHeight);
    const std::optional<ChartRows> rows = RowsOf(client, textHeight, lengths);
    if (!rows) {
        return {};
    }
    const ValueRange horizontal = HorizontalRange(points);
    const ChartMark* marked =
        mark && mark->x >= horizontal.low && mark->x <= horizontal.high ? &*mark : nullptr;
    const ValueRange vertical = VerticalRange(points, marked);
    if (!horizontal.IsFinite() || !vertical.IsFinite()) {
        return {};
    }

    ChartLayout layout;
    std::optional<std::vector<ChartTick>> verticalTicks =
        ChooseVerticalTicks(vertical, *rows, textHeight, lengths, layout.vertical);
    if (!verticalTicks) {
        return {};
    }
    PixelRect plot{0, rows->plotTop, 0, rows->axisY};
    const std::optional<int> labelsRight =
        PlaceColumns(*verticalTicks, rows->inner, textWidth, lengths, plot);
    if (!labelsRight) {
        return {};
    }
    const int axisX = plot.left - lengths.line;
    layout.lineWidth = lengths.line;
    layout.plot = plot;
    layout.horizontalAxis = {axisX, rows->axisY, plot.right, rows->marksTop};
    layout.verticalAxis = {axisX, plot.top, plot.left, rows->marksTop};
    layout.verticalTicks = std::move(*verticalTicks);
    layout.horizontal = {horizontal.low, horizontal.high, plot.left, plot.right - 1};

    std::optional<std::vector<ChartTick>> horizontalTicks =
        ChooseHorizontalTicks(horizontal, layout.horizontal, *rows, *labelsRight + lengths.labelGap,
                              textHeight, textWidth, lengths);
    if (!horizontalTicks) {
        return {};
    }
    layout.horizontalTicks = std::move(*horizontalTicks);
    PlaceCurve(layout, points, marked, lengths.markerRadius);
    return layout;
}

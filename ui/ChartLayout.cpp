#include "ui/ChartLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "numbers/NumberText.h"

namespace {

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
                                                    int textHeight, ChartScale& scale) {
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
        tick.mark = {plot.left - 1 - kChartTickLength, y, plot.left - 1, y + 1};
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

bool VerticalLabelsApart(const std::vector<ChartTick>& ticks) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i].label.bottom + kChartLabelSpacing > ticks[i - 1].label.top) {
            return false;
        }
    }
    return true;
}

std::vector<ChartTick> HorizontalTicks(const TickStep& step, const Multiples& multiples,
                                       const ChartScale& scale, int axisY, int labelsLeft,
                                       int labelsRight, int labelsTop, int textHeight,
                                       const TextWidth& textWidth) {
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
        tick.mark = {x, axisY + 1, x + 1, axisY + 1 + kChartTickLength};
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

bool HorizontalLabelsApart(const std::vector<ChartTick>& ticks) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i - 1].label.right + kChartLabelSpacing > ticks[i].label.left) {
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
    const int x = line[point].x;
    return {x, plot.top, x + 1, plot.bottom};
}

ChartLayout LayOutChart(const std::vector<ChartPoint>& points, const std::optional<ChartMark>& mark,
                        const PixelRect& client, int textHeight, const TextWidth& textWidth) {
    if (points.empty() || !AllFinite(points, mark)) {
        return {};
    }
    textHeight = std::max(0, textHeight);
    const PixelRect inner{client.left + kChartMargin, client.top + kChartMargin,
                          client.right - kChartMargin, client.bottom - kChartMargin};

    // The rows: everything but the vertical labels' column depends on the text's height only.
    const int labelsTop = inner.bottom - textHeight;
    const int axisY = labelsTop - kChartLabelGap - kChartTickLength - 1;
    const int plotTop = inner.top + std::max(textHeight / 2, kChartMarkerRadius);
    if (axisY - plotTop < kChartSmallestPlot) {
        return {};
    }

    // The horizontal range, exactly the points'.
    double xLow = points.front().x;
    double xHigh = points.front().x;
    for (const ChartPoint& p : points) {
        xLow = std::min(xLow, p.x);
        xHigh = std::max(xHigh, p.x);
    }
    if (xLow == xHigh) {
        const double half = std::max(1.0, std::abs(xLow));
        xLow -= half;
        xHigh += half;
    }
    const bool marked = mark && mark->x >= xLow && mark->x <= xHigh;

    // The vertical range, from 0.
    double yLow = 0.0;
    double yHigh = 0.0;
    for (const ChartPoint& p : points) {
        yLow = std::min({yLow, p.mean, p.low, p.high});
        yHigh = std::max({yHigh, p.mean, p.low, p.high});
    }
    if (marked) {
        yLow = std::min(yLow, mark->y);
        yHigh = std::max(yHigh, mark->y);
    }
    if (yLow == yHigh) {
        yHigh = 1.0;
    }
    if (!std::isfinite(xLow) || !std::isfinite(xHigh) || !std::isfinite(xHigh - xLow) ||
        !std::isfinite(yHigh - yLow)) {
        return {};
    }

    // The vertical step: the smallest with few enough intervals whose labels stay apart. The
    // plot's columns are not known yet; the rows are, and they are all the labels' places need.
    PixelRect plot{0, plotTop, 0, axisY};
    ChartScale vertical;
    std::optional<std::vector<ChartTick>> verticalTicks;
    {
        TickStep step = FirstStep(yHigh - yLow, kChartMostTicks - 1);
        bool found = false;
        for (int tried = 0; tried < kMostStepsTried && !found; ++tried, step = step.Next()) {
            const std::optional<Multiples> around = MultiplesAround(step, yLow, yHigh);
            if (!around || around->Count() - 1 > kChartMostTicks - 1) {
                continue;
            }
            verticalTicks = VerticalTicks(step, yLow, yHigh, plot, inner.top, inner.bottom,
                                          textHeight, vertical);
            if (!verticalTicks) {
                return {};
            }
            found = VerticalLabelsApart(*verticalTicks);
            // Once a step spans the whole range, a larger one places the same two or three
            // ticks on the same pixels.
            if (!found && step.Value(1) >= yHigh - yLow) {
                return {};
            }
        }
        if (!found) {
            return {};
        }
    }

    // The columns.
    int labelsWidth = 0;
    for (ChartTick& tick : *verticalTicks) {
        tick.label.right = std::max(0, textWidth(tick.text));  // the width, for now
        labelsWidth = std::max(labelsWidth, tick.label.right);
    }
    const int axisX = inner.left + labelsWidth + kChartLabelGap + kChartTickLength;
    plot.left = axisX + 1;
    plot.right = inner.right - kChartMarkerRadius;
    if (plot.Width() < kChartSmallestPlot) {
        return {};
    }
    const int labelsRight = inner.left + labelsWidth;
    for (ChartTick& tick : *verticalTicks) {
        const int width = tick.label.right;
        tick.label.left = labelsRight - width;
        tick.label.right = labelsRight;
        tick.mark.left = axisX - kChartTickLength;
        tick.mark.right = axisX;
    }

    ChartLayout layout;
    layout.plot = plot;
    layout.horizontalAxis = {axisX, axisY, plot.right, axisY + 1};
    layout.verticalAxis = {axisX, plot.top, axisX + 1, axisY + 1};
    layout.vertical = vertical;
    layout.verticalTicks = std::move(*verticalTicks);
    layout.horizontal = {xLow, xHigh, plot.left, plot.right - 1};

    // The horizontal step: the smallest with few enough ticks whose labels fit and stay apart.
    {
        const int horizontalLabelsLeft = labelsRight + kChartLabelGap;
        TickStep step = FirstStep(xHigh - xLow, kChartMostTicks - 1);
        std::vector<ChartTick> ticks;
        bool found = false;
        for (int tried = 0; tried < kMostStepsTried && !found; ++tried, step = step.Next()) {
            const std::optional<Multiples> within = MultiplesWithin(step, xLow, xHigh);
            if (!within || within->Count() > kChartMostTicks) {
                continue;
            }
            std::vector<ChartTick> next =
                HorizontalTicks(step, *within, layout.horizontal, axisY, horizontalLabelsLeft,
                                inner.right, labelsTop, textHeight, textWidth);
            if (next.empty()) {
                // The step passed every multiple in the range: the last step's first tick alone.
                ticks.resize(std::min<std::size_t>(ticks.size(), 1));
                found =
                    !ticks.empty() && HorizontalLabelsFit(ticks, horizontalLabelsLeft, inner.right);
                break;
            }
            ticks = std::move(next);
            found = HorizontalLabelsFit(ticks, horizontalLabelsLeft, inner.right) &&
                    HorizontalLabelsApart(ticks);
        }
        if (!found) {
            return {};
        }
        layout.horizontalTicks = std::move(ticks);
    }

    layout.line.reserve(points.size());
    layout.band.reserve(points.size() * 2);
    for (const ChartPoint& p : points) {
        layout.line.push_back({layout.XToPixel(p.x), layout.YToPixel(p.mean)});
        layout.band.push_back({layout.XToPixel(p.x), layout.YToPixel(p.high)});
    }
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        layout.band.push_back({layout.XToPixel(p->x), layout.YToPixel(p->low)});
    }
    if (marked) {
        const int x = layout.XToPixel(mark->x);
        const int y = layout.YToPixel(mark->y);
        layout.marker = {x - kChartMarkerRadius, y - kChartMarkerRadius, x + kChartMarkerRadius + 1,
                         y + kChartMarkerRadius + 1};
    }
    return layout;
}

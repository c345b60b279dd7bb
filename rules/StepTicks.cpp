#include "rules/StepTicks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "rules/Tick.h"

namespace {

// The table covers the clock up to 2^28 s, well past the first step whose tick clamps
// (214,748,364.7 s); a longer fight counts its steps with SummedTermsBelow.
constexpr double kClockLimit = 268435456.0;

// Whether the ticks of a piece's terms `from` to `from + offset` go up by one a term, starting
// at `firstTick`, the tick of term `from`. Within a piece the clock is linear in the step, and
// so is the exact value that TickBeforeTruncation rounds, 10 x clock + 0.00001: its distance
// above the tick the stretch gives a step, firstTick + j, is linear in j as well, and lies
// within its values at the two ends. Each rounded value is within one unit in the last place
// of the greatest one, `slack`, of the exact value. So when both ends' rounded values lie at
// least 2 x slack above their stretch's tick and 3 x slack below the next, every exact value
// between lies at least slack inside, and every rounded value truncates to its stretch's tick.
bool GoesUpByOne(const SummedPiece& piece, std::int64_t from, std::int64_t offset, int firstTick) {
    if (offset >= INT_MAX - static_cast<std::int64_t>(firstTick)) {
        return false;  // the last tick would not lie below the largest int
    }
    const double first = TickBeforeTruncation(piece.Term(from));
    const double last = TickBeforeTruncation(piece.Term(from + offset));
    const double slack = std::nextafter(last, std::numeric_limits<double>::infinity()) - last;
    // Each difference is exact: a value and a whole number within 2 of it.
    auto inside = [&](double value, std::int64_t tick) {
        const double above = value - static_cast<double>(tick);
        return above >= 2 * slack && above <= 1 - 3 * slack;
    };
    return inside(first, firstTick) && inside(last, firstTick + offset);
}

}  // namespace

const StepTicks& StepTicks::Table() {
    static const StepTicks table;
    return table;
}

StepTicks::StepTicks() {
    VisitSummedPieces(0.1, kClockLimit, [this](const SummedPiece& piece) {
        m_clock.push_back(piece);
        AddClockPiece(piece);
    });
}

// Splits a piece of the clock into the longest stretches proven by GoesUpByOne, found by
// bisection; a step near a tick's edge, where nothing can be proven, is a stretch of its own,
// its tick taken directly.
void StepTicks::AddClockPiece(const SummedPiece& piece) {
    std::int64_t from = 0;
    while (from < piece.count && !m_clamped) {
        const int firstTick = TickOf(piece.Term(from));
        if (firstTick == INT_MAX) {
            m_clamped = true;
            return;
        }
        // Offsets from `from`: the last one known to go up by one, and one known not to or
        // past the piece's end.
        std::int64_t proven = 0;
        std::int64_t unproven = piece.count - from;
        if (unproven > 1) {
            if (GoesUpByOne(piece, from, unproven - 1, firstTick)) {
                proven = unproven - 1;  // the rest of the piece at once
            } else if (GoesUpByOne(piece, from, 1, firstTick)) {
                proven = 1;
                unproven -= 1;
                while (unproven - proven > 1) {
                    const std::int64_t middle = proven + (unproven - proven) / 2;
                    (GoesUpByOne(piece, from, middle, firstTick) ? proven : unproven) = middle;
                }
            }
        }
        AddStretch(TickStretch{piece.first + from, proven + 1, firstTick});
        from += proven + 1;
    }
}

void StepTicks::AddStretch(const TickStretch& stretch) {
    if (!m_stretches.empty()) {
        TickStretch& last = m_stretches.back();
        if (static_cast<std::int64_t>(last.firstTick) + last.steps == stretch.firstTick) {
            last.steps += stretch.steps;
            return;
        }
    }
    m_stretches.push_back(stretch);
}

std::int64_t StepTicks::FittingSteps() const {
    const TickStretch& last = m_stretches.back();
    return last.firstStep + last.steps;
}

int StepTicks::TickOfStep(std::int64_t step) const {
    if (step >= FittingSteps()) {
        return INT_MAX;
    }
    const auto after = std::upper_bound(
        m_stretches.begin(), m_stretches.end(), step,
        [](std::int64_t s, const TickStretch& stretch) { return s < stretch.firstStep; });
    return after[-1].firstTick + static_cast<int>(step - after[-1].firstStep);
}

std::int64_t StepTicks::StepCount(double lengthSeconds) const {
    if (!(lengthSeconds > 0.0)) {
        return 0;  // the first term, 0, is not below the length
    }
    if (lengthSeconds > kClockLimit) {
        return SummedTermsBelow(0.1, lengthSeconds).count;
    }
    // The last piece that starts below the length holds the last term below it.
    const auto after = std::upper_bound(
        m_clock.begin(), m_clock.end(), lengthSeconds,
        [](double length, const SummedPiece& piece) { return length <= piece.start; });
    const SummedPiece& piece = *(after - 1);
    // Its terms below the length: estimated, then made exact term by term.
    const double estimate = std::ceil((lengthSeconds - piece.start) / piece.stride);
    std::int64_t below =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(estimate), 1, piece.count);
    while (below < piece.count && piece.Term(below) < lengthSeconds) {
        ++below;
    }
    while (below > 1 && !(piece.Term(below - 1) < lengthSeconds)) {
        --below;
    }
    return piece.first + below;
}

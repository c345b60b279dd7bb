#pragma once

#include <cstdint>
#include <vector>

#include "rules/SummedTerms.h"

// Steps whose ticks go up by one a step: step `firstStep + j` has tick `firstTick + j`.
struct TickStretch {
    std::int64_t firstStep = 0;
    std::int64_t steps = 0;
    int firstTick = 0;
};

// Which tick every step of a fight has, and how many steps a fight runs, without converting
// the summed clock step by step. A step's clock is 0.1 added once a step; its tick, TickOf the
// clock. Up to step 3,126,996 the tick is the step's own number; beyond, the summed clock
// drifts from whole tenths, and now and then a tick comes twice (first at step 3,126,996) or
// not at all (first at step 12,325,452): a hand due at a tick that never comes never swings
// again. The clock is the same in every fight, so the table is made once, the first time a
// fight needs it, and serves every thread.
class StepTicks {
  public:
    static const StepTicks& Table();

    // The steps of a fight of this length: the clock's terms below it.
    std::int64_t StepCount(double lengthSeconds) const;

    // Stretches without a gap from step 0 to FittingSteps(): every step whose tick lies below
    // the largest int. The tick of every later step clamps at the largest int.
    const std::vector<TickStretch>& Stretches() const { return m_stretches; }
    std::int64_t FittingSteps() const;

    // The tick of a step: INT_MAX from FittingSteps() on.
    int TickOfStep(std::int64_t step) const;

  private:
    StepTicks();
    void AddClockPiece(const SummedPiece& piece);
    void AddStretch(const TickStretch& stretch);

    std::vector<SummedPiece> m_clock;  // the clock's terms below kClockLimit
    std::vector<TickStretch> m_stretches;
    bool m_clamped = false;  // a tick has reached the largest int: the stretches are complete
};

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "rules/DueTicks.h"
#include "rules/StepTicks.h"
#include "rules/SummedTerms.h"
#include "rules/Tick.h"

namespace {

// The table's tick of each step from `first` on, walked stretch by stretch as a fight does.
class TableWalk {
  public:
    explicit TableWalk(std::int64_t first) : m_step(first) {
        while (m_index < Stretches().size() && !Holds(m_step)) {
            ++m_index;
        }
    }
    int Tick() const {
        if (m_index == Stretches().size()) {
            return INT_MAX;
        }
        const TickStretch& s = Stretches()[m_index];
        return s.firstTick + static_cast<int>(m_step - s.firstStep);
    }
    void Next() {
        ++m_step;
        if (m_index < Stretches().size() && !Holds(m_step)) {
            ++m_index;
        }
    }

  private:
    static const std::vector<TickStretch>& Stretches() { return StepTicks::Table().Stretches(); }
    bool Holds(std::int64_t step) const {
        const TickStretch& s = Stretches()[m_index];
        return step >= s.firstStep && step < s.firstStep + s.steps;
    }
    std::int64_t m_step;
    std::size_t m_index = 0;
};

TEST(StepTicksTest, StretchesCoverTheStepsWithoutAGap) {
    const std::vector<TickStretch>& stretches = StepTicks::Table().Stretches();
    ASSERT_FALSE(stretches.empty());
    EXPECT_EQ(stretches.front().firstStep, 0);
    EXPECT_EQ(stretches.front().firstTick, 0);
    for (std::size_t i = 1; i < stretches.size(); ++i) {
        SCOPED_TRACE(i);
        const TickStretch& before = stretches[i - 1];
        EXPECT_GT(before.steps, 0);
        EXPECT_EQ(stretches[i].firstStep, before.firstStep + before.steps);
        // A stretch ends only where the tick does not go up by one.
        EXPECT_NE(stretches[i].firstTick, before.firstTick + before.steps);
    }
}

// The summed clock, one addition a step, against the table: every step up to past the first
// repeated tick (step 3,126,996) and the first skipped one (step 12,325,452).
TEST(StepTicksTest, TicksFollowTheSummedClockStepByStep) {
    constexpr std::int64_t kSteps = 12'400'000;
    TableWalk table(0);
    double clock = 0.0;
    std::int64_t firstRepeat = -1;
    std::int64_t firstSkip = -1;
    int before = -1;
    for (std::int64_t step = 0; step < kSteps; ++step, clock += 0.1, table.Next()) {
        const int tick = TickOf(clock);
        if (tick != table.Tick()) {
            FAIL() << "step " << step << ": the clock's tick is " << tick << ", the table's "
                   << table.Tick();
        }
        if (tick == before && firstRepeat < 0) {
            firstRepeat = step;
        }
        if (tick > before + 1 && firstSkip < 0) {
            firstSkip = step;
        }
        before = tick;
    }
    EXPECT_EQ(firstRepeat, 3'126'996);
    EXPECT_EQ(firstSkip, 12'325'452);
}

// Beyond, in windows: around every place where the table's tick breaks from going up by one,
// and up to the first step whose tick clamps. Each window starts from the clock's exact value
// there, found by SummedTermsBelow, and adds 0.1 one by one.
TEST(StepTicksTest, TicksFollowTheSummedClockAroundEveryBreakAndAtTheLimit) {
    const StepTicks& ticks = StepTicks::Table();
    std::vector<std::int64_t> starts;
    for (const TickStretch& stretch : ticks.Stretches()) {
        starts.push_back(stretch.firstStep - 3000);
    }
    starts.push_back(ticks.FittingSteps() - 3000);
    constexpr std::int64_t kWindow = 6000;
    for (const std::int64_t wanted : starts) {
        if (wanted <= 0) {
            continue;
        }
        // The clock's terms below a length a little short of the wanted step's clock: the last
        // of them is the clock of step count - 1.
        const SummedTerms terms = SummedTermsBelow(0.1, static_cast<double>(wanted) * 0.1);
        const std::int64_t first = terms.count - 1;
        SCOPED_TRACE(first);
        double clock = terms.last;
        TableWalk table(first);
        for (std::int64_t step = first; step < first + kWindow; ++step) {
            const int tick = TickOf(clock);
            if (tick != table.Tick()) {
                FAIL() << "step " << step << ": the clock's tick is " << tick << ", the table's "
                       << table.Tick();
            }
            if (step < ticks.FittingSteps()) {
                EXPECT_LT(tick, INT_MAX);
            }
            clock += 0.1;
            table.Next();
        }
    }
}

TEST(StepTicksTest, FittingStepsMatchTheLongestFightThatRuns) {
    const StepTicks& ticks = StepTicks::Table();
    // The longest fight whose ticks fit runs 2,147,483,721 steps; the first step whose tick
    // clamps comes a little later.
    EXPECT_GT(ticks.FittingSteps(), 2'147'483'721);
    EXPECT_LT(ticks.TickOfStep(2'147'483'720), INT_MAX);
    EXPECT_EQ(ticks.TickOfStep(ticks.FittingSteps()), INT_MAX);
    EXPECT_LT(ticks.TickOfStep(ticks.FittingSteps() - 1), INT_MAX);
    EXPECT_EQ(ticks.TickOfStep(0), 0);
    EXPECT_EQ(ticks.TickOfStep(3'126'995), 3'126'995);
    EXPECT_EQ(ticks.TickOfStep(3'126'996), 3'126'995);
    EXPECT_EQ(ticks.TickOfStep(12'325'451), 12'325'450);
    EXPECT_EQ(ticks.TickOfStep(12'325'452), 12'325'452);
}

TEST(StepTicksTest, StepCountMatchesTheSummedClock) {
    std::vector<double> lengths = {-7, -1, 0, 1, 2, 3, 5, 60, 120, 7200, 86400};
    // Every whole second up to an hour, then whole seconds spread over the whole range and
    // around each binade's end, and past the table's end.
    for (int s = 0; s <= 3600; ++s) {
        lengths.push_back(s);
    }
    for (double length = 3600; length < 3e11; length *= 1.37) {
        lengths.push_back(static_cast<double>(static_cast<std::int64_t>(length)));
    }
    for (double edge = 1; edge <= 1073741824.0; edge *= 2) {
        for (double offset : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
            lengths.push_back(edge + offset);
        }
    }
    for (const double length : lengths) {
        SCOPED_TRACE(length);
        const std::int64_t expected = length > 0 ? SummedTermsBelow(0.1, length).count : 0;
        EXPECT_EQ(StepTicks::Table().StepCount(length), expected);
    }
}

// Every due tick of a hand up to the largest last tick for which DueTicksAreMultiples holds,
// taken from the summed due time as the rules state it, is the multiple of the delay.
TEST(DueTicksTest, MultiplesHoldWhereverTheBoundSaysSo) {
    for (const int delay : {1, 2, 3, 7, 12, 19, 24, 25, 30, 99, 1000, 99999, 50'000'000}) {
        SCOPED_TRACE(delay);
        // The largest last tick that the bound accepts.
        std::int64_t accepted = 0;
        std::int64_t refused = INT_MAX;
        ASSERT_TRUE(DueTicksAreMultiples(delay, 0));
        while (refused - accepted > 1) {
            const std::int64_t middle = accepted + (refused - accepted) / 2;
            (DueTicksAreMultiples(delay, static_cast<int>(middle)) ? accepted : refused) = middle;
        }
        const double period = delay * 0.1;
        double due = 0.0;
        for (std::int64_t swing = 0; swing * delay <= accepted + delay; ++swing) {
            if (TickOf(due) != swing * delay) {
                FAIL() << "swing " << swing << ": the due tick is " << TickOf(due);
            }
            due += period;
        }
    }
}

TEST(DueTicksTest, RefusedWhereMultiplesFailOrCannotHold) {
    // A hand of delay 12 is due at tick 12,325,451 at its 1,027,121st swing, not at
    // 12 x 1,027,121: the summed due time has drifted by a tick.
    double due = 0.0;
    for (int swing = 0; swing < 1'027'121; ++swing) {
        due += 12 * 0.1;
    }
    EXPECT_EQ(TickOf(due), 12'325'451);
    EXPECT_FALSE(DueTicksAreMultiples(12, 12'325'452));

    EXPECT_FALSE(DueTicksAreMultiples(0, 1200));   // due at 0.0 only
    EXPECT_FALSE(DueTicksAreMultiples(-5, 1200));  // due times below 0.0
    EXPECT_FALSE(DueTicksAreMultiples(24, -1));    // no step
    // A due tick past the last step's that would no longer fit an int.
    EXPECT_FALSE(DueTicksAreMultiples(INT_MAX, 1));
    EXPECT_FALSE(DueTicksAreMultiples(1'000'000'000, 1'200'000'000));
    EXPECT_TRUE(DueTicksAreMultiples(24, 1200));
}

}  // namespace

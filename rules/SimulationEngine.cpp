#include "rules/SimulationEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "rules/RandomGenerator.h"

namespace {

// Truncation toward zero into 32 bits; values beyond the range take the nearest limit
// rather than being undefined.
int Truncate(double value) {
    if (!(value > static_cast<double>(INT_MIN) - 1.0)) {
        return INT_MIN;
    }
    if (!(value < static_cast<double>(INT_MAX) + 1.0)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The double-precision length, exactly as the loop compares it.
double LengthSeconds(int minutes, int seconds) {
    return static_cast<double>(minutes) * 60 + static_cast<double>(seconds);
}

// A step's or a due time's tick before truncation.
double TickBeforeTruncation(double seconds) {
    return seconds * 10 + 0.00001;
}

// The steps of a fight: the clock's terms below the length.
SummedTerms ClockTerms(int minutes, int seconds) {
    return SummedTermsBelow(0.1, LengthSeconds(minutes, seconds));
}

// Whether a step at this clock has a tick below the largest int: a due time far ahead has its
// tick clamped to the largest int, and it must never meet a step's tick.
bool TickFits(double seconds) {
    return TickBeforeTruncation(seconds) < static_cast<double>(INT_MAX);
}

static_assert((kStepsPerProgressCheck & (kStepsPerProgressCheck - 1)) == 0,
              "the progress check tests the low bits of the step count");

// Where a fight's lines go. The logged run appends them to a log held in the fight itself
// (a member, reached without a pointer); the totals-only run drops them, and with its empty
// Append the compiler drops the work of making them too. Both play the very same steps, so
// the totals of a fight never differ between the two.
struct LogSink {
    SimulationLog log;
    void Append(const LogRecord& record) { log.push_back(record); }
};

struct NoLogSink {
    void Append(const LogRecord&) {}
};

template <class Sink>
class Fight {
  public:
    Fight(const SimulationInput& input, std::uint32_t seed) : m_in(input), m_random(seed) {
        m_primaryPeriod = input.rightDelay * 0.1;
        m_secondaryPeriod = input.leftDelay * 0.1;
        if (input.doubleAttack) {
            m_doubleAttackChance = DoubleAttackChance(input.doubleAttackSkill, input.level);
        }
        if (input.dualWield) {
            m_dualWieldChance = DualWieldChance(input.dualWieldSkill, input.level);
        }
    }

    // Plays every step; false when cancelled on the way. Kept out of line: the step loop then
    // compiles as a function of its own, whoever calls it, and the logged run's code stays what
    // it is without a sink (inlined into its caller it measured 2 % more instructions a step).
    [[gnu::noinline]] bool Run(const SimulationProgress& progress) {
        const double length = LengthSeconds(m_in.minutes, m_in.seconds);
        std::int64_t steps = 0;
        while (length > m_clock) {
            Step();
            if ((++steps & (kStepsPerProgressCheck - 1)) == 0) {
                if (progress.stepsDone != nullptr) {
                    progress.stepsDone->store(steps, std::memory_order_relaxed);
                }
                if (progress.cancel != nullptr &&
                    progress.cancel->load(std::memory_order_relaxed)) {
                    return false;
                }
            }
        }
        if (progress.stepsDone != nullptr) {
            progress.stepsDone->store(steps, std::memory_order_relaxed);
        }
        Append(LogRecord::Blank);
        Append(LogRecord::End);
        SimulationTotals& t = m_totals;
        t.total = WrappingAdd(WrappingAdd(t.primary, t.primaryDouble),
                              WrappingAdd(t.secondary, t.secondaryDouble));
        return true;
    }

    const SimulationTotals& Totals() const { return m_totals; }
    Sink& Lines() { return m_sink; }

  private:
    static int Tick(double seconds) { return Truncate(TickBeforeTruncation(seconds)); }

    bool Roll(int chance) { return m_random.Draw() % 100 < chance; }

    int DrawDamage(int weaponDamage) {
        const int divisor = WrappingAdd(WrappingMultiply(m_in.damageMultiplier, weaponDamage), 1);
        // A largest hit of -1 leaves nothing to divide by: such a weapon hits for 1, as one
        // of damage 0 does.
        const int draw = m_random.Draw();
        return divisor == 0 ? 1 : draw % divisor + 1;
    }

    void Append(LogRecord::Kind kind, LogRecord::Hand hand = LogRecord::Primary, int value = 0) {
        m_sink.Append(LogRecord{value, kind, hand});
    }

    // One swing: the roll to hit and, on a hit, the damage.
    void Swing(LogRecord::Hand hand, int weaponDamage, int& total) {
        if (Roll(m_in.chanceToHit)) {
            const int damage = DrawDamage(weaponDamage);
            total = WrappingAdd(total, damage);
            Append(LogRecord::Hit, hand, damage);
        } else {
            Append(LogRecord::Miss, hand);
        }
        m_swung = true;
    }

    void Step() {
        const int tick = Tick(m_clock);
        SimulationTotals& t = m_totals;
        if (Tick(m_primaryDue) == tick) {
            if (m_in.showTime) {
                Append(LogRecord::Time, LogRecord::Primary, tick);
                m_stamped = true;
            }
            Swing(LogRecord::Primary, m_in.rightDamage, t.primary);
            if (m_in.doubleAttack && Roll(m_doubleAttackChance)) {
                Swing(LogRecord::PrimaryDouble, m_in.rightDamage, t.primaryDouble);
            }
            m_primaryDue += m_primaryPeriod;
        }
        if (Tick(m_secondaryDue) == tick && m_in.dualWield) {
            // A failed dual wield roll logs nothing, but the hand's next chance still comes
            // one delay later.
            if (Roll(m_dualWieldChance)) {
                if (!m_stamped && m_in.showTime) {
                    Append(LogRecord::Time, LogRecord::Primary, tick);
                }
                Swing(LogRecord::Secondary, m_in.leftDamage, t.secondary);
                if (m_in.doubleAttack && Roll(m_doubleAttackChance)) {
                    Swing(LogRecord::SecondaryDouble, m_in.leftDamage, t.secondaryDouble);
                }
            }
            m_secondaryDue += m_secondaryPeriod;
        }
        m_clock += 0.1;
        if (m_swung) {
            Append(LogRecord::Blank);
            t.attackSteps = WrappingAdd(t.attackSteps, 1);
            m_swung = false;
        }
        m_stamped = false;
    }

    const SimulationInput& m_in;
    RandomGenerator m_random;
    Sink m_sink;
    SimulationTotals m_totals;
    double m_clock = 0.0;
    double m_primaryDue = 0.0;
    double m_secondaryDue = 0.0;
    double m_primaryPeriod = 0.0;
    double m_secondaryPeriod = 0.0;
    int m_doubleAttackChance = 0;
    int m_dualWieldChance = 0;
    bool m_swung = false;
    bool m_stamped = false;
};

}  // namespace

// Within one binade every addition whose exact result stays in it rounds to the same multiple
// of the binade's unit, so the terms there step evenly: all but the last few of them are
// counted at once.
SummedTerms SummedTermsBelow(double increment, double limit) {
    SummedTerms terms;
    double sum = 0.0;
    while (sum < limit) {
        const double next = sum + increment;
        if (!(next > sum)) {
            // The sum no longer grows: it never reaches the limit.
            terms.count = INT64_MAX;
            return terms;
        }
        if (sum > 0) {
            int exponent = 0;
            std::frexp(sum, &exponent);  // sum lies in [2^(exponent-1), 2^exponent)
            const double top = std::ldexp(1.0, exponent);
            const double unit = std::ldexp(1.0, exponent - 53);
            const double units = increment / unit;
            // An odd number of half units rounds to even: how depends on the sum's last bit.
            const bool tie = units - std::floor(units) == 0.5;
            if (!tie && next < top) {
                const double stride = next - sum;  // exact: a few units
                const double room = std::min(top - increment, limit) - sum;
                // Two strides short of the end, for the rounding of this estimate; the
                // additions left near the binade's end are made one by one.
                const double jumps = std::floor(room / stride) - 2;
                if (jumps >= 1) {
                    const auto count = static_cast<std::int64_t>(jumps);
                    terms.count += count;
                    terms.last = sum + static_cast<double>(count - 1) * stride;
                    sum += static_cast<double>(count) * stride;
                    continue;
                }
            }
        }
        ++terms.count;
        terms.last = sum;
        sum = next;
    }
    return terms;
}

int DoubleAttackChance(int skill, int level) {
    // Skill and level add in 64 bits: two large entries must not overflow the sum.
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return Truncate(sum * 0.002 * 100);
}

int DualWieldChance(int skill, int level) {
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return Truncate(sum * 0.0016666666666666668 * 100);
}

std::int64_t StepCount(int minutes, int seconds) {
    return ClockTerms(minutes, seconds).count;
}

bool TicksFit(int minutes, int seconds) {
    const SummedTerms clock = ClockTerms(minutes, seconds);
    return clock.count == 0 || TickFits(clock.last);
}

std::int64_t MaxLogLines(const SimulationInput& input) {
    const SummedTerms clock = ClockTerms(input.minutes, input.seconds);
    const std::int64_t steps = clock.count;
    if (steps == 0) {
        return 2;
    }
    const bool ticksFit = TickFits(clock.last);
    const int lastTick = Truncate(TickBeforeTruncation(clock.last));
    // A hand swings at most once a step, and only at the steps whose tick its next due time
    // has: its k-th swing needs a step with the tick of its k-th due time. Every due time with
    // a tick up to the last step's lies below (last tick + 1) tenths, with room to spare for
    // the rounding of the tick.
    auto swingsOf = [&](int delay) -> std::int64_t {
        if (!ticksFit) {
            return steps;  // clamped ticks can make a hand due in every step
        }
        if (delay <= 0) {
            return 1;  // due at 0.0 only
        }
        const double dueLimit = (static_cast<double>(lastTick) + 1) * 0.1;
        return std::min(steps, SummedTermsBelow(delay * 0.1, dueLimit).count);
    };
    std::int64_t swings = swingsOf(input.rightDelay);
    // A chance of 0 or less never passes its roll: no secondary swing, no double attack.
    if (input.dualWield && DualWieldChance(input.dualWieldSkill, input.level) > 0) {
        swings += swingsOf(input.leftDelay);
    }
    const bool doubles =
        input.doubleAttack && DoubleAttackChance(input.doubleAttackSkill, input.level) > 0;
    // Each swing logs its line and perhaps a double attack's; each step that swung, a blank
    // line and perhaps a time stamp; the run ends with a blank line and "End of Simulation.".
    const std::int64_t swingingSteps = std::min(steps, swings);
    return swings * (doubles ? 2 : 1) + swingingSteps * (input.showTime ? 2 : 1) + 2;
}

bool CanSimulate(const SimulationInput& input) {
    return TicksFit(input.minutes, input.seconds) && MaxLogLines(input) <= kMaxLogLines;
}

SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed) {
    return *RunSimulation(input, seed, SimulationProgress{});
}

std::optional<SimulationResult> RunSimulation(const SimulationInput& input, std::uint32_t seed,
                                              const SimulationProgress& progress) {
    Fight<LogSink> fight(input, seed);
    if (!fight.Run(progress)) {
        return std::nullopt;
    }
    return SimulationResult{std::move(fight.Lines().log), fight.Totals()};
}

SimulationTotals RunSimulationTotals(const SimulationInput& input, std::uint32_t seed) {
    return *RunSimulationTotals(input, seed, SimulationProgress{});
}

std::optional<SimulationTotals> RunSimulationTotals(const SimulationInput& input,
                                                    std::uint32_t seed,
                                                    const SimulationProgress& progress) {
    Fight<NoLogSink> fight(input, seed);
    if (!fight.Run(progress)) {
        return std::nullopt;
    }
    return fight.Totals();
}

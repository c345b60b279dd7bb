#include "rules/SimulationEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "rules/DueTicks.h"
#include "rules/RandomGenerator.h"
#include "rules/StepTicks.h"
#include "rules/Tick.h"

namespace {

// The double-precision length, exactly as the loop compares it.
double LengthSeconds(int minutes, int seconds) {
    return static_cast<double>(minutes) * 60 + static_cast<double>(seconds);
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
              "the progress is published when the step count's low bits are all zero");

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

// What a fight holds fixed from its first step to its last.
struct FightRules {
    int chanceToHit = 0;
    // A damage draw's divisor, in the draws' range (DamageDivisor).
    int rightDivisor = 0;
    int leftDivisor = 0;
    bool doubleAttack = false;
    int doubleAttackChance = 0;
    int dualWieldChance = 0;
    bool showTime = false;
    double primaryPeriod = 0.0;
    double secondaryPeriod = 0.0;
    int rightDelay = 0;
    int leftDelay = 0;
    // Whether a hand's due tick moves by its delay (DueTicksAreMultiples) rather than being
    // taken from its summed due time, which is then not kept.
    bool primaryByDelay = false;
    bool secondaryByDelay = false;
};

// What changes from step to step. The step loop keeps it in locals, in registers, so that
// finding the next step at which a hand is due takes a compare or two of whole numbers.
struct FightState {
    RandomGenerator random{0};
    SimulationTotals totals;
    double primaryDue = 0.0;
    double secondaryDue = 0.0;
    // The due times' ticks, taken when a due time moves: it moves only when its hand swings.
    int primaryDueTick = TickOf(0.0);
    int secondaryDueTick = TickOf(0.0);
};

// The switches that hold for a whole fight.
struct Switches {
    bool dualWield;
    bool doubleAttack;
};

template <class Sink>
class Fight {
  public:
    Fight(const SimulationInput& input, std::uint32_t seed)
        : m_length(LengthSeconds(input.minutes, input.seconds)), m_dualWield(input.dualWield) {
        FightRules& r = m_rules;
        r.chanceToHit = input.chanceToHit;
        r.rightDivisor = DamageDivisor(input.damageMultiplier, input.rightDamage);
        r.leftDivisor = DamageDivisor(input.damageMultiplier, input.leftDamage);
        r.doubleAttack = input.doubleAttack;
        if (input.doubleAttack) {
            r.doubleAttackChance = DoubleAttackChance(input.doubleAttackSkill, input.level);
        }
        if (input.dualWield) {
            r.dualWieldChance = DualWieldChance(input.dualWieldSkill, input.level);
        }
        r.showTime = input.showTime;
        r.primaryPeriod = input.rightDelay * 0.1;
        r.secondaryPeriod = input.leftDelay * 0.1;
        r.rightDelay = input.rightDelay;
        r.leftDelay = input.leftDelay;
        m_state.random = RandomGenerator(seed);
    }

    // Plays the fight to its end; false when cancelled on the way. Kept out of line: the step
    // loop then compiles as a function of its own, whoever calls it, and the logged run's code
    // stays what it is without a sink.
    [[gnu::noinline]] bool Run(const WorkProgress& progress) {
        if (!PlayAllSteps(progress)) {
            return false;
        }
        Append(LogRecord::Blank);
        Append(LogRecord::End);
        SimulationTotals& t = m_state.totals;
        t.total = t.primary + t.primaryDouble + t.secondary + t.secondaryDouble;
        return true;
    }

    const SimulationTotals& Totals() const { return m_state.totals; }
    Sink& Lines() { return m_sink; }

  private:
    // The steps run as many as the clock's terms below the length, each with the tick the
    // table gives it; past the table, the tick of every step clamps at the largest int.
    // With dual wield off the secondary hand is never looked at: it draws nothing and its due
    // time never moves, so the steps leave it out altogether. The switches are the steps'
    // template arguments: no step tests a switch that never changes in a fight.
    bool PlayAllSteps(const WorkProgress& progress) {
        if (m_dualWield) {
            return m_rules.doubleAttack ? PlayAllSteps<Switches{true, true}>(progress)
                                        : PlayAllSteps<Switches{true, false}>(progress);
        }
        return m_rules.doubleAttack ? PlayAllSteps<Switches{false, true}>(progress)
                                    : PlayAllSteps<Switches{false, false}>(progress);
    }

    template <Switches kOn>
    bool PlayAllSteps(const WorkProgress& progress) {
        const StepTicks& ticks = StepTicks::Table();
        const std::int64_t steps = ticks.StepCount(m_length);
        if (steps > 0) {
            const int lastTick = ticks.TickOfStep(steps - 1);
            m_rules.primaryByDelay = DueTicksAreMultiples(m_rules.rightDelay, lastTick);
            m_rules.secondaryByDelay = DueTicksAreMultiples(m_rules.leftDelay, lastTick);
        }
        std::int64_t done = 0;
        for (const TickStretch& stretch : ticks.Stretches()) {
            if (done == steps) {
                break;
            }
            const std::int64_t count = std::min(stretch.steps, steps - done);
            if (!PlayStretch<kOn, true>(done, count, stretch.firstTick, progress)) {
                return false;
            }
        }
        if (done < steps && !PlayStretch<kOn, false>(done, steps - done, INT_MAX, progress)) {
            return false;
        }
        if (progress.done != nullptr) {
            progress.done->store(steps, std::memory_order_relaxed);
        }
        return true;
    }

    // Plays `count` steps from step `done` on, the first with tick `tick` and each next one
    // with the next tick (kTicking) or the same. Every kStepsPerProgressCheck steps of the
    // fight it publishes the steps done and looks at the cancel flag.
    template <Switches kOn, bool kTicking>
    bool PlayStretch(std::int64_t& done, std::int64_t count, int tick,
                     const WorkProgress& progress) {
        constexpr std::int64_t kMask = kStepsPerProgressCheck - 1;
        const FightRules rules = m_rules;
        FightState state = m_state;
        const std::int64_t end = done + count;
        bool cancelled = false;
        while (done < end) {
            const std::int64_t blockEnd = std::min(end, (done | kMask) + 1);
            const int block = static_cast<int>(blockEnd - done);
            if (kTicking) {
                PassBlock<kOn>(rules, state, tick, block);
                tick += block;
            } else {
                for (int i = 0; i < block; ++i) {
                    Step<kOn>(rules, state, tick);
                }
            }
            done = blockEnd;
            if ((done & kMask) == 0) {
                if (progress.done != nullptr) {
                    progress.done->store(done, std::memory_order_relaxed);
                }
                if (progress.cancel != nullptr &&
                    progress.cancel->load(std::memory_order_relaxed)) {
                    cancelled = true;
                    break;
                }
            }
        }
        m_state = state;
        return !cancelled;
    }

    // Plays `count` steps whose ticks go up by one from `tick`. A step at which no hand is due
    // draws nothing and logs nothing, so the steps are taken only where a hand's due tick
    // says: the step with that tick, when it lies ahead in the block. A due tick at or behind
    // the current step's never comes again while the ticks go up.
    template <Switches kOn>
    void PassBlock(const FightRules& r, FightState& s, int tick, int count) {
        for (std::int64_t i = 0;;) {
            std::int64_t next = count;
            const std::int64_t primary = static_cast<std::int64_t>(s.primaryDueTick) - tick;
            if (primary >= i && primary < next) {
                next = primary;
            }
            if (kOn.dualWield) {
                const std::int64_t secondary = static_cast<std::int64_t>(s.secondaryDueTick) - tick;
                if (secondary >= i && secondary < next) {
                    next = secondary;
                }
            }
            if (next == count) {
                return;
            }
            Step<kOn>(r, s, tick + static_cast<int>(next));
            i = next + 1;
        }
    }

    static bool Roll(FightState& s, int chance) { return s.random.Draw() % 100 < chance; }

    static int DrawDamage(FightState& s, int divisor) { return s.random.Draw() % divisor + 1; }

    void Append(LogRecord::Kind kind, LogRecord::Hand hand = LogRecord::Primary, int value = 0) {
        m_sink.Append(LogRecord{value, kind, hand});
    }

    // One swing: the roll to hit and, on a hit, the damage.
    void Swing(const FightRules& r, FightState& s, LogRecord::Hand hand, int divisor,
               std::int64_t& total) {
        if (Roll(s, r.chanceToHit)) {
            const int damage = DrawDamage(s, divisor);
            total += damage;
            Append(LogRecord::Hit, hand, damage);
        } else {
            Append(LogRecord::Miss, hand);
        }
    }

    template <Switches kOn>
    void Step(const FightRules& r, FightState& s, int tick) {
        SimulationTotals& t = s.totals;
        bool swung = false;
        bool stamped = false;
        if (tick == s.primaryDueTick) {
            if (r.showTime) {
                Append(LogRecord::Time, LogRecord::Primary, tick);
                stamped = true;
            }
            Swing(r, s, LogRecord::Primary, r.rightDivisor, t.primary);
            if (kOn.doubleAttack && Roll(s, r.doubleAttackChance)) {
                Swing(r, s, LogRecord::PrimaryDouble, r.rightDivisor, t.primaryDouble);
            }
            swung = true;
            if (r.primaryByDelay) {
                s.primaryDueTick += r.rightDelay;
            } else {
                s.primaryDue += r.primaryPeriod;
                s.primaryDueTick = TickOf(s.primaryDue);
            }
        }
        if (kOn.dualWield && tick == s.secondaryDueTick) {
            // A failed dual wield roll logs nothing, but the hand's next chance still comes
            // one delay later.
            if (Roll(s, r.dualWieldChance)) {
                if (!stamped && r.showTime) {
                    Append(LogRecord::Time, LogRecord::Primary, tick);
                }
                Swing(r, s, LogRecord::Secondary, r.leftDivisor, t.secondary);
                if (kOn.doubleAttack && Roll(s, r.doubleAttackChance)) {
                    Swing(r, s, LogRecord::SecondaryDouble, r.leftDivisor, t.secondaryDouble);
                }
                swung = true;
            }
            if (r.secondaryByDelay) {
                s.secondaryDueTick += r.leftDelay;
            } else {
                s.secondaryDue += r.secondaryPeriod;
                s.secondaryDueTick = TickOf(s.secondaryDue);
            }
        }
        if (swung) {
            Append(LogRecord::Blank);
            ++t.attackSteps;
        }
    }

    double m_length;
    bool m_dualWield;
    FightRules m_rules;
    FightState m_state;
    Sink m_sink;
};

}  // namespace

int DamageDivisor(int multiplier, int weaponDamage) {
    const std::int64_t divisor = static_cast<std::int64_t>(multiplier) * weaponDamage + 1;
    if (divisor == 0) {
        return 1;
    }
    // Taken in 64 bits, the product cannot overflow: past the draws, every divisor gives the
    // draw itself.
    const std::int64_t size = divisor < 0 ? -divisor : divisor;
    return static_cast<int>(std::min<std::int64_t>(size, kDrawCount));
}

int DoubleAttackChance(int skill, int level) {
    // Skill and level add in 64 bits: two large entries must not overflow the sum.
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return TruncateToInt(sum * 0.002 * 100);
}

int DualWieldChance(int skill, int level) {
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return TruncateToInt(sum * 0.0016666666666666668 * 100);
}

std::int64_t StepCount(int minutes, int seconds) {
    return ClockTerms(minutes, seconds).count;
}

bool TicksFit(int minutes, int seconds) {
    const SummedTerms clock = ClockTerms(minutes, seconds);
    return clock.count == 0 || TickFits(clock.last);
}

namespace {

// What bounds the steps at which a hand is due: the fight's steps and the tick of its last.
struct StepSpan {
    std::int64_t steps = 0;
    bool ticksFit = true;
    int lastTick = 0;
};

StepSpan SpanOf(const SimulationInput& input) {
    const SummedTerms clock = ClockTerms(input.minutes, input.seconds);
    StepSpan span;
    span.steps = clock.count;
    if (span.steps > 0) {
        span.ticksFit = TickFits(clock.last);
        span.lastTick = TruncateToInt(TickBeforeTruncation(clock.last));
    }
    return span;
}

// At least as many as the steps at which a hand of this delay is due. A hand is due at most
// once a step, and only at the steps whose tick its next due time has: its k-th turn needs a
// step with the tick of its k-th due time. Every due time with a tick up to the last step's
// lies below (last tick + 1) tenths, with room to spare for the rounding of the tick.
std::int64_t DueStepsOf(int delay, const StepSpan& span) {
    if (span.steps == 0) {
        return 0;
    }
    if (!span.ticksFit) {
        return span.steps;  // clamped ticks can make a hand due in every step
    }
    if (delay <= 0) {
        return 1;  // due at 0.0 only
    }
    const double dueLimit = (static_cast<double>(span.lastTick) + 1) * 0.1;
    return std::min(span.steps, SummedTermsBelow(delay * 0.1, dueLimit).count);
}

}  // namespace

std::int64_t MaxLogLines(const SimulationInput& input) {
    const StepSpan span = SpanOf(input);
    if (span.steps == 0) {
        return 2;
    }
    std::int64_t swings = DueStepsOf(input.rightDelay, span);
    // A chance of 0 or less never passes its roll: no secondary swing, no double attack.
    if (input.dualWield && DualWieldChance(input.dualWieldSkill, input.level) > 0) {
        swings += DueStepsOf(input.leftDelay, span);
    }
    const bool doubles =
        input.doubleAttack && DoubleAttackChance(input.doubleAttackSkill, input.level) > 0;
    // Each swing logs its line and perhaps a double attack's; each step that swung, a blank
    // line and perhaps a time stamp; the run ends with a blank line and "End of Simulation.".
    const std::int64_t swingingSteps = std::min(span.steps, swings);
    return swings * (doubles ? 2 : 1) + swingingSteps * (input.showTime ? 2 : 1) + 2;
}

DueStepCounts MaxDueStepsByHand(const SimulationInput& input) {
    const StepSpan span = SpanOf(input);
    // The left hand is looked at only with dual wield on, and then at each of its due times,
    // whether or not its roll can pass.
    return {DueStepsOf(input.rightDelay, span),
            input.dualWield ? DueStepsOf(input.leftDelay, span) : 0};
}

std::int64_t MaxDueSteps(const SimulationInput& input) {
    const DueStepCounts due = MaxDueStepsByHand(input);
    return std::min(StepCount(input.minutes, input.seconds), due.right + due.left);
}

bool CanSimulate(const SimulationInput& input) {
    return TicksFit(input.minutes, input.seconds) && MaxLogLines(input) <= kMaxLogLines;
}

SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed) {
    return *RunSimulation(input, seed, WorkProgress{});
}

std::optional<SimulationResult> RunSimulation(const SimulationInput& input, std::uint32_t seed,
                                              const WorkProgress& progress) {
    Fight<LogSink> fight(input, seed);
    if (!fight.Run(progress)) {
        return std::nullopt;
    }
    return SimulationResult{std::move(fight.Lines().log), fight.Totals()};
}

SimulationTotals RunSimulationTotals(const SimulationInput& input, std::uint32_t seed) {
    return *RunSimulationTotals(input, seed, WorkProgress{});
}

std::optional<SimulationTotals> RunSimulationTotals(const SimulationInput& input,
                                                    std::uint32_t seed,
                                                    const WorkProgress& progress) {
    Fight<NoLogSink> fight(input, seed);
    if (!fight.Run(progress)) {
        return std::nullopt;
    }
    return fight.Totals();
}

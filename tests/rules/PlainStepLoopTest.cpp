// The engine against the fight played the plain way: a double clock summed step by step, due
// times summed swing by swing, and at every step the clock's and both due times' ticks taken
// afresh. Logs and totals must be the same, bit for bit, for short fights of every kind and
// for long ones past the summed clock's first repeated tick (step 3,126,996) and first skipped
// tick (step 12,325,452).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/RandomGenerator.h"
#include "rules/SimulationEngine.h"
#include "rules/Tick.h"
#include "support/FightFixtures.h"

namespace {

// The fight step by step as the rules state it. Each record goes to `line`, none when it is
// empty; the totals come back.
SimulationTotals PlainStepLoop(const SimulationInput& in, std::uint32_t seed,
                               const std::function<void(const LogRecord&)>& line) {
    RandomGenerator random(seed);
    auto append = [&](LogRecord::Kind kind, LogRecord::Hand hand, int value) {
        if (line) {
            line(LogRecord{value, kind, hand});
        }
    };
    auto roll = [&](int chance) { return random.Draw() % 100 < chance; };
    const int doubleAttackChance =
        in.doubleAttack ? DoubleAttackChance(in.doubleAttackSkill, in.level) : 0;
    const int dualWieldChance = in.dualWield ? DualWieldChance(in.dualWieldSkill, in.level) : 0;
    SimulationTotals t;
    bool swung = false;
    auto swing = [&](LogRecord::Hand hand, int weaponDamage, std::int64_t& total) {
        if (roll(in.chanceToHit)) {
            const std::int64_t divisor = std::int64_t{in.damageMultiplier} * weaponDamage + 1;
            const std::int64_t draw = random.Draw();
            const int damage = divisor == 0 ? 1 : static_cast<int>(draw % divisor + 1);
            total += damage;
            append(LogRecord::Hit, hand, damage);
        } else {
            append(LogRecord::Miss, hand, 0);
        }
        swung = true;
    };
    const double length = static_cast<double>(in.minutes) * 60 + static_cast<double>(in.seconds);
    const double primaryPeriod = in.rightDelay * 0.1;
    const double secondaryPeriod = in.leftDelay * 0.1;
    double clock = 0.0;
    double primaryDue = 0.0;
    double secondaryDue = 0.0;
    while (length > clock) {
        const int tick = TickOf(clock);
        bool stamped = false;
        if (TickOf(primaryDue) == tick) {
            if (in.showTime) {
                append(LogRecord::Time, LogRecord::Primary, tick);
                stamped = true;
            }
            swing(LogRecord::Primary, in.rightDamage, t.primary);
            if (in.doubleAttack && roll(doubleAttackChance)) {
                swing(LogRecord::PrimaryDouble, in.rightDamage, t.primaryDouble);
            }
            primaryDue += primaryPeriod;
        }
        if (TickOf(secondaryDue) == tick && in.dualWield) {
            if (roll(dualWieldChance)) {
                if (!stamped && in.showTime) {
                    append(LogRecord::Time, LogRecord::Primary, tick);
                }
                swing(LogRecord::Secondary, in.leftDamage, t.secondary);
                if (in.doubleAttack && roll(doubleAttackChance)) {
                    swing(LogRecord::SecondaryDouble, in.leftDamage, t.secondaryDouble);
                }
            }
            secondaryDue += secondaryPeriod;
        }
        clock += 0.1;
        if (swung) {
            append(LogRecord::Blank, LogRecord::Primary, 0);
            ++t.attackSteps;
            swung = false;
        }
    }
    append(LogRecord::Blank, LogRecord::Primary, 0);
    append(LogRecord::End, LogRecord::Primary, 0);
    t.total = t.primary + t.primaryDouble + t.secondary + t.secondaryDouble;
    return t;
}

std::array<std::int64_t, 6> TotalsOf(const SimulationTotals& t) {
    return {t.primary, t.primaryDouble, t.secondary, t.secondaryDouble, t.total, t.attackSteps};
}

bool operator==(const LogRecord& a, const LogRecord& b) {
    return a.value == b.value && a.kind == b.kind && a.hand == b.hand;
}

std::string Describe(const LogRecord& r) {
    return FormatLogLine(r) + " (kind " + std::to_string(r.kind) + ", hand " +
           std::to_string(r.hand) + ")";
}

// The engine's logged run against the plain loop's log, record by record as the plain loop
// writes it, and both of the engine's runs against the plain loop's totals.
void ExpectSameFight(const SimulationInput& in, std::uint32_t seed) {
    const SimulationResult engine = RunSimulation(in, seed);
    std::size_t index = 0;
    std::size_t firstDifference = SIZE_MAX;
    const SimulationTotals plain = PlainStepLoop(in, seed, [&](const LogRecord& record) {
        if (firstDifference == SIZE_MAX &&
            (index >= engine.log.size() || !(engine.log[index] == record))) {
            firstDifference = index;
            ADD_FAILURE() << "line " << index << ": the plain loop writes " << Describe(record)
                          << ", the engine "
                          << (index < engine.log.size() ? Describe(engine.log[index])
                                                        : std::string("nothing"));
        }
        ++index;
    });
    EXPECT_EQ(engine.log.size(), index) << "lines";
    EXPECT_EQ(TotalsOf(engine.totals), TotalsOf(plain));
    EXPECT_EQ(TotalsOf(RunSimulationTotals(in, seed)), TotalsOf(plain));
}

void ExpectSameTotals(const SimulationInput& in, std::uint32_t seed) {
    const SimulationTotals plain = PlainStepLoop(in, seed, nullptr);
    EXPECT_EQ(TotalsOf(RunSimulationTotals(in, seed)), TotalsOf(plain));
}

struct FightCase {
    const char* name;
    std::function<void(SimulationInput&)> change;
};

TEST(PlainStepLoopTest, ShortFightsOfEveryKind) {
    const FightCase cases[] = {
        {"both hands, every switch", [](SimulationInput&) {}},
        {"one hand", [](SimulationInput& in) { in.dualWield = in.doubleAttack = false; }},
        {"dual wield off, a left delay that would swing every step",
         [](SimulationInput& in) {
             in.dualWield = false;
             in.leftDelay = 1;
         }},
        {"delay 1 in both hands", [](SimulationInput& in) { in.rightDelay = in.leftDelay = 1; }},
        {"delay 0: due at 0.0 only", [](SimulationInput& in) { in.rightDelay = in.leftDelay = 0; }},
        {"negative delays",
         [](SimulationInput& in) {
             in.rightDelay = -3;
             in.leftDelay = -1;
         }},
        {"due ticks that clamp at the largest int",
         [](SimulationInput& in) {
             in.rightDelay = INT_MAX;
             in.leftDelay = 214'748'365;
         }},
        {"due ticks that clamp at the smallest int",
         [](SimulationInput& in) { in.rightDelay = in.leftDelay = INT_MIN; }},
        {"delays past the fight", [](SimulationInput& in) { in.rightDelay = in.leftDelay = 1201; }},
        {"delays that end on the last step",
         [](SimulationInput& in) { in.rightDelay = in.leftDelay = 600; }},
        {"a largest hit of -1 and a wrapping one",
         [](SimulationInput& in) {
             in.damageMultiplier = -1;
             in.rightDamage = 1;
             in.leftDamage = INT_MIN;
         }},
        {"chances past the limits",
         [](SimulationInput& in) {
             in.chanceToHit = 101;
             in.doubleAttackSkill = in.dualWieldSkill = 1000;
         }},
        {"chances of 0",
         [](SimulationInput& in) {
             in.chanceToHit = 0;
             in.level = in.doubleAttackSkill = in.dualWieldSkill = 0;
         }},
        {"no stamps", [](SimulationInput& in) { in.showTime = false; }},
        {"1 s: the clock reaches 1.0 a hair short",
         [](SimulationInput& in) {
             in.minutes = 0;
             in.seconds = 1;
             in.rightDelay = in.leftDelay = 10;
         }},
        {"2 s: the clock passes 2.0 a hair over",
         [](SimulationInput& in) {
             in.minutes = 0;
             in.seconds = 2;
             in.rightDelay = in.leftDelay = 10;
         }},
        {"no time", [](SimulationInput& in) { in.minutes = 0; }},
        {"negative time", [](SimulationInput& in) { in.minutes = -3; }},
        {"an hour", [](SimulationInput& in) { in.minutes = 60; }},
        // Ten hours of delay 1: too long for a due tick moved by the delay to be proven, so the
        // summed due time is converted at every swing.
        {"ten hours, every step",
         [](SimulationInput& in) {
             in.minutes = 600;
             in.rightDelay = in.leftDelay = 1;
             in.showTime = false;
         }},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationInput in = BothHands();
        c.change(in);
        for (const std::uint32_t seed : {1u, 77u, 4'000'000'000u}) {
            SCOPED_TRACE(seed);
            ExpectSameFight(in, seed);
        }
    }
}

TEST(PlainStepLoopTest, LongFightsPastTheRepeatedAndTheSkippedTick) {
    // 5,212 min: 3,127,200 steps, past the first repeated tick. 20,543 min: 12,325,800 steps,
    // past the first skipped one.
    const struct {
        const char* name;
        int minutes;
        std::function<void(SimulationInput&)> change;
        bool logged;
    } cases[] = {
        // The left hand rolls for dual wield in every step, at 1 per cent: every step draws, but
        // few log, so the log stays small while any step out of place shows.
        {"past the repeat, logged: both hands every step", 5212,
         [](SimulationInput& in) {
             in.rightDelay = 3'126'995;  // due again at the repeated tick
             in.leftDelay = 1;
             in.level = 0;
             in.dualWieldSkill = 6;  // a chance of 1
         },
         true},
        {"past the repeat: one hand every step", 5212,
         [](SimulationInput& in) {
             in.dualWield = false;
             in.rightDelay = 1;
         },
         false},
        // A hand of delay 12 is due at tick 12,325,451, which the clock skips: from then on it
        // never swings. Delay 2 is due at that tick too.
        {"past the skip: hands due at the skipped tick", 20543,
         [](SimulationInput& in) {
             in.rightDelay = 12;
             in.leftDelay = 2;
         },
         false},
        // The right hand is next due at the skipped tick itself: it swings at 0.0 only.
        {"past the skip, logged: a hand due at the skipped tick", 20543,
         [](SimulationInput& in) {
             in.rightDelay = 12'325'451;
             in.leftDelay = 1;
             in.level = 0;
             in.dualWieldSkill = 6;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationInput in = BothHands();
        in.minutes = c.minutes;
        c.change(in);
        if (c.logged) {
            ExpectSameFight(in, 5);
        } else {
            ExpectSameTotals(in, 5);
        }
    }
}

TEST(PlainStepLoopTest, AHandDueAtTheSkippedTickNeverSwingsAgain) {
    SimulationInput in = BothHands();
    in.dualWield = in.doubleAttack = false;
    in.rightDelay = 12;
    in.showTime = false;
    for (const int minutes : {20543, 20600}) {
        SCOPED_TRACE(minutes);
        in.minutes = minutes;
        // Swings at due ticks 0, 12, ... up to the one before 12,325,451.
        EXPECT_EQ(RunSimulationTotals(in, 9).attackSteps, 1'027'121);
    }
}

}  // namespace

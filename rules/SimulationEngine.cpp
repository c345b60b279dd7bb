#include "rules/SimulationEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

    SimulationResult Run() {
        const double length = LengthSeconds(m_in.minutes, m_in.seconds);
        while (length > m_clock) {
            Step();
        }
        Append(LogRecord::Blank);
        Append(LogRecord::End);
        SimulationTotals& t = m_result.totals;
        t.total = WrappingAdd(WrappingAdd(t.primary, t.primaryDouble),
                              WrappingAdd(t.secondary, t.secondaryDouble));
        return std::move(m_result);
    }

  private:
    static int Tick(double seconds) { return Truncate(seconds * 10 + 0.00001); }

    bool Roll(int chance) { return m_random.Draw() % 100 < chance; }

    int DrawDamage(int weaponDamage) {
        const int divisor = WrappingAdd(WrappingMultiply(m_in.damageMultiplier, weaponDamage), 1);
        // A largest hit of -1 leaves nothing to divide by: such a weapon hits for 1, as one
        // of damage 0 does.
        const int draw = m_random.Draw();
        return divisor == 0 ? 1 : draw % divisor + 1;
    }

    void Append(LogRecord::Kind kind, LogRecord::Hand hand = LogRecord::Primary, int value = 0) {
        m_result.log.push_back(LogRecord{value, kind, hand});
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
        SimulationTotals& t = m_result.totals;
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
    SimulationResult m_result;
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

// Swings of a hand over the steps: at the ticks 0, D, 2D ... below the step count.
std::int64_t SwingsOfHand(std::int64_t steps, int delay) {
    if (steps <= 0) {
        return 0;
    }
    return delay <= 0 ? 1 : (steps - 1) / delay + 1;
}

}  // namespace

int DoubleAttackChance(int skill, int level) {
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return Truncate(sum * 0.002 * 100);
}

int DualWieldChance(int skill, int level) {
    const double sum = static_cast<double>(static_cast<std::int64_t>(skill) + level);
    return Truncate(sum * 0.0016666666666666668 * 100);
}

std::int64_t StepCount(int minutes, int seconds) {
    const double length = LengthSeconds(minutes, seconds);
    if (!(length > 0)) {
        return 0;
    }
    // The summed clock decides the last step; summing it is cheap next to the fight, but
    // for the bound an overestimate by one step is enough.
    return static_cast<std::int64_t>(std::ceil(length * 10)) + 1;
}

std::int64_t MaxLogLines(const SimulationInput& input) {
    const std::int64_t steps = StepCount(input.minutes, input.seconds);
    const std::int64_t perSwing = input.doubleAttack ? 2 : 1;
    std::int64_t swings = SwingsOfHand(steps, input.rightDelay);
    if (input.dualWield) {
        swings += SwingsOfHand(steps, input.leftDelay);
    }
    // Each swinging step adds at most a time stamp and a blank line.
    return swings * perSwing + 2 * std::min(steps, swings) + 2;
}

SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed) {
    return Fight(input, seed).Run();
}

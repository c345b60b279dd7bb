#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/FightSeeds.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kBase = 0x12345678u;
// A base whose fights' seed sums wrap past 2^32 within the batch.
constexpr std::uint32_t kWrappingBase = 0xfffffff0u;
// A guard, not a measure: a batch that never reports must not hang the test.
constexpr auto kGiveUp = std::chrono::seconds(60);

// Steps to the edge of the ticks that fit, each with a dual wield roll that never passes (a
// chance of 0): seconds of work unless cancelled, yet nothing swings after the start.
SimulationInput LongFight() {
    SimulationInput in = BothHands();
    in.rightDelay = INT_MAX;
    in.leftDelay = 1;
    in.level = in.dualWieldSkill = 0;
    in.minutes = 3579139;
    return in;
}

std::array<std::int64_t, 6> TotalsOf(const SimulationTotals& t) {
    return {t.primary, t.primaryDouble, t.secondary, t.secondaryDouble, t.total, t.attackSteps};
}

// Waits until `done` passes `count`, or gives up.
void WaitFor(const std::atomic<std::int64_t>& done, std::int64_t count) {
    const auto giveUp = Clock::now() + kGiveUp;
    while (done.load() < count && Clock::now() < giveUp) {
        std::this_thread::yield();
    }
}

// The statistics and the swing log can never disagree: fight i of a batch is the logged run
// from FightSeed(base, i), whichever way it is played.
TEST(FightBatchTest, TotalsOnlyRunsMatchTheLoggedRuns) {
    constexpr int kFights = 16;
    const struct {
        const char* name;
        void (*change)(SimulationInput&);
    } cases[] = {
        {"both hands, double attack and dual wield", [](SimulationInput&) {}},
        {"one hand", [](SimulationInput& in) { in.dualWield = in.doubleAttack = false; }},
        {"dual wield alone", [](SimulationInput& in) { in.doubleAttack = false; }},
        {"double attack alone", [](SimulationInput& in) { in.dualWield = false; }},
        {"no time stamps", [](SimulationInput& in) { in.showTime = false; }},
        {"0 seconds", [](SimulationInput& in) { in.minutes = in.seconds = 0; }},
        {"negative seconds",
         [](SimulationInput& in) {
             in.minutes = 1;
             in.seconds = -23;
         }},
        {"odd delays and length",
         [](SimulationInput& in) {
             in.rightDelay = 7;
             in.leftDelay = 13;
             in.minutes = 0;
             in.seconds = 37;
         }},
        {"delay 0 and a negative delay",
         [](SimulationInput& in) {
             in.rightDelay = 0;
             in.leftDelay = -5;
         }},
        {"never hits", [](SimulationInput& in) { in.chanceToHit = 0; }},
        {"every roll passes",
         [](SimulationInput& in) { in.doubleAttackSkill = in.dualWieldSkill = 1000; }},
        {"wrapping damage",
         [](SimulationInput& in) {
             in.damageMultiplier = 100000;
             in.rightDamage = in.leftDamage = 30000;
             in.minutes = 10;
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        SimulationInput in = BothHands();
        row.change(in);
        ASSERT_TRUE(CanSimulate(in));
        for (const std::uint32_t base : {kBase, kWrappingBase}) {
            SCOPED_TRACE(base);
            EXPECT_EQ(PlayFights(in, base, kFights, 3), LoggedTotals(in, base, kFights));
            for (int i = 0; i < kFights; ++i) {
                SCOPED_TRACE(i);
                const std::uint32_t seed = FightSeed(base, static_cast<std::uint32_t>(i));
                EXPECT_EQ(TotalsOf(RunSimulationTotals(in, seed)),
                          TotalsOf(RunSimulation(in, seed).totals));
            }
        }
    }
}

TEST(FightBatchTest, TotalsOnlyRunIsFollowedAndCancelledAsTheLoggedOne) {
    const SimulationInput in = BothHands();
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> stepsDone{-1};
    const std::optional<SimulationTotals> followed =
        RunSimulationTotals(in, kBase, WorkProgress{&cancel, &stepsDone});
    ASSERT_TRUE(followed.has_value());
    EXPECT_EQ(TotalsOf(*followed), TotalsOf(RunSimulation(in, kBase).totals));
    EXPECT_EQ(stepsDone.load(), StepCount(in.minutes, in.seconds));

    // Past the log's limit: only the ticks need to fit when no log is kept.
    SimulationInput dense = BothHands();
    dense.rightDelay = dense.leftDelay = 1;
    dense.minutes = 30 * 24 * 60;  // six lines a step: 155 million
    EXPECT_FALSE(CanSimulate(dense));
    EXPECT_TRUE(TicksFit(dense.minutes, dense.seconds));
    cancel = true;
    stepsDone = 0;
    EXPECT_FALSE(RunSimulationTotals(dense, kBase, WorkProgress{&cancel, &stepsDone}));
    EXPECT_EQ(stepsDone.load(), kStepsPerProgressCheck);
}

TEST(FightBatchTest, ElementIOfTheBatchIsFightIWhateverTheThreads) {
    constexpr int kFights = 101;  // not a multiple of the fights a thread takes at once
    const SimulationInput in = BothHands();
    const std::optional<std::vector<std::int64_t>> one = PlayFights(in, kBase, kFights, 1);
    ASSERT_TRUE(one.has_value());
    ASSERT_EQ(one->size(), static_cast<std::size_t>(kFights));
    for (const int threads : {2, 3, 7}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(PlayFights(in, kBase, kFights, threads), one);
    }
    // Different fights, not one fight repeated.
    EXPECT_NE((*one)[0], (*one)[1]);
}

TEST(FightBatchTest, CountsAndThreadsAtTheirEdges) {
    const SimulationInput in = BothHands();
    const struct {
        const char* name;
        int count, threads;
        std::size_t size;
    } cases[] = {
        {"no fights", 0, 2, 0},
        {"a negative count is none", -3, 2, 0},
        {"more threads than fights", 2, 7, 2},
        {"no threads is one", 5, 0, 5},
        {"negative threads are one", 5, -1, 5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::atomic<std::int64_t> fightsDone{0};
        const std::optional<std::vector<std::int64_t>> batch =
            PlayFights(in, kBase, row.count, row.threads, WorkProgress{nullptr, &fightsDone});
        EXPECT_EQ(batch, LoggedTotals(in, kBase, static_cast<int>(row.size)));
        EXPECT_EQ(fightsDone.load(), static_cast<std::int64_t>(row.size));
    }
}

TEST(FightBatchTest, FinishedFightsAreAddedToTheCount) {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> fightsDone{5};  // a batch adds to what is counted already
    ASSERT_TRUE(PlayFights(BothHands(), kBase, 50, 2, WorkProgress{&cancel, &fightsDone}));
    EXPECT_EQ(fightsDone.load(), 55);
}

TEST(FightBatchTest, CancelledBeforeItStartsPlaysNothing) {
    std::atomic<bool> cancel{true};
    std::atomic<std::int64_t> fightsDone{0};
    EXPECT_FALSE(PlayFights(BothHands(), kBase, 1000, 2, WorkProgress{&cancel, &fightsDone}));
    EXPECT_EQ(fightsDone.load(), 0);
}

TEST(FightBatchTest, CancelBetweenFightsEndsTheBatchWithEveryThreadJoined) {
    constexpr int kFights = 1'000'000;  // seconds of work
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> fightsDone{0};
    std::optional<std::vector<std::int64_t>> batch;
    std::thread run([&] {
        batch = PlayFights(BothHands(), kBase, kFights, 2, WorkProgress{&cancel, &fightsDone});
    });
    WaitFor(fightsDone, 10);
    cancel = true;
    run.join();
    EXPECT_FALSE(batch.has_value());
    const std::int64_t counted = fightsDone.load();
    EXPECT_GE(counted, 10);
    EXPECT_LT(counted, kFights);
    // Every thread ended before the batch returned: none is left to count a fight.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(fightsDone.load(), counted);
}

TEST(FightBatchTest, CancelReachesIntoALongFight) {
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> fightsDone{0};
    std::optional<std::vector<std::int64_t>> batch;
    std::thread run([&] {
        batch = PlayFights(LongFight(), kBase, 2, 2, WorkProgress{&cancel, &fightsDone});
    });
    // Time for both fights to begin; each runs for seconds and is stopped within it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto cancelled = Clock::now();
    cancel = true;
    run.join();
    const auto stopped = Clock::now();
    EXPECT_FALSE(batch.has_value());
    EXPECT_EQ(fightsDone.load(), 0);
    // The engine looks at the flag every kStepsPerProgressCheck steps: far less than this.
    EXPECT_LT(stopped - cancelled, std::chrono::seconds(2));
}

}  // namespace

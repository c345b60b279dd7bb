#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingProgress.h"
#include "rules/RankingRounds.h"
#include "rules/WeaponList.h"
#include "support/FightFixtures.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::uint32_t kBase = 2024u;
constexpr int kFights = 200;
constexpr int kTwoMinutes = 120;  // seconds

// Far apart in damage per second, but for two weapons alike in all but their names; the list
// order is not the ranking's. "Cr\xe8me" is Windows-1252, as a Windows editor saves it.
constexpr const char* kList =
    "; a tiny list\n"
    "* 1-Handed Blunt Weapons\n"
    "Cr\xe8me Twig, 1, 50, 1\n"
    "Stick, 5, 20, 1\n"
    "* 2-Handed Blunt Weapons\n"
    "Pole, 6, 40, 2\n"
    "Great Maul, 40, 30, 2\n"
    "* 1-Handed Blunt Weapons\n"
    "Club, 5, 20, 1\n";

using Ranking = std::optional<std::vector<RankedCandidate>>;

// The weapons of the list ranked in `hands`, as the Fight Statistics window ranks them: the
// plan's candidates, ranked in rounds.
Ranking RankList(const SimulationInput& character, const std::vector<std::string>& rows,
                 RankedHands hands, int count, int threads, const WorkProgress& progress = {}) {
    return RankCandidates(PlanRanking(character, rows, hands).candidates, kBase, count, threads,
                          progress);
}

Names NamesOf(const std::vector<RankedCandidate>& ranking) {
    Names names;
    for (const RankedCandidate& row : ranking) {
        names.push_back(row.candidate.right->name);
    }
    return names;
}

// The statistics of one weapon in the right hand, played as a batch on its own.
FightStatistics PlayedAlone(int damage, int delay, bool dualWield) {
    SimulationInput in = BothHands();
    in.rightDamage = damage;
    in.rightDelay = delay;
    in.dualWield = dualWield;
    return Summarize(*PlayFights(in, kBase, kFights, 1), kTwoMinutes);
}

// What a ranking keeps of a candidate's fights: all but the median and the histogram.
void ExpectSameStatistics(const FightStatistics& a, const FightStatistics& b) {
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.sum, b.sum);
    EXPECT_EQ(a.mean, b.mean);
    EXPECT_EQ(a.deviation, b.deviation);
    EXPECT_EQ(a.interval, b.interval);
    EXPECT_EQ(a.smallest, b.smallest);
    EXPECT_EQ(a.largest, b.largest);
    EXPECT_EQ(a.damagePerSecond, b.damagePerSecond);
}

TEST(WeaponRankingTest, RanksEveryWeaponBestFirstFromTheSameSeeds) {
    const std::vector<std::string> rows = ReadWeaponRows(kList);
    std::atomic<std::int64_t> fightsDone{0};
    const Ranking ranking = RankList(BothHands(), rows, RankedHands::Right, kFights, 2,
                                     WorkProgress{nullptr, &fightsDone});
    ASSERT_TRUE(ranking.has_value());
    // Stick and Club tie exactly, fight for fight: they stay in list order.
    EXPECT_EQ(NamesOf(*ranking), (Names{"Great Maul", "Stick", "Club", "Cr\u00e8me Twig", "Pole"}));
    EXPECT_EQ(fightsDone.load(), RankingProgress::Total(5, kFights));  // counted whole

    const struct {
        const char* name;
        std::size_t rank;
        const char* row;
        int damage, delay, hands;
        bool dualWield;
    } cases[] = {
        {"two-handed: dual wield off", 0, "40\t30\t 2\tGreat Maul", 40, 30, 2, false},
        {"one-handed: dual wield as the character has it", 1, "5\t20\t 1\tStick", 5, 20, 1, true},
        {"the name as the list has it", 3, "1\t50\t 1\tCr\xe8me Twig", 1, 50, 1, true},
        {"a weaker two-hander", 4, "6\t40\t 2\tPole", 6, 40, 2, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const RankedCandidate& ranked = (*ranking)[row.rank];
        const ListedWeapon& weapon = *ranked.candidate.right;
        EXPECT_FALSE(ranked.candidate.left);
        EXPECT_TRUE(ranked.complete);
        EXPECT_EQ(weapon.row, row.row);
        EXPECT_EQ(weapon.damage, row.damage);
        EXPECT_EQ(weapon.delay, row.delay);
        EXPECT_EQ(weapon.hands, row.hands);
        ExpectSameStatistics(ranked.statistics, PlayedAlone(row.damage, row.delay, row.dualWield));
    }
    // Dual wield really is off for a two-hander: with it on, the left hand adds its damage.
    EXPECT_GT(PlayedAlone(40, 30, true).mean, (*ranking)[0].statistics.mean);
    ExpectSameStatistics((*ranking)[1].statistics, (*ranking)[2].statistics);
    for (std::size_t i = 1; i < ranking->size(); ++i) {
        EXPECT_GE(*(*ranking)[i - 1].statistics.damagePerSecond,
                  *(*ranking)[i].statistics.damagePerSecond);
    }

    // The same ranking on one thread.
    const Ranking alone = RankList(BothHands(), rows, RankedHands::Right, kFights, 1);
    ASSERT_TRUE(alone.has_value());
    ASSERT_EQ(alone->size(), ranking->size());
    for (std::size_t i = 0; i < ranking->size(); ++i) {
        EXPECT_EQ((*alone)[i].candidate.right->row, (*ranking)[i].candidate.right->row);
        ExpectSameStatistics((*alone)[i].statistics, (*ranking)[i].statistics);
    }
}

TEST(WeaponRankingTest, AFightOfNoLengthKeepsTheListOrder) {
    SimulationInput character = BothHands();
    character.minutes = 0;
    const Ranking ranking = RankList(character, ReadWeaponRows(kList), RankedHands::Right, 10, 2);
    ASSERT_TRUE(ranking.has_value());
    EXPECT_EQ(NamesOf(*ranking), (Names{"Cr\u00e8me Twig", "Stick", "Pole", "Great Maul", "Club"}));
    // No length: nothing per second, and the mean totals rank.
    EXPECT_FALSE((*ranking)[1].statistics.damagePerSecond);
    EXPECT_EQ((*ranking)[1].statistics.count, 10);
}

TEST(WeaponRankingTest, RowsWithoutWeapons) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        Names names;
    } cases[] = {
        {"no rows", {}, {}},
        {"section rows only", {"* Bows", "* Piercing Weapons"}, {}},
        {"an empty row is no weapon", {""}, {}},
        {"a row without a name", {"5\t20\t1"}, {"(null)"}},
        {"the name is the fourth field", {"5\t20\t1\tName\tmore"}, {"Name"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const Ranking ranking = RankList(BothHands(), row.rows, RankedHands::Right, 3, 1);
        ASSERT_TRUE(ranking.has_value());
        EXPECT_EQ(NamesOf(*ranking), row.names);
    }
}

TEST(WeaponRankingTest, CancelledBeforeItStartsRanksNothing) {
    std::atomic<bool> cancel{true};
    std::atomic<std::int64_t> fightsDone{0};
    EXPECT_FALSE(RankList(BothHands(), ReadWeaponRows(kList), RankedHands::Both, kFights, 2,
                          WorkProgress{&cancel, &fightsDone}));
    EXPECT_EQ(fightsDone.load(), 0);
}

TEST(WeaponRankingTest, CancelDuringALongRankingEndsItPromptly) {
    constexpr int kLongBatch = 1'000'000;  // each weapon: seconds of work
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> fightsDone{0};
    Ranking ranking;
    std::thread run([&] {
        ranking = RankList(BothHands(), ReadWeaponRows(kList), RankedHands::Both, kLongBatch, 2,
                           WorkProgress{&cancel, &fightsDone});
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (fightsDone.load() < 100 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    cancel = true;
    run.join();
    EXPECT_FALSE(ranking.has_value());
    const std::int64_t counted = fightsDone.load();
    EXPECT_GE(counted, 100);
    EXPECT_LT(counted, kLongBatch);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(fightsDone.load(), counted);
}

}  // namespace

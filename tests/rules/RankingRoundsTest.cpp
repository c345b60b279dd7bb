#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "rules/RankingProgress.h"
#include "rules/RankingRounds.h"
#include "rules/WeaponList.h"
#include "support/FightFixtures.h"

namespace {

using Ranking = std::optional<std::vector<RankedCandidate>>;

constexpr std::uint32_t kBase = 77u;
constexpr int kThreads = 2;

std::vector<std::string> ShippedRows() {
    std::ifstream file(MORVANE_SOURCE_DIR "/res/weapons.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ReadWeaponRows(bytes.str());
}

// The same candidate: the same weapons in the same hands.
std::string Key(const RankingCandidate& c) {
    return (c.right ? c.right->row : "-") + "|" + (c.left ? c.left->row : "-");
}

// The early-stopping ranking against every candidate played to the end: the best
// kRankedInFull rows the same, in the same order, with the same figures; then the rest
// complete, then those stopped early, best first among themselves. Returns how many stopped.
int ExpectSameBestAsPlayingToTheEnd(const std::vector<RankingCandidate>& candidates, int fights) {
    std::atomic<std::int64_t> done{0};
    const Ranking early = RankCandidates(candidates, kBase, fights, kThreads,
                                         WorkProgress{nullptr, &done}, RankingStop::Early);
    const Ranking full =
        RankCandidates(candidates, kBase, fights, kThreads, {}, RankingStop::Never);
    EXPECT_TRUE(early && full);
    if (!early || !full) {
        return 0;
    }
    EXPECT_EQ(early->size(), candidates.size());
    EXPECT_EQ(full->size(), candidates.size());
    // The progress ends whole, however many stopped early.
    EXPECT_EQ(done.load(),
              RankingProgress::Total(static_cast<std::int64_t>(candidates.size()), fights));

    const std::size_t best = std::min<std::size_t>(kRankedInFull, full->size());
    for (std::size_t i = 0; i < best; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const RankedCandidate& a = (*early)[i];
        const RankedCandidate& b = (*full)[i];
        EXPECT_TRUE(a.complete);
        EXPECT_EQ(Key(a.candidate), Key(b.candidate));
        EXPECT_EQ(a.statistics.fightSeconds, b.statistics.fightSeconds);
        EXPECT_EQ(a.statistics.interval, b.statistics.interval);
        EXPECT_EQ(a.statistics.sum, b.statistics.sum);
        EXPECT_EQ(a.statistics.count, fights);
        EXPECT_EQ(a.statistics.deviation, b.statistics.deviation);
        EXPECT_EQ(a.statistics.smallest, b.statistics.smallest);
        EXPECT_EQ(a.statistics.largest, b.statistics.largest);
    }
    int stopped = 0;
    for (std::size_t i = 0; i < early->size(); ++i) {
        const RankedCandidate& row = (*early)[i];
        if (!row.complete) {
            ++stopped;
            EXPECT_LT(row.statistics.count, fights);
            EXPECT_GE(i, best) << "a row stopped early among the best";
        } else {
            EXPECT_EQ(row.statistics.count, fights);
            EXPECT_EQ(stopped, 0) << "a complete row after one stopped early";
        }
        if (i > 0 && !row.complete && !(*early)[i - 1].complete) {
            EXPECT_GE((*early)[i - 1].statistics.mean, row.statistics.mean);
        }
    }
    return stopped;
}

TEST(RankingRoundsTest, TheShippedListRanksItsBestAsPlayingEveryFightDoes) {
    const std::vector<std::string> rows = ShippedRows();
    const struct {
        const char* name;
        RankedHands hands;
        std::size_t candidates;
    } cases[] = {
        {"right hand", RankedHands::Right, 60},
        {"left hand", RankedHands::Left, 30},
        {"both hands: 30 two-handers and 30 x 30 pairs", RankedHands::Both, 930},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const RankingPlan plan = PlanRanking(BothHands(), rows, row.hands);
        ASSERT_EQ(plan.candidates.size(), row.candidates);
        const int stopped = ExpectSameBestAsPlayingToTheEnd(plan.candidates, 200);
        if (row.hands == RankedHands::Both) {
            // Most pairs are far behind: the early stop does its work.
            EXPECT_GT(stopped, 600);
        }
    }
}

// Lists made to be close: the same weapon many times over, so that the 20th row ties exactly
// with those after it; and weapons of almost the same damage per delay, so that the 20th is
// within a hair of many others.
TEST(RankingRoundsTest, CloseListsRankTheirBestAsPlayingEveryFightDoes) {
    std::string ties = "* Ties\n";
    for (int i = 0; i < 10; ++i) {
        ties += "Strong " + std::to_string(i) + ", " + std::to_string(14 + i) + ", 30, 1\n";
    }
    for (int i = 0; i < 25; ++i) {
        ties += "Twin " + std::to_string(i) + ", 9, 30, 1\n";  // ranks 11 to 35, all equal
    }
    for (int i = 0; i < 20; ++i) {
        ties += "Weak " + std::to_string(i) + ", " + std::to_string(1 + i % 4) + ", 30, 1\n";
    }
    std::string near = "* Near\n";
    for (int damage = 5; damage < 45; ++damage) {
        // Delays of 3.75 times the damage, rounded: ratios within a few per cent of 0.267.
        near += "Even " + std::to_string(damage) + ", " + std::to_string(damage) + ", " +
                std::to_string((damage * 15 + 2) / 4) + ", 1\n";
    }
    for (int i = 0; i < 20; ++i) {
        near += "Slow " + std::to_string(i) + ", 2, " + std::to_string(40 + i) + ", 1\n";
    }
    SimulationInput character = BothHands();
    character.minutes = 1;
    {
        SCOPED_TRACE("exact ties at the 20th row");
        const RankingPlan plan = PlanRanking(character, ReadWeaponRows(ties), RankedHands::Right);
        ExpectSameBestAsPlayingToTheEnd(plan.candidates, 300);
        const Ranking early = RankCandidates(plan.candidates, kBase, 300, kThreads);
        ASSERT_TRUE(early);
        // No twin stops: each could equal the 20th, which is one of them.
        for (const RankedCandidate& row : *early) {
            if (row.candidate.right->name.starts_with("Twin")) {
                EXPECT_TRUE(row.complete) << row.candidate.right->name;
            }
        }
        // Ties keep the list order: the 20th row is the tenth twin.
        EXPECT_EQ((*early)[kRankedInFull - 1].candidate.right->name, "Twin 9");
    }
    {
        SCOPED_TRACE("near ties around the 20th row");
        const RankingPlan plan = PlanRanking(character, ReadWeaponRows(near), RankedHands::Left);
        ExpectSameBestAsPlayingToTheEnd(plan.candidates, 300);
    }
}

// The names of the best kRankedInFull rows, in their order.
std::vector<std::string> BestKeys(const Ranking& ranking) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < ranking->size() && i < static_cast<std::size_t>(kRankedInFull);
         ++i) {
        keys.push_back(Key((*ranking)[i].candidate));
    }
    return keys;
}

// Weapons that hit seldom but hard: one or two swings a fight, a damage whose hits reach the
// largest draw, beside many quick weapons that hit often for little. In its first rounds such
// a weapon often shows no damage at all, though over every fight it is the best of the list.
std::vector<std::string> RareHeavyRows(int quickOneHanders, int quickTwoHanders) {
    std::string list = "* 1-Handed Weapons\n";
    list += "Rare One-Handed Maul, 30000, 700, 1\n";  // swings at 0 s and 70 s
    for (int i = 0; i < quickOneHanders; ++i) {
        list += "Quick " + std::to_string(i) + ", " + std::to_string(4 + i % 5) + ", " +
                std::to_string(3 + i % 3) + ", 1\n";
    }
    list += "* 2-Handed Weapons\n";
    list += "Rare Great Maul, 30000, 1300, 2\n";  // swings at 0 s only
    list += "Rare Twin Swing, 25000, 700, 2\n";   // swings at 0 s and 70 s
    for (int i = 0; i < quickTwoHanders; ++i) {
        list += "Quick Great " + std::to_string(i) + ", " + std::to_string(6 + i % 4) + ", " +
                std::to_string(3 + i % 2) + ", 2\n";
    }
    return ReadWeaponRows(list);
}

// However seldom a weapon hits, the early stop ranks the best rows as playing every fight
// does: a run of fights without a hit is no proof of the fights to come.
TEST(RankingRoundsTest, RareHeavyHittersRankAsPlayingEveryFightDoes) {
    constexpr int kFights = 200;
    const struct {
        const char* name;
        RankedHands hands;
        int quickOneHanders;
        int quickTwoHanders;
    } lists[] = {
        {"right hand", RankedHands::Right, 16, 8},
        {"left hand", RankedHands::Left, 24, 0},
        {"both hands", RankedHands::Both, 4, 20},
    };
    int rareStoppedOnce = 0;
    for (const auto& list : lists) {
        const std::vector<std::string> rows =
            RareHeavyRows(list.quickOneHanders, list.quickTwoHanders);
        for (int chanceToHit : {1, 2, 4}) {
            SimulationInput character = BothHands();
            character.chanceToHit = chanceToHit;
            const RankingPlan plan = PlanRanking(character, rows, list.hands);
            ASSERT_GT(plan.candidates.size(), static_cast<std::size_t>(kRankedInFull));
            for (std::uint32_t base = 1; base <= 6; ++base) {
                SCOPED_TRACE(std::string(list.name) + ", chance to hit " +
                             std::to_string(chanceToHit) + ", base seed " + std::to_string(base));
                const Ranking early = RankCandidates(plan.candidates, base, kFights, kThreads);
                const Ranking full = RankCandidates(plan.candidates, base, kFights, kThreads, {},
                                                    RankingStop::Never);
                ASSERT_TRUE(early && full);
                EXPECT_EQ(BestKeys(early), BestKeys(full));
                // The rare weapons are the best of each list.
                EXPECT_NE(Key(full->front().candidate).find("Rare"), std::string::npos);
                for (const RankedCandidate& row : *early) {
                    if (!row.complete && Key(row.candidate).find("Rare") != std::string::npos) {
                        ++rareStoppedOnce;
                    }
                }
            }
        }
    }
    EXPECT_EQ(rareStoppedOnce, 0);
}

TEST(RankingRoundsTest, FightsOfNoLengthStopNoneAndKeepTheListOrder) {
    SimulationInput character = BothHands();
    character.minutes = 0;
    const RankingPlan plan = PlanRanking(character, ShippedRows(), RankedHands::Right);
    const Ranking ranking = RankCandidates(plan.candidates, kBase, 100, kThreads);
    ASSERT_TRUE(ranking);
    ASSERT_EQ(ranking->size(), plan.candidates.size());
    for (std::size_t i = 0; i < ranking->size(); ++i) {
        EXPECT_TRUE((*ranking)[i].complete);
        EXPECT_EQ(Key((*ranking)[i].candidate), Key(plan.candidates[i]));
    }
}

TEST(RankingRoundsTest, FewerFightsThanAFirstRoundStopNone) {
    const RankingPlan plan = PlanRanking(BothHands(), ShippedRows(), RankedHands::Both);
    const Ranking ranking = RankCandidates(plan.candidates, kBase, kFirstRound, kThreads);
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(std::all_of(ranking->begin(), ranking->end(),
                            [](const RankedCandidate& row) { return row.complete; }));
}

}  // namespace

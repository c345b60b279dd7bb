#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/RankingProgress.h"
#include "rules/RankingRounds.h"

namespace {

// A ranking's rounds as RankCandidates plays them: `playing[k]` candidates play round k, to
// 32, 64, 128 ... fights in all. Checks after each round that the bar's share of its units
// follows the share of the fights the ranking plays in all, and that it ends whole.
void ExpectBarFollowsTheFights(std::int64_t candidates, int count,
                               const std::vector<std::int64_t>& playing, double slack) {
    RankingProgress progress(candidates, count);
    const std::int64_t total = RankingProgress::Total(candidates, count);
    std::vector<int> ends;
    for (int played = 0; played < count;) {
        const int end = std::min(played == 0 ? kFirstRound : 2 * played, count);
        ends.push_back(end);
        played = end;
    }
    ASSERT_EQ(ends.size(), playing.size());
    std::int64_t allFights = 0;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        allFights += playing[k] * (ends[k] - (k == 0 ? 0 : ends[k - 1]));
    }
    std::int64_t counted = 0;
    std::int64_t fights = 0;
    double lastShare = 0;
    std::int64_t lastWeight = 0;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k));
        const int played = k == 0 ? 0 : ends[k - 1];
        const std::int64_t roundFights = playing[k] * (ends[k] - played);
        const std::int64_t weight = progress.StartRound(playing[k] * (count - played));
        EXPECT_GE(weight, lastWeight) << "a fight never counts less than one before it";
        lastWeight = weight;
        counted += weight * roundFights;
        progress.Played(roundFights);
        fights += roundFights;
        const double share = static_cast<double>(counted) / static_cast<double>(total);
        EXPECT_NEAR(share, static_cast<double>(fights) / static_cast<double>(allFights), slack);
        EXPECT_GE(share, lastShare);
        lastShare = share;
    }
    EXPECT_EQ(counted + progress.Rest(), total);
    EXPECT_LT(progress.Rest(), allFights) << "the rounding's rest is less than a unit a fight";
}

TEST(RankingProgressTest, TheBarFollowsTheFightsPlayedWhenMostStopEarly) {
    // "Both hands" of the shipped list, a million fights: all but the best 20 of 930 stop
    // after the first round. The first round counts as the whole plan foresaw it; after it,
    // the bar moves with the fights still played, never standing near its end while they do.
    std::vector<std::int64_t> playing(16, 20);
    playing[0] = 930;
    ExpectBarFollowsTheFights(930, 1'000'000, playing, 0.0015);
}

TEST(RankingProgressTest, TheBarFollowsTheFightsAsCandidatesStopRoundByRound) {
    // Stops spread over the rounds: a stop is known only once its round ends, so the bar lags
    // the share of the fights by what the later stops take away; it only ever moves faster
    // for them, never back.
    ExpectBarFollowsTheFights(100, 1000, {100, 60, 40, 25, 21, 20}, 0.17);
    // Nothing stops: every fight is worth as much.
    ExpectBarFollowsTheFights(5, 100, {5, 5, 5}, 1e-12);
    // A single round.
    ExpectBarFollowsTheFights(3, 10, {3}, 1e-12);
}

}  // namespace

#pragma once

#include <cstdint>

// How a ranking counts its progress so that the bar follows the work that remains. What a
// ranking will play is known only as it goes: a candidate stopped early leaves its fights
// unplayed. So the units not yet counted are spread, at every round's start, over the fights
// still to be played by the candidates playing on; the bar then moves with the fights played,
// evenly to its end, rather than leaping when many stop and crawling while the best play on.
class RankingProgress {
  public:
    // Units a fight of the full plan is worth at first: enough that the share of the units
    // left over the fights left never rounds away a noticeable part of the bar.
    static constexpr std::int64_t kUnitsPerFight = 1024;

    // The units the whole ranking counts: every candidate, `count` fights each.
    static std::int64_t Total(std::int64_t candidates, std::int64_t count);

    RankingProgress(std::int64_t candidates, std::int64_t count);

    // A round starts with `fightsLeft` fights still to play in all, by the candidates playing
    // on, to the ranking's end; returns the units each fight of it counts.
    std::int64_t StartRound(std::int64_t fightsLeft);
    // `fights` fights of the round started last were played and counted.
    void Played(std::int64_t fights);
    // The units the rounding left uncounted, to count once the last round has ended: with
    // them the ranking has counted Total exactly.
    std::int64_t Rest() const { return m_unitsLeft; }

  private:
    std::int64_t m_unitsLeft;
    std::int64_t m_unitsPerFight = 0;
};

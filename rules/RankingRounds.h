#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "rules/RankingCandidates.h"
#include "rules/WorkProgress.h"

// The rows a ranking plays every fight for: these are exactly the rows, in the order and
// with the figures, that playing every candidate to the end gives.
inline constexpr int kRankedInFull = 20;

// How far behind a candidate must be to stop early: its damage's upper bound (its mean so far
// plus how far that mean and the mean of all the fights may lie from the mean its fights
// tend to) lies below the lower bound (the same the other way) of the candidate ranked
// kRankedInFull-th by lower bound. The bounds take the spread from what a fight can do
// (FightSpread), never from the fights seen so far, which may not yet show a rare heavy hit,
// at the odds of six standard errors of a normal mean on each side, so a candidate that ends
// among the best is all but never stopped.
inline constexpr double kStopMargin = 6.0;

// The fights played before a candidate may first stop: fewer say too little of its spread.
inline constexpr int kFirstRound = 32;

// A ranked candidate: its weapons and the statistics of the fights it played (no median or
// histogram: SummarizeSums). A candidate stopped early played fewer than all the fights.
struct RankedCandidate {
    RankingCandidate candidate;
    FightStatistics statistics;
    bool complete = true;  // played every fight
};

enum class RankingStop {
    Early,  // a candidate clearly behind stops early
    Never,  // every candidate plays every fight: what an early stop must agree with
};

// Plays fights 0 .. count - 1 of every candidate, fight i from FightSeed(base, i) for every
// one (common seeds: the rows differ by their weapons, not by their dice), in rounds of
// kFirstRound, then 2 kFirstRound, 4 kFirstRound ... fights in all, on `threads` threads.
// After each round the candidates clearly behind the kRankedInFull-th stop (kStopMargin),
// never one that could equal it. First every candidate that played every fight, by sum, best
// first (by damage per second, or mean total for a fight of no length); then those stopped
// early, by mean total, best first; ties in candidate order. Nothing when cancelled.
// `progress` counts RankingProgress's units as fights end, so that it moves with the fights
// left to play and reaches RankingProgress::Total(candidates, count) at the end.
std::optional<std::vector<RankedCandidate>> RankCandidates(
    const std::vector<RankingCandidate>& candidates, std::uint32_t base, int count, int threads,
    const WorkProgress& progress = {}, RankingStop stop = RankingStop::Early);

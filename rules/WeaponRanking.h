#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingRounds.h"

// The weapons of the list ranked in `hands` (PlanRanking) for `count` fights each, from the
// same seeds, the clearly weaker ones stopped early (RankCandidates). Nothing when cancelled.
std::optional<std::vector<RankedCandidate>> RankWeapons(const SimulationInput& character,
                                                        const std::vector<std::string>& rows,
                                                        RankedHands hands, std::uint32_t base,
                                                        int count, int threads,
                                                        const WorkProgress& progress = {},
                                                        RankingStop stop = RankingStop::Early);

// The ranking's row: "DPS\t± interval\tdamage/delay\tname". The DPS is DamagePerSecondText
// ("%.2f", exact) and the interval is its own 95 % interval, the total's over the fight's
// seconds, "%.2f"; for a fight of no length, "-" beside the mean total's interval, "%.1f";
// for one fight each, "-" for the interval. A pair shows "right + left" in both weapon
// columns; a candidate stopped early ends with the fights it played: " (64 fights)".
std::string RankingRowText(const RankedCandidate& ranked);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/SimulationEngine.h"

// Which hand a ranking varies: the right hand alone, the left hand beside the studied
// fight's right hand, or both hands (every two-hander, and every pair of one-handers).
enum class RankedHands { Right, Left, Both };

// A weapon row of the list, read once.
struct ListedWeapon {
    std::string row;   // the weapon row as the list holds it (damage TAB delay TAB hands TAB name)
    std::string name;  // the row's fourth field as shown (DisplayText): "(null)" when missing
    int damage = 0;
    int delay = 0;
    int hands = 0;  // 2: two-handed; any other value holds in one hand, as a Pick takes it
};

// Whether a row of the list names a weapon a ranking can weigh: not a section row, and its
// damage and delay are numbers. A garbled or binary row ("0/0 (null)") is left out: its 0/0
// would rank as a real weapon.
bool IsRankableRow(std::string_view row);

// Every rankable row of the list (IsRankableRow), in list order.
std::vector<ListedWeapon> ListedWeapons(const std::vector<std::string>& rows);

// How many rows name something that is no section, yet whose damage or delay is not a
// number: the rows a ranking leaves out.
std::int64_t UnreadableWeaponRows(const std::vector<std::string>& rows);

// One thing a ranking plays: a weapon, or a pair, and the fight it is played in.
struct RankingCandidate {
    std::optional<ListedWeapon> right;  // none: the studied fight's own right hand
    std::optional<ListedWeapon> left;   // none: the studied fight's own left hand
    SimulationInput input;
};

// What the status line tells beside a ranking of these hands.
enum class RankingNote {
    None,
    // Left hand with dual wield off: the left hand never swings, and nothing is ranked.
    LeftHandIdle,
    // Both hands with dual wield off: the one-handers are ranked alone in the right hand.
    OneHandersAlone,
};

struct RankingPlan {
    std::vector<RankingCandidate> candidates;
    RankingNote note = RankingNote::None;
    std::int64_t leftOutRows = 0;  // UnreadableWeaponRows of the list
};

// What a ranking of `hands` plays, in the order ties keep:
// - Right: every weapon in the right hand of `character`; a two-hander with dual wield off.
// - Left: every one-hander in the left hand, beside the character's right hand, with its dual
//   wield; nothing when dual wield is off.
// - Both: every two-hander alone with dual wield off and, with dual wield on, every ordered
//   pair (right, left) of one-handers, the same weapon in both hands included, in the list
//   order of the right hand, then of the left; with dual wield off each one-hander alone in
//   the right hand instead.
RankingPlan PlanRanking(const SimulationInput& character, const std::vector<std::string>& rows,
                        RankedHands hands);

// How many candidates PlanRanking makes, known without making them: the pairs grow with the
// square of the one-handers.
std::int64_t CandidateCount(const SimulationInput& character, const std::vector<std::string>& rows,
                            RankedHands hands);

// The most candidates a ranking takes: each holds its weapons' rows and its sums while it is
// ranked, some hundreds of bytes (500 one-handers make 250,000 pairs).
inline constexpr std::int64_t kMaxCandidates = 250'000;

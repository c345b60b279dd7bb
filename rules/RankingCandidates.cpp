/*
 * Turns the weapon list's rows into the fights a ranking plays. Rows pass one filter,
 * IsRankableRow, and become ListedWeapon records; PlanRanking then copies the studied character's
 * input into each candidate and overwrites the weapon fields of the hand or hands being varied.
 * CandidateCount works out the size of that plan from the rows alone, so a change to which
 * candidates PlanRanking makes must be made in both.
 */
#include "rules/RankingCandidates.h"

#include <string_view>
#include <utility>

#include "rules/WeaponList.h"

namespace {

constexpr std::string_view kMissingField = "(null)";

// The fourth tab-separated field of a row: the weapon's name.
std::string_view NameOfRow(std::string_view row) {
    // Each pass moves `start` just beyond the next tab. With fewer than three tabs the name is
    // missing; with nothing after the third tab it is empty. The result is a view into `row` and
    // must not outlive it.
    std::size_t start = 0;
    for (int tab = 0; tab < 3; ++tab) {
        const std::size_t found = row.find('\t', start);
        if (found == std::string_view::npos) {
            return kMissingField;
        }
        start = found + 1;
    }
    const std::size_t end = row.find('\t', start);
    return row.substr(start, end == std::string_view::npos ? end : end - start);
}

bool TwoHanded(const ListedWeapon& weapon) {
    return weapon.hands == 2;
}

// A one-hander keeps the character's dual wield switch and left weapon, so with dual wield on the
// left hand still fights beside the ranked weapon.
RankingCandidate InRightHand(const SimulationInput& character, const ListedWeapon& weapon) {
    RankingCandidate candidate{weapon, std::nullopt, character};
    candidate.input.rightDamage = weapon.damage;
    candidate.input.rightDelay = weapon.delay;
    if (TwoHanded(weapon)) {
        candidate.input.dualWield = false;  // nothing in the other hand
    }
    return candidate;
}

RankingCandidate InLeftHand(const SimulationInput& character, const ListedWeapon& weapon) {
    RankingCandidate candidate{std::nullopt, weapon, character};
    candidate.input.leftDamage = weapon.damage;
    candidate.input.leftDelay = weapon.delay;
    return candidate;
}

// Expects one-handers: a two-handed `right` would make InRightHand turn dual wield off, and the
// left weapon set here would never swing.
RankingCandidate InBothHands(const SimulationInput& character, const ListedWeapon& right,
                             const ListedWeapon& left) {
    RankingCandidate candidate = InRightHand(character, right);
    candidate.left = left;
    candidate.input.leftDamage = left.damage;
    candidate.input.leftDelay = left.delay;
    return candidate;
}

}  // namespace

bool IsRankableRow(std::string_view row) {
    return !IsSectionRow(row) && NumbersOfRow(row).damageAndDelayRead;
}

std::int64_t UnreadableWeaponRows(const std::vector<std::string>& rows) {
    std::int64_t count = 0;
    for (const std::string& row : rows) {
        // IsRankableRow is false for section rows as well, so they are excluded first; otherwise
        // each heading would count as an unreadable weapon.
        count += !IsSectionRow(row) && !IsRankableRow(row) ? 1 : 0;
    }
    return count;
}

std::vector<ListedWeapon> ListedWeapons(const std::vector<std::string>& rows) {
    std::vector<ListedWeapon> weapons;
    for (const std::string& row : rows) {
        if (!IsRankableRow(row)) {
            continue;
        }
        const PickedNumbers numbers = NumbersOfRow(row);
        weapons.push_back(ListedWeapon{row, DisplayText(NameOfRow(row)), numbers.damage,
                                       numbers.delay, numbers.hands});
    }
    return weapons;
}

RankingPlan PlanRanking(const SimulationInput& character, const std::vector<std::string>& rows,
                        RankedHands hands) {
    const std::vector<ListedWeapon> weapons = ListedWeapons(rows);
    RankingPlan plan;
    plan.leftOutRows = UnreadableWeaponRows(rows);
    switch (hands) {
        case RankedHands::Right:
            for (const ListedWeapon& weapon : weapons) {
                plan.candidates.push_back(InRightHand(character, weapon));
            }
            break;
        case RankedHands::Left:
            // The plan then has no candidates, but leftOutRows is already set and still reports
            // the unreadable rows.
            if (!character.dualWield) {
                plan.note = RankingNote::LeftHandIdle;
                break;
            }
            for (const ListedWeapon& weapon : weapons) {
                if (!TwoHanded(weapon)) {
                    plan.candidates.push_back(InLeftHand(character, weapon));
                }
            }
            break;
        case RankedHands::Both:
            if (!character.dualWield) {
                plan.note = RankingNote::OneHandersAlone;
            }
            for (const ListedWeapon& right : weapons) {
                // A two-hander gives one candidate at its own place in the list, between the pairs
                // of its neighbours, which keeps the order that ties fall back on.
                if (TwoHanded(right) || !character.dualWield) {
                    plan.candidates.push_back(InRightHand(character, right));
                    continue;
                }
                for (const ListedWeapon& left : weapons) {
                    if (!TwoHanded(left)) {
                        plan.candidates.push_back(InBothHands(character, right, left));
                    }
                }
            }
            break;
    }
    return plan;
}

std::int64_t CandidateCount(const SimulationInput& character, const std::vector<std::string>& rows,
                            RankedHands hands) {
    std::int64_t weapons = 0;
    std::int64_t oneHanded = 0;
    for (const std::string& row : rows) {
        if (IsRankableRow(row)) {
            ++weapons;
            // Must agree with TwoHanded: any value but 2 counts as one-handed.
            oneHanded += NumbersOfRow(row).hands != 2 ? 1 : 0;
        }
    }
    switch (hands) {
        case RankedHands::Right:
            return weapons;
        case RankedHands::Left:
            return character.dualWield ? oneHanded : 0;
        case RankedHands::Both:
            // Five weapons with three one-handers give 2 + 3 * 3 = 11 candidates with dual wield
            // on, and 5 with it off.
            return character.dualWield ? weapons - oneHanded + oneHanded * oneHanded : weapons;
    }
    return 0;
}

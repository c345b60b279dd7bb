#include "rules/WeaponRanking.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "numbers/NumberText.h"
#include "rules/WeaponList.h"

namespace {

constexpr std::string_view kMissingField = "(null)";

// The fourth tab-separated field of a row: the weapon's name.
std::string_view NameOfRow(std::string_view row) {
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

}  // namespace

std::optional<std::vector<RankedWeapon>> RankWeapons(const SimulationInput& character,
                                                     const std::vector<std::string>& rows,
                                                     std::uint32_t base, int count, int threads,
                                                     const BatchProgress& progress) {
    const int seconds = FightSeconds(character.minutes, character.seconds);
    std::vector<RankedWeapon> ranking;
    for (const std::string& row : rows) {
        if (IsSectionRow(row)) {
            continue;
        }
        RankedWeapon weapon;
        weapon.row = row;
        weapon.name = DisplayText(NameOfRow(row));
        const PickedNumbers numbers = NumbersOfRow(row);
        weapon.damage = numbers.damage;
        weapon.delay = numbers.delay;
        weapon.hands = numbers.hands;

        SimulationInput input = character;
        input.rightDamage = weapon.damage;
        input.rightDelay = weapon.delay;
        if (weapon.hands == 2) {
            input.dualWield = false;  // nothing in the other hand
        }
        std::optional<std::vector<int>> totals = PlayFights(input, base, count, threads, progress);
        if (!totals) {
            return std::nullopt;
        }
        weapon.statistics = Summarize(*totals, seconds);
        ranking.push_back(std::move(weapon));
    }
    // Every weapon plays the same count of fights of the same length, so the exact sum of its
    // totals orders the weapons as their damage per second (or, with no length, their mean
    // total) does, with no rounding to make two of them equal.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const RankedWeapon& a, const RankedWeapon& b) {
                         return a.statistics.sum > b.statistics.sum;
                     });
    return ranking;
}

std::string RankingRowText(const RankedWeapon& weapon) {
    const FightStatistics& s = weapon.statistics;
    // Beside the damage per second, its own interval: the total's over the fight's seconds,
    // with the decimals of the damage per second. With no length, the mean total ranks and
    // its interval is the total's. Of one fight there is no interval: "-".
    const bool perSecond = s.count > 0 && s.fightSeconds > 0;
    const std::string interval = !HasSpread(s) ? "-"
                                 : perSecond
                                     ? "\u00b1 " + FormatFixed(s.interval / s.fightSeconds, 2)
                                     : "\u00b1 " + FormatFixed(s.interval, 1);
    return DamagePerSecondText(s) + "\t" + interval + "\t" + FormatInt(weapon.damage) + "/" +
           FormatInt(weapon.delay) + "\t" + weapon.name;
}

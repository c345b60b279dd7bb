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

// What ranks a weapon: its mean damage per second, or its mean total when the fight has no
// length (then every weapon has none, and the order is the same).
double RankingKey(const RankedWeapon& weapon) {
    return weapon.statistics.damagePerSecond.value_or(weapon.statistics.mean);
}

}  // namespace

std::optional<std::vector<RankedWeapon>> RankWeapons(const SimulationInput& character,
                                                     const std::vector<std::string>& rows,
                                                     std::uint32_t base, int count, int threads,
                                                     const BatchProgress& progress) {
    const int seconds = FightSeconds(character.minutes, character.seconds);
    std::vector<RankedWeapon> ranking;
    for (const std::string& row : rows) {
        if (row.empty() || row.front() == '*') {
            continue;  // a section header (or no row at all) is no weapon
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
    std::stable_sort(
        ranking.begin(), ranking.end(),
        [](const RankedWeapon& a, const RankedWeapon& b) { return RankingKey(a) > RankingKey(b); });
    return ranking;
}

std::string RankingRowText(const RankedWeapon& weapon) {
    const std::string dps = weapon.statistics.damagePerSecond
                                ? FormatFixed(*weapon.statistics.damagePerSecond, 2)
                                : std::string("-");
    return dps + "\t\u00b1 " + FormatFixed(weapon.statistics.interval, 1) + "\t" +
           FormatInt(weapon.damage) + "/" + FormatInt(weapon.delay) + "\t" + weapon.name;
}

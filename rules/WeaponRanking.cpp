#include "rules/WeaponRanking.h"

#include "numbers/NumberText.h"

namespace {

// The weapons a candidate brings: the right hand's, then the left hand's.
std::vector<const ListedWeapon*> WeaponsOf(const RankingCandidate& candidate) {
    std::vector<const ListedWeapon*> weapons;
    if (candidate.right) {
        weapons.push_back(&*candidate.right);
    }
    if (candidate.left) {
        weapons.push_back(&*candidate.left);
    }
    return weapons;
}

}  // namespace

std::optional<std::vector<RankedCandidate>> RankWeapons(
    const SimulationInput& character, const std::vector<std::string>& rows, RankedHands hands,
    std::uint32_t base, int count, int threads, const WorkProgress& progress, RankingStop stop) {
    return RankCandidates(PlanRanking(character, rows, hands).candidates, base, count, threads,
                          progress, stop);
}

std::string RankingRowText(const RankedCandidate& ranked) {
    const FightStatistics& s = ranked.statistics;
    // Beside the damage per second, its own interval: the total's over the fight's seconds,
    // with the decimals of the damage per second. With no length, the mean total ranks and
    // its interval is the total's. Of one fight there is no interval: "-".
    const bool perSecond = s.count > 0 && s.fightSeconds > 0;
    const std::string interval = !HasSpread(s) ? "-"
                                 : perSecond
                                     ? "\u00b1 " + FormatFixed(s.interval / s.fightSeconds, 2)
                                     : "\u00b1 " + FormatFixed(s.interval, 1);
    std::string numbers;
    std::string names;
    for (const ListedWeapon* weapon : WeaponsOf(ranked.candidate)) {
        if (!numbers.empty()) {
            numbers += " + ";
            names += " + ";
        }
        numbers += FormatInt(weapon->damage) + "/" + FormatInt(weapon->delay);
        names += weapon->name;
    }
    if (!ranked.complete) {
        names += " (" + FormatInt(s.count) + (s.count == 1 ? " fight)" : " fights)");
    }
    return DamagePerSecondText(s) + "\t" + interval + "\t" + numbers + "\t" + names;
}

/*
 * Builds one sentence from up to two optional weapons, the right hand's before the left's, both
 * phrased by the same helper.
 */
#include "forms/TookWeaponsText.h"

namespace {

std::string WeaponIntoHand(const ListedWeapon& weapon, const char* hand) {
    return weapon.name + " (" + std::to_string(weapon.damage) + "/" + std::to_string(weapon.delay) +
           ") into the " + hand + " hand";
}

}  // namespace

std::string TookWeaponsText(const std::optional<ListedWeapon>& right,
                            const std::optional<ListedWeapon>& left) {
    // Without this, two empty hands would read "Took .".
    if (!right && !left) {
        return {};
    }
    std::string text = "Took ";
    if (right) {
        text += WeaponIntoHand(*right, "right");
    }
    if (right && left) {
        text += " and ";
    }
    if (left) {
        text += WeaponIntoHand(*left, "left");
    }
    return text + ".";
}

#pragma once

#include <optional>
#include <string>

#include "rules/RankingCandidates.h"

// What the Fight Statistics window's status line says once a ranking row's weapons went into
// the main form's hands: each weapon's name, damage and delay, and the hand it went into, as
// in "Took Rusty Sword (8/30) into the right hand." Empty for a row with no weapon.
std::string TookWeaponsText(const std::optional<ListedWeapon>& right,
                            const std::optional<ListedWeapon>& left);

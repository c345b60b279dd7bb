#pragma once

#include <string>

// The texts of the weapon compare: each ratio with four decimals (empty for a weapon
// without both damage and delay), and the verdict naming the better weapon (empty unless
// both weapons are complete and one of them has a ratio above zero).
struct CompareTexts {
    std::string ratio1;
    std::string ratio2;
    std::string verdict;
};

inline constexpr const char* kFirstWeaponVerdict = "The best weapon is the first one.";
inline constexpr const char* kSecondWeaponVerdict = "The best weapon is the second one.";

CompareTexts CompareWeapons(int damage1, int delay1, int damage2, int delay2);

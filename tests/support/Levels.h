#pragma once

// Levels the forms and rules treat specially.
inline constexpr int kLowestLevel = 1;      // the level spin's lower end
inline constexpr int kHighestLevel = 50;    // its upper end, and the mana table's last level
inline constexpr int kOpeningLevel = 25;    // the level the main form opens at
inline constexpr int kHybridManaLevel = 9;  // Paladin, Ranger, Shadowknight: mana from here on

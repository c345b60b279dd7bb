#pragma once

#include <array>
#include <string>

// Maximum mana at one level: the stat factor (total stat x 0.2 + 2, rounded once to single
// precision), times the level (less 8 for a hybrid class), plus the items, truncated. A
// result beyond the 32-bit range shows as the nearest limit.
int ManaAt(int totalStat, int manaItems, bool hybrid, int level);

// One column of the mana table: its level and the mana there, either empty.
struct ManaColumn {
    std::string level;
    std::string mana;
};

// The five columns level - 2 ... level + 2 for a level of 1 to 50. Columns outside 1-50 are
// empty; a hybrid class shows no mana for a level below 9.
std::array<ManaColumn, 5> ManaTable(int level, bool hybrid, int totalStat, int manaItems);

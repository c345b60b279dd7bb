#include "rules/Mana.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "numbers/NumberText.h"

int ManaAt(int totalStat, int manaItems, bool hybrid, int level) {
    // The factor goes through single precision once, and only the factor does: with a
    // total stat of 61 it is 14.1999998..., so level 5 gives 70, not 71.
    constexpr float kStatFactor = 0.2f;
    const float factor =
        static_cast<float>(static_cast<double>(totalStat) * static_cast<double>(kStatFactor) + 2.0);
    const std::int64_t x = hybrid ? std::int64_t{level} - 8 : std::int64_t{level};
    const double mana =
        static_cast<double>(x) * static_cast<double>(factor) + static_cast<double>(manaItems);
    const double truncated = std::trunc(mana);
    if (truncated >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (truncated <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(truncated);
}

std::array<ManaColumn, 5> ManaTable(int level, bool hybrid, int totalStat, int manaItems) {
    std::array<ManaColumn, 5> columns;
    for (int column = 0; column < 5; ++column) {
        const int columnLevel = level - 2 + column;
        if (columnLevel < 1 || columnLevel > 50) {
            continue;
        }
        columns[column].level = FormatInt(columnLevel);
        // A hybrid class has no mana below level 9; its level numbers still show.
        if (!hybrid || columnLevel >= 9) {
            columns[column].mana = FormatInt(ManaAt(totalStat, manaItems, hybrid, columnLevel));
        }
    }
    return columns;
}

// Dialog units to pixels: the rounding every control's position depends on.

#include <gtest/gtest.h>

#include "ui/qt/DialogUnits.h"

namespace {

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    const Case cases[] = {
        {145, 6, 4, 218},    // 217.5
        {155, 12, 8, 233},   // 232.5
        {155, 13, 8, 252},   // 251.875
        {9, 6, 4, 14},       // 13.5
        {7, 1, 3, 2},        // 2.33
        {-145, 6, 4, -218},  // -217.5
        {145, 6, -4, -218},
        {2'000'000'000, 3, 4, 1'500'000'000},  // the product needs 64 bits, the result not
        {2'000'000'000, 6, 4, -1},             // a result beyond int: the old error value
        {5, 1, 0, -1},                         // no divisor: the same
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

}  // namespace

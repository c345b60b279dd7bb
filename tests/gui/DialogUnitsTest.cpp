// Dialog units to pixels: the rounding every control's position depends on.

#include <gtest/gtest.h>

#include <string_view>

#include "views/qt/DialogUnits.h"

using namespace qt;

namespace {

// Runs a table of products and divisors through MulDiv, covering halves of either sign, a product
// wider than int, and the two cases answered with -1.
TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    struct Row {
        std::string_view name;
        int number, numerator, denominator, expected;
    };
    // -145 * 6 / 4 is -217.5: adding a half and rounding down would give -217, not -218.
    // 2'000'000'000 * 6 / 4 is 3'000'000'000, past a 32-bit int, hence -1.
    const Row rows[] = {
        {"a half rounds up", 145, 6, 4, 218},               // 217.5
        {"a half of a height rounds up", 155, 12, 8, 233},  // 232.5
        {"more than a half rounds up", 155, 13, 8, 252},    // 251.875
        {"a small half", 9, 6, 4, 14},                      // 13.5
        {"less than a half rounds down", 7, 1, 3, 2},       // 2.33
        {"a negative half rounds away from zero", -145, 6, 4, -218},
        {"a negative divisor", 145, 6, -4, -218},
        {"the product needs 64 bits, the result not", 2'000'000'000, 3, 4, 1'500'000'000},
        {"a result beyond int gives -1", 2'000'000'000, 6, 4, -1},
        {"no divisor gives -1", 5, 1, 0, -1},
    };
    for (const Row& row : rows) {
        // Names the row in a failure; EXPECT_EQ then lets the later rows still run.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MulDiv(row.number, row.numerator, row.denominator), row.expected);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/NumberText.h"

namespace {

// The int edit's parse looks at this many characters at most.
constexpr std::size_t kLookedAt = 31;
const std::optional<int> kFails = std::nullopt;

TEST(ParseDialogIntTest, ReadsAsTheFormDoes) {
    const struct {
        const char* name;
        std::string text;
        std::optional<int> expected;
    } cases[] = {
        {"a number", "12", 12},
        {"spaces around", " 12 ", 12},
        {"tabs around", "\t12\t", 12},
        {"a letter after", "12a", kFails},
        {"a letter before", "a12", kFails},
        {"empty", "", kFails},
        {"only spaces", "   ", kFails},
        {"only a minus", "-", kFails},
        {"only a plus", "+", kFails},
        {"minus zero", "-0", kFails},
        {"plus zero", "+0", kFails},
        {"zero", "0", 0},
        {"zeros", "000", 0},
        {"zero in spaces", " 0 ", 0},
        {"hexadecimal", "0x1A", kFails},
        {"negative", "-5", -5},
        {"plus sign", "+7", 7},
        {"two numbers", "1 2", kFails},
        {"a fraction", "12.5", kFails},
        // Past the 32-bit range the nearest limit is taken.
        {"the largest int", "2147483647", INT_MAX},
        {"one past the largest", "2147483648", INT_MAX},
        {"far past the largest", "99999999999999999999", INT_MAX},
        {"the smallest int", "-2147483648", INT_MIN},
        {"one below the smallest", "-2147483649", INT_MIN},
        {"far below the smallest", "-99999999999999999999", INT_MIN},
        // Only the first 31 characters are looked at.
        {"a letter just past the cut", "12" + std::string(kLookedAt - 2, ' ') + "x", 12},
        {"a letter at the last character", "12" + std::string(kLookedAt - 3, ' ') + "x", kFails},
        {"the digit just past the cut", std::string(kLookedAt, ' ') + "5", kFails},
        {"a number cut short", std::string(kLookedAt - 1, ' ') + "56", 5},
        {"the digit at the last character", std::string(kLookedAt - 1, ' ') + "5", 5},
        {"a cut in a long number", std::string(40, '9'), INT_MAX},
        // A cut never splits a character: 31 characters of "é" are 62 bytes.
        {"a two-byte character at the cut", std::string(kLookedAt - 1, ' ') + "\xC3\xA9" + "9",
         kFails},
        {"a four-byte character", "\xF0\x9F\x97\xA1", kFails},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseDialogInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToIntTest, ReadsLeadingNumberLikeTheStandardConversion) {
    const struct {
        const char* name;
        const char* text;
        int expected;
        bool number;  // StartsWithInt: digits were found
    } cases[] = {
        {"a number", "25", 25, true},
        {"zero", "0", 0, true},
        {"spaces before, text after", "  25abc", 25, true},
        {"negative", "-3", -3, true},
        {"plus sign and text after", "+4x", 4, true},
        {"no digits", "abc", 0, false},
        {"empty", "", 0, false},
        {"a sign alone", "-", 0, false},
        {"a space after the sign", "- 3", 0, false},
        {"past the largest int", "99999999999", INT_MAX, true},
        {"below the smallest int", "-99999999999", INT_MIN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToInt(c.text), c.expected);
        EXPECT_EQ(StartsWithInt(c.text), c.number);
    }
}

TEST(FormatIntTest, WritesDecimal) {
    const struct {
        const char* name;
        std::int64_t value;
        const char* text;
    } cases[] = {
        {"zero", 0, "0"},
        {"negative", -12, "-12"},
        {"the smallest int", INT_MIN, "-2147483648"},
        {"a total past 32 bits", 2199023255552, "2199023255552"},
        {"the largest 64-bit", INT64_MAX, "9223372036854775807"},
        {"the smallest 64-bit", INT64_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatInt(c.value), c.text);
    }
}

TEST(GroupedIntTest, GroupsDigitsInThreesFromTheRight) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {12345, "12,345"},
        {1000000, "1,000,000"},
        {250001, "250,001"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GroupedInt(c.value), c.text);
    }
}

TEST(DecimalsToShowTest, TakesTheFewestDecimalsThatShowTheFirstSignificantDigit) {
    const struct {
        double value;
        int usual;
        int decimals;
        const char* shown;
    } cases[] = {
        {1.234, 2, 2, "1.23"},         {0.01, 2, 2, "0.01"},
        {0.005, 2, 2, "0.01"},      // rounds up to a digit with the usual decimals
        {0.0034, 2, 3, "0.003"},    // the first significant digit, one place further
        {0.00049, 2, 4, "0.0005"},  // rounding shows it a place before its own
        {0.0000012, 2, 6, "0.000001"}, {0.04, 1, 2, "0.04"},
        {-0.0034, 2, 3, "-0.003"},     {0.0, 2, 2, "0.00"},
        {1e-30, 2, 9, "0.000000000"},  // capped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const int decimals = DecimalsToShow(c.value, c.usual, 9);
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_EQ(FormatFixed(c.value, decimals), c.shown);
    }
}

TEST(FormatFixedTest, RoundsExactTiesAwayFromZeroAndEverythingElseAsPrintf) {
    const struct {
        const char* name;
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {"a tie that glibc rounds to even", 0.15625, 4, "0.1563"},
        {"a tie that glibc rounds up", 0.21875, 4, "0.2188"},
        {"a negative tie", -0.15625, 4, "-0.1563"},
        {"padded with zeros", -0.5, 4, "-0.5000"},
        {"a third", 1.0 / 3.0, 4, "0.3333"},
        {"a half, no decimals", 0.5, 0, "1"},
        {"two and a half, no decimals", 2.5, 0, "3"},
        {"minus two and a half, no decimals", -2.5, 0, "-3"},
        {"a quarter, one decimal", 0.25, 1, "0.3"},
        {"0.35 is 0.34999... in binary: not a tie", 0.35, 1, "0.3"},
        // Not exactly representable, so no tie: both lie a little above the half.
        {"rounds up to the next ten", 9.99995, 4, "10.0000"},
        {"a small negative rounds away", -0.00005, 4, "-0.0001"},
        {"a tie below ten", 9.96875, 4, "9.9688"},
        {"a tie up to a hundred", 99.5, 0, "100"},
        {"no rounding", 5.3, 1, "5.3"},
        {"a whole number", 120.0, 1, "120.0"},
        {"negative zero keeps its sign", -0.0, 1, "-0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
    }
}

// Worked out apart from this code with exact fractions.
TEST(FormatRatioTest, RoundsTheExactQuotientOnceWithTiesAwayFromZero) {
    constexpr std::int64_t kMax = INT64_MAX;
    constexpr std::int64_t kMin = INT64_MIN;
    const struct {
        const char* name;
        std::int64_t numerator, denominator;
        int decimals;
        const char* text;
    } cases[] = {
        {"zero", 0, 1, 2, "0.00"},
        {"a third", 1, 3, 4, "0.3333"},
        {"minus two thirds", -2, 3, 4, "-0.6667"},
        {"1.205, whose double lies below the tie", 7230, 6000, 2, "1.21"},
        {"1.15, whose double lies below the tie", 23, 20, 1, "1.2"},
        {"a negative tie", -23, 20, 1, "-1.2"},
        {"an eighth", 1, 8, 2, "0.13"},
        {"minus an eighth", -1, 8, 2, "-0.13"},
        {"a tie, no decimals", 5, 2, 0, "3"},
        {"a negative tie, no decimals", -5, 2, 0, "-3"},
        {"just below a tie", 1204999, 1000000, 2, "1.20"},
        {"just above a tie", 1205001, 1000000, 2, "1.21"},
        {"a tie carried to the next ten", 99995, 10000, 3, "10.000"},
        {"a negative tie carried", -99995, 10000, 3, "-10.000"},
        {"carried with no decimals", 19, 2, 0, "10"},
        {"a negative rounding to zero keeps its sign", -1, 1000, 2, "-0.00"},
        {"many decimals", 1, 7, 30, "0.142857142857142857142857142857"},
        {"the largest numerator", kMax, 1, 2, "9223372036854775807.00"},
        {"the smallest numerator", kMin, 1, 2, "-9223372036854775808.00"},
        {"the largest over ten", kMax, 10, 1, "922337203685477580.7"},
        {"the smallest over ten", kMin, 10, 1, "-922337203685477580.8"},
        {"the largest halved: a tie", kMax, 2, 0, "4611686018427387904"},
        {"the smallest halved", kMin, 2, 0, "-4611686018427387904"},
        {"the smallest over three", kMin, 3, 0, "-3074457345618258603"},
        {"the largest over itself", kMax, kMax, 3, "1.000"},
        {"the smallest over the largest", kMin, kMax, 3, "-1.000"},
        // Remainders near 2^63, ten times past 64 bits.
        {"just below one, far out", kMax - 1, kMax, 20, "0.99999999999999999989"},
        {"just past minus one, far out", kMin, kMax, 20, "-1.00000000000000000011"},
        {"one over the largest", 1, kMax, 20, "0.00000000000000000011"},
        {"near the limits, far out", kMin + 1, kMax - 2, 25, "-1.0000000000000000002168404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatRatio(c.numerator, c.denominator, c.decimals), c.text);
    }
}

// Sums of a million totals of 2^48 pass 64 bits: their quotients are as exact.
TEST(FormatRatioTest, TakesNumeratorsPast64Bits) {
    constexpr __int128 kLargest = (static_cast<__int128>(INT64_MAX) << 64) | UINT64_MAX;
    constexpr __int128 kSmallest = -kLargest - 1;
    const __int128 millionFights = static_cast<__int128>(1'000'000) << 48;
    EXPECT_EQ(FormatRatio(millionFights, 1'000'000, 1), "281474976710656.0");
    EXPECT_EQ(FormatRatio(millionFights + 3, 6'000'000, 2), "46912496118442.67");
    EXPECT_EQ(FormatRatio(kLargest, 1, 0), "170141183460469231731687303715884105727");
    EXPECT_EQ(FormatRatio(kSmallest, 1, 0), "-170141183460469231731687303715884105728");
    EXPECT_EQ(FormatRatio(kLargest, 1000, 1), "170141183460469231731687303715884105.7");
    EXPECT_EQ(FormatRatio(kSmallest, 1000, 0), "-170141183460469231731687303715884106");
}

// Over a power of two the quotient is an exact double, and FormatFixed shows it exactly:
// the two agree, ties and signs included.
TEST(FormatRatioTest, AgreesWithFormatFixedWhereTheDoubleIsExact) {
    constexpr std::int64_t kBig = (std::int64_t{1} << 53) - 1;  // every int below is a double
    for (const std::int64_t denominator : {1, 2, 8, 64, 1024, 1 << 20}) {
        for (const std::int64_t numerator :
             {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{5}, std::int64_t{-5},
              std::int64_t{123}, std::int64_t{-123}, std::int64_t{999}, std::int64_t{-1023},
              std::int64_t{65535}, kBig, -kBig}) {
            for (int decimals = 0; decimals <= 8; ++decimals) {
                SCOPED_TRACE(std::to_string(numerator) + " / " + std::to_string(denominator) +
                             ", " + std::to_string(decimals) + " decimals");
                EXPECT_EQ(
                    FormatRatio(numerator, denominator, decimals),
                    FormatFixed(static_cast<double>(numerator) / static_cast<double>(denominator),
                                decimals));
            }
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>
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
    } cases[] = {
        {"a number", "25", 25},
        {"spaces before, text after", "  25abc", 25},
        {"negative", "-3", -3},
        {"plus sign and text after", "+4x", 4},
        {"no digits", "abc", 0},
        {"empty", "", 0},
        {"a space after the sign", "- 3", 0},
        {"past the largest int", "99999999999", INT_MAX},
        {"below the smallest int", "-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToInt(c.text), c.expected);
    }
}

TEST(FormatIntTest, WritesDecimal) {
    const struct {
        const char* name;
        int value;
        const char* text;
    } cases[] = {
        {"zero", 0, "0"},
        {"negative", -12, "-12"},
        {"the smallest int", INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatInt(c.value), c.text);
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

}  // namespace

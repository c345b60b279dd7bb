#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "numbers/NumberText.h"

namespace {

struct ParseCase {
    std::string text;
    std::optional<int> expected;
};

class ParseDialogIntTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDialogIntTest, ReadsAsTheFormDoes) {
    EXPECT_EQ(ParseDialogInt(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseDialogIntTest,
    ::testing::Values(
        ParseCase{"12", 12}, ParseCase{" 12 ", 12}, ParseCase{"\t12\t", 12},
        ParseCase{"12a", std::nullopt}, ParseCase{"a12", std::nullopt}, ParseCase{"", std::nullopt},
        ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt},
        ParseCase{"-0", std::nullopt}, ParseCase{"+0", std::nullopt}, ParseCase{"0", 0},
        ParseCase{"000", 0}, ParseCase{" 0 ", 0}, ParseCase{"0x1A", std::nullopt},
        ParseCase{"-5", -5}, ParseCase{"+7", 7}, ParseCase{"1 2", std::nullopt},
        ParseCase{"12.5", std::nullopt},
        // Past the 32-bit range the nearest limit is taken.
        ParseCase{"2147483647", INT_MAX}, ParseCase{"2147483648", INT_MAX},
        ParseCase{"99999999999999999999", INT_MAX}, ParseCase{"-2147483648", INT_MIN},
        ParseCase{"-2147483649", INT_MIN}, ParseCase{"-99999999999999999999", INT_MIN},
        // Only the first 31 characters are looked at.
        ParseCase{"12" + std::string(29, ' ') + "x", 12},
        ParseCase{"12" + std::string(28, ' ') + "x", std::nullopt},
        ParseCase{std::string(31, ' ') + "5", std::nullopt},
        ParseCase{std::string(30, ' ') + "56", 5}, ParseCase{std::string(30, ' ') + "5", 5},
        ParseCase{std::string(40, '9'), INT_MAX},
        // A cut never splits a character: 31 characters of "é" are 62 bytes.
        ParseCase{std::string(30, ' ') + "\xC3\xA9" + "9", std::nullopt},
        ParseCase{"\xF0\x9F\x97\xA1", std::nullopt}));

TEST(TextToIntTest, ReadsLeadingNumberLikeTheStandardConversion) {
    EXPECT_EQ(TextToInt("25"), 25);
    EXPECT_EQ(TextToInt("  25abc"), 25);
    EXPECT_EQ(TextToInt("-3"), -3);
    EXPECT_EQ(TextToInt("+4x"), 4);
    EXPECT_EQ(TextToInt("abc"), 0);
    EXPECT_EQ(TextToInt(""), 0);
    EXPECT_EQ(TextToInt("- 3"), 0);
    EXPECT_EQ(TextToInt("99999999999"), INT_MAX);
    EXPECT_EQ(TextToInt("-99999999999"), INT_MIN);
}

TEST(FormatIntTest, WritesDecimal) {
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-12), "-12");
    EXPECT_EQ(FormatInt(INT_MIN), "-2147483648");
}

}  // namespace

namespace {

TEST(FormatFixedTest, RoundsExactTiesAwayFromZeroAndEverythingElseAsPrintf) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.15625, 4, "0.1563"},
        {0.21875, 4, "0.2188"},
        {-0.15625, 4, "-0.1563"},
        {-0.5, 4, "-0.5000"},
        {1.0 / 3.0, 4, "0.3333"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.25, 1, "0.3"},
        {0.35, 1, "0.3"},  // 0.35 is 0.34999... in binary: not a tie
        // Not exactly representable, so no tie: both lie a little above the half.
        {9.99995, 4, "10.0000"},
        {-0.00005, 4, "-0.0001"},
        {9.96875, 4, "9.9688"},
        {99.5, 0, "100"},
        {5.3, 1, "5.3"},
        {120.0, 1, "120.0"},
        {-0.0, 1, "-0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

}  // namespace

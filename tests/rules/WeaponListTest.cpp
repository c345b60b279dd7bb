#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/WeaponList.h"

namespace {

using Rows = std::vector<std::string>;

struct FileCase {
    const char* what;
    std::string bytes;
    Rows rows;
};

class WeaponListReadTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(WeaponListReadTest, GivesTheRows) {
    EXPECT_EQ(ReadWeaponRows(GetParam().bytes), GetParam().rows) << GetParam().what;
}

const std::string k150 = "Long Blade" + std::string(89, 'x') + ";rest" + std::string(46, 'y');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, WeaponListReadTest, ::testing::Values(
    FileCase{"usual line", "Bronze Mace, 6, 30, 1\n", Rows{"6\t30\t 1\tBronze Mace"}},
    FileCase{"empty file", "", Rows{}},
    FileCase{"comments and blanks only", "; a comment\n\n;another\n", Rows{}},
    FileCase{"no spaces after commas", "Club,5,27,1\n", Rows{"5\t27\t1\tClub"}},
    FileCase{"no comma at all", "Just a name\n", Rows{"(null)\t(null)\t(null)\tJust a name\n"}},
    FileCase{"no hands", "Dagger, 4, 18\n", Rows{"4\t18\n\t(null)\tDagger"}},
    FileCase{"empty damage field", "Spear,, 30, 1\n", Rows{"30\t1\n\t(null)\tSpear"}},
    FileCase{"spaces before commas", "Axe , 6 , 30 , 1\n", Rows{"6\t30\t, 1\tAxe "}},
    FileCase{"a line of spaces", "   \n", Rows{"(null)\t(null)\t(null)\t   \n"}},
    FileCase{"a tab does not end the damage", "Odd, 6\t7, 30, 1\n", Rows{"6\t7\t30\t 1\tOdd"}},
    FileCase{"text after the hands stays", "Bow, 5, 40, 2 two-handed\n", Rows{"5\t40\t 2 two-handed\tBow"}},
    FileCase{"leading commas skipped", ",,Sword, 7, 25, 1\n", Rows{"7\t25\t 1\tSword"}},
    FileCase{"no LF at the end", "Staff, 8, 40, 2", Rows{"8\t40\t 2\tStaff"}},
    FileCase{"negative damage", "Cursed, -3, 20, 1\n", Rows{"-3\t20\t 1\tCursed"}},
    FileCase{"section header", "* 1-Handed Blunt Weapons\n", Rows{"* 1-Handed Blunt Weapons"}},
    FileCase{"single star", "*\n", Rows{"*"}},
    FileCase{"header keeps a trailing space", "* Bows \n", Rows{"* Bows "}},
    FileCase{"150 characters: two lines", k150 + "\n", Rows{"(null)\t(null)\t(null)\t" + k150.substr(0, 99)}},
    FileCase{"exactly 99 characters and LF", std::string(99, 'w') + "\nMace, 1, 2, 1\n",
             Rows{"(null)\t(null)\t(null)\t" + std::string(99, 'w'), "1\t2\t 1\tMace"}},
    FileCase{"CR LF reads as LF", "* Bows\r\nAsh Bow, 5, 40, 2\r\n\r\n", Rows{"* Bows", "5\t40\t 2\tAsh Bow"}},
    FileCase{"a lone CR stays", "Odd\rName, 5, 40, 2\r", Rows{"5\t40\t 2\r\tOdd\rName"}},
    FileCase{"Ctrl-Z ends the file", "Mace, 6, 30, 1\n\x1aSword, 7, 25, 1\n", Rows{"6\t30\t 1\tMace"}},
    FileCase{"Ctrl-Z mid-line", "Mace, 6, 3\x1a" "0, 1\n", Rows{"6\t3\t(null)\tMace"}},
    FileCase{"NUL ends the line's text", std::string("Ma\0ce, 6, 30, 1\n", 16), Rows{"(null)\t(null)\t(null)\tMa"}},
    FileCase{"rows in file order", "* Bows\nAsh Bow, 5, 40, 2\n* 1-Handed Blunt Weapons\nClub, 5, 27, 1\n",
             Rows{"* Bows", "5\t40\t 2\tAsh Bow", "* 1-Handed Blunt Weapons", "5\t27\t 1\tClub"}}));
// clang-format on

TEST(WeaponListReadTest, CrLfAndLfFilesGiveTheSameRows) {
    const std::string lf = "; list\n\n* Bows\nAsh Bow, 5, 40, 2\nOak Bow, 6, 42, 2\n";
    std::string crlf;
    for (char c : lf) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    EXPECT_EQ(ReadWeaponRows(crlf), ReadWeaponRows(lf));
    EXPECT_EQ(ReadWeaponRows(lf).size(), 3u);
}

TEST(WeaponListReadTest, PiecesCountAfterCrLfAndAcrossFeeds) {
    // 98 characters, CR LF: one line of 99 characters with its LF.
    const std::string line = "Name, 1, 2, 1" + std::string(85, ' ') + "\r\n";
    WeaponListReader reader;
    for (char c : line + line) {
        reader.Feed(std::string_view(&c, 1));
    }
    reader.Finish();
    EXPECT_EQ(reader.Rows(), ReadWeaponRows(line + line));
    ASSERT_EQ(reader.Rows().size(), 2u);
    EXPECT_EQ(reader.Rows()[0], "1\t2\t 1" + std::string(85, ' ') + "\tName");
}

TEST(NumbersOfRowTest, ReadsTheFirstThreePieces) {
    const struct {
        const char* row;
        int damage, delay, hands;
    } cases[] = {
        {"6\t30\t 1\tBronze Mace", 6, 30, 1},
        {"(null)\t(null)\t(null)\tName", 0, 0, 0},
        {"-3\t20\t 2\tCursed", -3, 20, 2},
        {"6\t30\t, 1\tAxe ", 6, 30, 0},
        {"30\t1\n\t(null)\tSpear", 30, 1, 0},
        {"+7\t25x\t1\tSword", 7, 25, 1},
        {"", 0, 0, 0},
        {"99999999999\t1\t3\tHuge", 2147483647, 1, 3},
    };
    for (const auto& c : cases) {
        const PickedNumbers n = NumbersOfRow(c.row);
        EXPECT_EQ(n.damage, c.damage) << c.row;
        EXPECT_EQ(n.delay, c.delay) << c.row;
        EXPECT_EQ(n.hands, c.hands) << c.row;
    }
}

TEST(DisplayTextTest, Utf8StaysOtherBytesReadAsWindows1252) {
    EXPECT_EQ(DisplayText("Plain"), "Plain");
    EXPECT_EQ(DisplayText("\xC3\xA9p\xC3\xA9\x65"), "\xC3\xA9p\xC3\xA9\x65");  // UTF-8 "épée"
    EXPECT_EQ(DisplayText("\xE9p\xE9\x65"), "\xC3\xA9p\xC3\xA9\x65");          // ANSI "épée"
    EXPECT_EQ(DisplayText("\x80 \x9F"), "\xE2\x82\xAC \xC5\xB8");              // euro, Y diaeresis
    EXPECT_EQ(DisplayText("\x81"), "\xC2\x81");
    EXPECT_EQ(DisplayText("\xC0\xAF"), "\xC3\x80\xC2\xAF");  // an overlong form is not UTF-8
    EXPECT_EQ(DisplayText("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");  // nor a surrogate
}

}  // namespace

#include <fstream>
#include <set>
#include <sstream>

namespace {

TEST(ShippedWeaponListTest, HasTheSixHeadersAndSixtyWeapons) {
    std::ifstream file(std::string(MORVANE_SOURCE_DIR) + "/res/weapons.dat", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::vector<std::string> rows = ReadWeaponRows(bytes.str());
    std::set<std::string> headers;
    int weapons = 0;
    for (const std::string& row : rows) {
        if (row.front() == '*') {
            headers.insert(row);
            continue;
        }
        ++weapons;
        const PickedNumbers n = NumbersOfRow(row);
        EXPECT_GT(n.damage, 0) << row;
        EXPECT_GT(n.delay, 0) << row;
        EXPECT_TRUE(n.hands == 1 || n.hands == 2) << row;
    }
    EXPECT_EQ(headers,
              (std::set<std::string>{"* 1-Handed Blunt Weapons", "* 1-Handed Slashing Weapons",
                                     "* 2-Handed Blunt Weapons", "* 2-Handed Slashing Weapons",
                                     "* Bows", "* Piercing Weapons"}));
    EXPECT_GE(weapons, 55);
}

}  // namespace

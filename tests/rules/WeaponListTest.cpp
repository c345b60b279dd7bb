/*
 * Checks how the bytes of a weapon list become rows and how those rows are read back. A weapon's
 * row holds damage, delay, hands and name, parted by tabs, while a header line starting with a
 * star is kept as it stands. ReadWeaponRows takes all bytes at once; WeaponListReader takes them
 * through repeated Feed calls, then Finish, and must give the same rows however the bytes were
 * split. NumbersOfRow and IsSectionRow work on the finished rows, and the last test sends the
 * shipped list down the same path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/WeaponList.h"

namespace {

using Rows = std::vector<std::string>;

// A line is read 99 characters at a time; the rest of a longer line reads as a line of its own.
constexpr std::size_t kPieceLength = 99;
// Start of a row whose line gave a name but no numbers; the name follows the last tab.
const std::string kNoNumbers = "(null)\t(null)\t(null)\t";
// 10 + 89 characters fill the first piece of 99 exactly, so the second piece (5 + 46 characters)
// begins with the semicolon and is dropped as a comment.
const std::string kLongLine = "Long Blade" + std::string(89, 'x') + ";rest" + std::string(46, 'y');

// The name runs to a comma, damage and delay each end at a space or comma, and hands is whatever
// is left before the LF. A run of separators counts as one, so an empty field pulls later ones
// forward: "Spear,, 30, 1" gives damage 30 and delay 1, the delay keeping the LF because no hands
// field was left to end there.
TEST(WeaponListReadTest, GivesTheRows) {
    const struct {
        const char* name;
        // A std::string rather than a char pointer, because one case holds a NUL in mid-line and
        // needs its explicit length of 16.
        std::string bytes;
        Rows rows;
    } cases[] = {
        // clang-format off
        {"usual line", "Bronze Mace, 6, 30, 1\n", {"6\t30\t 1\tBronze Mace"}},
        {"empty file", "", {}},
        {"comments and blanks only", "; a comment\n\n;another\n", {}},
        {"no spaces after commas", "Club,5,27,1\n", {"5\t27\t1\tClub"}},
        {"no comma at all", "Just a name\n", {kNoNumbers + "Just a name\n"}},
        {"no hands", "Dagger, 4, 18\n", {"4\t18\n\t(null)\tDagger"}},
        {"empty damage field", "Spear,, 30, 1\n", {"30\t1\n\t(null)\tSpear"}},
        {"spaces before commas", "Axe , 6 , 30 , 1\n", {"6\t30\t, 1\tAxe "}},
        {"a line of spaces", "   \n", {kNoNumbers + "   \n"}},
        {"a tab does not end the damage", "Odd, 6\t7, 30, 1\n", {"6\t7\t30\t 1\tOdd"}},
        {"text after the hands stays", "Bow, 5, 40, 2 two-handed\n", {"5\t40\t 2 two-handed\tBow"}},
        {"leading commas skipped", ",,Sword, 7, 25, 1\n", {"7\t25\t 1\tSword"}},
        {"no LF at the end", "Staff, 8, 40, 2", {"8\t40\t 2\tStaff"}},
        {"negative damage", "Cursed, -3, 20, 1\n", {"-3\t20\t 1\tCursed"}},
        {"section header", "* 1-Handed Blunt Weapons\n", {"* 1-Handed Blunt Weapons"}},
        {"single star", "*\n", {"*"}},
        {"header keeps a trailing space", "* Bows \n", {"* Bows "}},
        {"150 characters: two pieces, the second a comment", kLongLine + "\n",
         {kNoNumbers + kLongLine.substr(0, kPieceLength)}},
        {"exactly 99 characters and LF", std::string(kPieceLength, 'w') + "\nMace, 1, 2, 1\n",
         {kNoNumbers + std::string(kPieceLength, 'w'), "1\t2\t 1\tMace"}},
        {"CR LF reads as LF", "* Bows\r\nAsh Bow, 5, 40, 2\r\n\r\n", {"* Bows", "5\t40\t 2\tAsh Bow"}},
        {"a lone CR stays", "Odd\rName, 5, 40, 2\r", {"5\t40\t 2\r\tOdd\rName"}},
        {"Ctrl-Z ends the file", "Mace, 6, 30, 1\n\x1aSword, 7, 25, 1\n", {"6\t30\t 1\tMace"}},
        {"Ctrl-Z mid-line", "Mace, 6, 3\x1a" "0, 1\n", {"6\t3\t(null)\tMace"}},
        {"NUL ends the line's text", std::string("Ma\0ce, 6, 30, 1\n", 16), {kNoNumbers + "Ma"}},
        {"rows in file order", "* Bows\nAsh Bow, 5, 40, 2\n* 1-Handed Blunt Weapons\nClub, 5, 27, 1\n",
         {"* Bows", "5\t40\t 2\tAsh Bow", "* 1-Handed Blunt Weapons", "5\t27\t 1\tClub"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadWeaponRows(c.bytes), c.rows);
    }
}

TEST(WeaponListReadTest, CrLfAndLfFilesGiveTheSameRows) {
    const std::string lf = "; list\n\n* Bows\nAsh Bow, 5, 40, 2\nOak Bow, 6, 42, 2\n";
    std::string crlf;
    for (char c : lf) {
        // Only the LF gets a CR before it, so the two texts differ in nothing but their line ends.
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    EXPECT_EQ(ReadWeaponRows(crlf), ReadWeaponRows(lf));
    // Keeps the comparison above from passing on two empty results: the comment and the blank line
    // give no row, the header and two bows give three.
    EXPECT_EQ(ReadWeaponRows(lf).size(), 3u);
}

TEST(WeaponListReadTest, PiecesCountAfterCrLfAndAcrossFeeds) {
    // 98 characters, CR LF: one line of 99 characters with its LF.
    const std::string line = "Name, 1, 2, 1" + std::string(85, ' ') + "\r\n";
    // Feeding single bytes parts each CR from its LF, so the reader has to remember the CR until
    // the next call. The CR must not count towards the piece length: 13 + 85 characters and the LF
    // make exactly 99.
    WeaponListReader reader;
    for (char c : line + line) {
        reader.Feed(std::string_view(&c, 1));
    }
    reader.Finish();
    EXPECT_EQ(reader.Rows(), ReadWeaponRows(line + line));
    ASSERT_EQ(reader.Rows().size(), 2u);
    // The 85 spaces stay in the hands field, since only the LF ends it.
    EXPECT_EQ(reader.Rows()[0], "1\t2\t 1" + std::string(85, ' ') + "\tName");
}

// A file is read in blocks, which may end inside a byte-order mark, between the two bytes of a
// UTF-16 unit or between the units of a surrogate pair: fed a byte at a time, every encoding
// gives the rows it gives at once.
TEST(WeaponListReadTest, MarksUnitsAndPairsSplitAcrossFeeds) {
    using namespace std::string_view_literals;
    // The sv suffix takes each length from the literal, so the NUL bytes do not cut it short. The
    // literals are broken before digits because "\0" followed by "1" would be read as the single
    // octal escape "\01".
    const std::string_view files[] = {
        "\xEF\xBB\xBF* Bows\r\nAsh Bow, 5, 40, 2\r\n"sv,
        // "* Bows", CR LF, U+1F5E1 and "x, 1, 2, 1" in UTF-16 little-endian, then an odd byte.
        "\xFF\xFE*\0 \0B\0o\0w\0s\0\r\0\n\0\x3D\xD8\xE1\xDDx\0,\0 \0"
        "1\0,\0 \0"
        "2\0,\0 \0"
        "1\0\x41"sv,
        // The same in big-endian, ending in a high surrogate.
        "\xFE\xFF\0*\0 \0B\0o\0w\0s\0\r\0\n\xD8\x3D\xDD\xE1\0x\0,\0 \0"
        "1\0,\0 \0"
        "2\0,\0 \0"
        "1\xD8\x3D"sv,
    };
    // The last two files give equal rows although they end differently: the odd byte and the high
    // surrogate without its partner each become one U+FFFD (EF BF BD) after the hands.
    const Rows rowsOfEach[] = {
        {"* Bows", "5\t40\t 2\tAsh Bow"},
        {"* Bows", "1\t2\t 1\xEF\xBF\xBD\t\xF0\x9F\x97\xA1x"},
        {"* Bows", "1\t2\t 1\xEF\xBF\xBD\t\xF0\x9F\x97\xA1x"},
    };
    for (std::size_t f = 0; f < std::size(files); ++f) {
        SCOPED_TRACE(f);
        const std::string_view bytes = files[f];
        EXPECT_EQ(ReadWeaponRows(bytes), rowsOfEach[f]);
        WeaponListReader reader;
        for (const char c : bytes) {
            reader.Feed(std::string_view(&c, 1));
        }
        // Neither UTF-16 file ends in an LF, and both stop inside a unit or a pair. Only Finish
        // tells the reader that nothing more will come, so the last row is complete only after it.
        reader.Finish();
        EXPECT_EQ(reader.Rows(), rowsOfEach[f]);
    }
}

TEST(NumbersOfRowTest, ReadsTheFirstThreePieces) {
    const struct {
        const char* name;
        const char* row;
        // A field without a leading number reads as 0, and one past the int range stops at the
        // limit.
        int damage, delay, hands;
        bool read;  // the damage and the delay were numbers
    } cases[] = {
        {"weapon row", "6\t30\t 1\tBronze Mace", 6, 30, 1, true},
        {"missing fields", "(null)\t(null)\t(null)\tName", 0, 0, 0, false},
        {"negative damage", "-3\t20\t 2\tCursed", -3, 20, 2, true},
        {"hands not a number", "6\t30\t, 1\tAxe ", 6, 30, 0, true},
        {"no hands: an LF after the delay", "30\t1\n\t(null)\tSpear", 30, 1, 0, true},
        {"a sign and trailing text", "+7\t25x\t1\tSword", 7, 25, 1, true},
        {"zeros are numbers", "0\t0\t1\tNothing", 0, 0, 1, true},
        {"no delay", "6\tslow\t1\tAxe", 6, 0, 1, false},
        {"a sign alone", "-\t20\t1\tAxe", 0, 20, 1, false},
        {"one piece", "6", 6, 0, 0, false},
        {"empty row", "", 0, 0, 0, false},
        {"past 32 bits the limit", "99999999999\t1\t3\tHuge", INT_MAX, 1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PickedNumbers n = NumbersOfRow(c.row);
        EXPECT_EQ(n.damage, c.damage);
        EXPECT_EQ(n.delay, c.delay);
        EXPECT_EQ(n.hands, c.hands);
        // The flag tells a real 0 from a missing number: "0\t0\t1" sets it and "(null)" does not.
        // Hands has no say in it, so ", 1" gives 0 hands with the flag still set.
        EXPECT_EQ(n.damageAndDelayRead, c.read);
    }
}

TEST(DisplayTextTest, Utf8StaysOtherBytesReadAsWindows1252) {
    const struct {
        const char* name;
        // The final "e" is written \x65 because a plain e after \xA9 or \xE9 would be taken as
        // another hex digit.
        const char* bytes;
        const char* shown;
    } cases[] = {
        {"ASCII", "Plain", "Plain"},
        {"épée in UTF-8", "\xC3\xA9p\xC3\xA9\x65", "\xC3\xA9p\xC3\xA9\x65"},
        {"épée in Windows-1252", "\xE9p\xE9\x65", "\xC3\xA9p\xC3\xA9\x65"},
        {"euro and Y diaeresis", "\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},
        {"a byte Windows-1252 leaves undefined", "\x81", "\xC2\x81"},
        {"an overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"nor is a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bytes that only look like UTF-8 are converted one by one: ED A0 80, an encoded
        // surrogate, becomes three characters, the last being the euro sign for 80.
        EXPECT_EQ(DisplayText(c.bytes), c.shown);
    }
}

// The row each line reads as is a section row exactly when the reader took the line for a
// header.
TEST(IsSectionRowTest, OnlyHeadersNameNoWeapon) {
    const struct {
        const char* name;
        std::string line;
        bool section;
    } cases[] = {
        {"a header", "* Bows\n", true},
        {"a header cut to a bare star", "*\n", true},
        {"a name starting with a star is a header too", "*Star, 5, 30, 1\n", true},
        {"a weapon", "Bow, 5, 30, 2\n", false},
        {"a space before the star makes a weapon", " * Bows\n", false},
        {"a line of no fields is a weapon of none", ",\n", false},
        {"a NUL first is a weapon of none", std::string("\0* Bows\n", 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row comes from the reader instead of being written by hand, so this fails if the
        // reader and IsSectionRow stop agreeing on what a header is.
        const Rows rows = ReadWeaponRows(c.line);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(IsSectionRow(rows[0]), c.section) << rows[0];
    }
    EXPECT_TRUE(IsSectionRow("")) << "an empty row names no weapon";
}

TEST(ShippedWeaponListTest, HasTheSixHeadersAndSixtyWeapons) {
    constexpr int kShippedWeapons = 60;
    // Opened as binary so that the reader, not the stream, deals with any CR LF or Ctrl-Z.
    std::ifstream file(std::string(MORVANE_SOURCE_DIR) + "/res/weapons.dat", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::vector<std::string> rows = ReadWeaponRows(bytes.str());
    // A set ignores order and repeats, so the check below covers which headers occur, not where or
    // how often.
    std::set<std::string> headers;
    int weapons = 0;
    for (const std::string& row : rows) {
        if (row.front() == '*') {
            headers.insert(row);
            continue;
        }
        ++weapons;
        const PickedNumbers n = NumbersOfRow(row);
        // A missing number would read as 0 and fail here, as would a zero that leaves the weapon
        // without a ratio in the compare.
        EXPECT_GT(n.damage, 0) << row;
        EXPECT_GT(n.delay, 0) << row;
        EXPECT_TRUE(n.hands == 1 || n.hands == 2) << row;
    }
    EXPECT_EQ(headers,
              (std::set<std::string>{"* 1-Handed Blunt Weapons", "* 1-Handed Slashing Weapons",
                                     "* 2-Handed Blunt Weapons", "* 2-Handed Slashing Weapons",
                                     "* Bows", "* Piercing Weapons"}));
    EXPECT_EQ(weapons, kShippedWeapons);
}

}  // namespace

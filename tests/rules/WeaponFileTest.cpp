// Where weapons.dat is found (the current folder, then the program's folder, then the data
// folder), what is reported when something of that name is not a readable file, and the rows
// read from it.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "rules/WeaponFile.h"
#include "rules/WeaponList.h"
#include "support/TempFolder.h"
#include "support/UnreadableWeaponFiles.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include "support/PipeRescue.h"
#endif

namespace fs = std::filesystem;
using State = WeaponFile::State;

namespace {

// A folder laid out as a user's machine: home (the current folder), bin (the program's
// folder) and share (the data folder).
class WeaponFileLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(home);
        fs::create_directories(program);
        fs::create_directories(data);
        fs::current_path(home);
    }
    std::vector<fs::path> Candidates() const { return WeaponFileCandidates(program, data); }

    TempFolder folder;
    const fs::path home = folder.Path() / "home";
    const fs::path program = folder.Path() / "bin";
    const fs::path data = folder.Path() / "share";
};

TEST_F(WeaponFileLookupTest, CurrentFolderThenProgramFolderThenDataFolder) {
    ASSERT_EQ(Candidates().size(), 3u);
    const WeaponFile nowhere = ReadWeaponFile(Candidates());
    EXPECT_EQ(nowhere.state, State::Absent);
    EXPECT_TRUE(nowhere.path.empty());

    folder.Write("share/weapons.dat", "* Bows\n");
    WeaponFile found = ReadWeaponFile(Candidates());
    EXPECT_EQ(found.state, State::Read);
    EXPECT_EQ(found.path, data / "weapons.dat");
    EXPECT_EQ(found.rows, std::vector<std::string>{"* Bows"});

    folder.Write("bin/weapons.dat", "* Piercing Weapons\n");
    found = ReadWeaponFile(Candidates());
    EXPECT_EQ(found.path, program / "weapons.dat");
    EXPECT_EQ(found.rows, std::vector<std::string>{"* Piercing Weapons"});

    folder.Write("home/weapons.dat", "Bronze Mace, 6, 30, 1\n");
    found = ReadWeaponFile(Candidates());
    EXPECT_EQ(found.path, fs::path("weapons.dat"));
    EXPECT_EQ(found.rows, std::vector<std::string>{"6\t30\t 1\tBronze Mace"});

    // An empty list is still the user's list.
    folder.Write("home/weapons.dat", "");
    found = ReadWeaponFile(Candidates());
    EXPECT_EQ(found.state, State::Read);
    EXPECT_EQ(found.path, fs::path("weapons.dat"));
    EXPECT_TRUE(found.rows.empty());
}

// Something named weapons.dat in the current folder that is not a readable file is reported,
// and the list beside the program is not shown in its place.
TEST_F(WeaponFileLookupTest, SomethingOfThatNameThatIsNoFileIsReportedNotSkipped) {
    folder.Write("bin/weapons.dat", "* Bows\n");
    for (const UnreadableWeaponFile& row : kUnreadableWeaponFiles) {
        SCOPED_TRACE(row.name);
        row.make();
#ifndef _WIN32
        PipeRescue rescue("weapons.dat");
#endif
        const WeaponFile file = ReadWeaponFile(Candidates());
#ifndef _WIN32
        EXPECT_TRUE(rescue.Finish()) << "reading waited for a writer";
#endif
        EXPECT_EQ(file.state, State::Unreadable);
        EXPECT_EQ(file.path, fs::path("weapons.dat"));
        EXPECT_EQ(file.problem, row.problem);
        EXPECT_TRUE(file.rows.empty());
        RemoveUnreadableWeaponFile();
    }
    EXPECT_EQ(ReadWeaponFile(Candidates()).path, program / "weapons.dat");
}

// The same holds further down the list: a broken list beside the program is reported rather
// than passed over for the installed one.
TEST_F(WeaponFileLookupTest, AnUnreadableLaterCandidateIsReportedToo) {
    folder.Write("share/weapons.dat", "* Bows\n");
#ifdef _WIN32
    fs::create_directory(program / "weapons.dat");
    const std::string problem = "is a folder, not a file";
#else
    ASSERT_EQ(::mkfifo((program / "weapons.dat").c_str(), 0644), 0);
    PipeRescue rescue(program / "weapons.dat");
    const std::string problem = "is a named pipe, not a file";
#endif
    WeaponFile file = ReadWeaponFile(Candidates());
#ifndef _WIN32
    EXPECT_TRUE(rescue.Finish()) << "reading waited for a writer";
#endif
    EXPECT_EQ(file.state, State::Unreadable);
    EXPECT_EQ(file.path, program / "weapons.dat");
    EXPECT_EQ(file.problem, problem);
    fs::remove(program / "weapons.dat");
    fs::remove(program);

#ifndef _WIN32
    // A program folder that cannot even be looked into: whether a list is there is unknown,
    // so it is not passed over either.
    fs::create_directory_symlink("bin", program);
    file = ReadWeaponFile(Candidates());
    EXPECT_EQ(file.state, State::Unreadable);
    EXPECT_EQ(file.path, program / "weapons.dat");
    EXPECT_EQ(file.problem,
              "could not be read: " +
                  std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
    fs::remove(program);
#endif

    // A program folder that is a file has nothing inside it.
    folder.Write("bin", "not a folder");
    EXPECT_EQ(ReadWeaponFile(Candidates()).path, data / "weapons.dat");
}

#ifdef _WIN32
// A list another program holds open without sharing it (a spreadsheet editing it, say) cannot
// be opened: that is reported, and the list beside the program is not shown in its place.
TEST_F(WeaponFileLookupTest, AListHeldOpenByAnotherProgramIsReported) {
    folder.Write("bin/weapons.dat", "* Bows\n");
    folder.Write("home/weapons.dat", "* Piercing Weapons\n");
    constexpr DWORD kShareNothing = 0;
    const HANDLE held = ::CreateFileW(L"weapons.dat", GENERIC_READ, kShareNothing, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const WeaponFile file = ReadWeaponFile(Candidates());
    ::CloseHandle(held);
    EXPECT_EQ(file.state, State::Unreadable);
    EXPECT_EQ(file.path, fs::path("weapons.dat"));
    EXPECT_EQ(file.problem,
              "could not be read: " + std::make_error_code(std::errc::permission_denied).message());
    EXPECT_TRUE(file.rows.empty());
}
#endif

// A platform that knows no program or data folder looks in the current folder alone.
TEST(WeaponFileCandidatesTest, WithoutFoldersOnlyTheCurrentFolder) {
    EXPECT_EQ(WeaponFileCandidates({}, {}), std::vector<fs::path>{"weapons.dat"});
}

// A file longer than one read block, with a CR LF split between blocks and a Ctrl-Z before
// its end, gives the same rows as its bytes read at once; and a link to a file reads that
// file (where links are made without a privilege).
TEST(WeaponFileReadTest, ReadsTheWholeFileOnce) {
    TempFolder folder;
    std::string bytes = "; a long list\r\n";
    for (int i = 0; bytes.size() < 200 * 1024; ++i) {
        bytes += "Blade " + std::to_string(i) + ", " + std::to_string(i % 30) + ", 20, 1\r\n";
    }
    bytes.insert(64 * 1024 - 1, "\r");  // a CR as the last byte of the first block
    bytes.insert(64 * 1024, "\n");
    bytes += "* Bows\n\x1a* After the end\n";
#ifdef _WIN32
    folder.Write("weapons.dat", bytes);
#else
    folder.Write("list.dat", bytes);
    fs::create_symlink("list.dat", "weapons.dat");
#endif

    const WeaponFile file = ReadWeaponFileAt("weapons.dat");
    ASSERT_EQ(file.state, State::Read);
    const std::vector<std::string> expected = ReadWeaponRows(bytes);
    EXPECT_EQ(file.rows, expected);
    EXPECT_EQ(file.rows.back(), "* Bows");
}

// Text as UTF-16 in the byte order asked, after its byte-order mark.
std::string Utf16File(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

std::string Utf8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

// What Notepad writes: UTF-8 with its byte-order mark, and "Unicode", UTF-16 little-endian
// (and big-endian) with the mark. Each reads as the same text in UTF-8 without a mark: the
// same comments, headers, CR LF, Ctrl-Z and rows, the names in UTF-8.
TEST(WeaponFileReadTest, NotepadsEncodingsReadAsTheirText) {
    const std::u16string list =
        u"; Notepad's list\r\n"
        u"\r\n"
        u"* 1-Handed Slashing Weapons\r\n"
        u"\u00c9p\u00e9e de Br\u00fbl\u00e9, 7, 25, 1\r\n"
        u"\u043c\u0435\u0447, 8, 28, 1\r\n"
        u"* Bows\r\n"
        u"\U0001D50A Bow \u20ac, 5, 40, 2\r\n"
        u"\x1a"
        u"After the end, 1, 1, 1\r\n";
    const std::vector<std::string> rows = {
        "* 1-Handed Slashing Weapons",
        Utf8(u8"7\t25\t 1\t\u00c9p\u00e9e de Br\u00fbl\u00e9"),
        Utf8(u8"8\t28\t 1\t\u043c\u0435\u0447"),
        "* Bows",
        Utf8(u8"5\t40\t 2\t\U0001D50A Bow \u20ac"),
    };
    const std::string utf8 = Utf8(
        u8"; Notepad's list\r\n\r\n* 1-Handed Slashing Weapons\r\n"
        u8"\u00c9p\u00e9e de Br\u00fbl\u00e9, 7, 25, 1\r\n\u043c\u0435\u0447, 8, 28, 1\r\n"
        u8"* Bows\r\n\U0001D50A Bow \u20ac, 5, 40, 2\r\n\x1a"
        u8"After the end, 1, 1, 1\r\n");
    const std::string replacement = Utf8(u8"\uFFFD");
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> rows;
    } cases[] = {
        {"UTF-8 without a mark", utf8, rows},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, rows},
        {"UTF-16 little-endian", Utf16File(list, true), rows},
        {"UTF-16 big-endian", Utf16File(list, false), rows},
        {"a mark and nothing else", "\xFF\xFE", {}},
        {"a UTF-8 mark and a comment only", "\xEF\xBB\xBF; nothing here\r\n", {}},
        {"a mark's first two bytes alone are bytes",
         "\xEF\xBB",
         {"(null)\t(null)\t(null)\t\xEF\xBB"}},
        {"a mark later in the file is text",
         "* Bows\n\xEF\xBB\xBF* Spears\n",
         {"* Bows", "(null)\t(null)\t(null)\t\xEF\xBB\xBF* Spears\n"}},
        {"an odd size: the last byte reads as U+FFFD",
         Utf16File(u"* Bows\r\nAsh Bow, 5, 40, 2", true) + "\x33",
         {"* Bows", "5\t40\t 2" + replacement + "\tAsh Bow"}},
        {"a surrogate without its pair reads as U+FFFD and loses nothing",
         Utf16File(u"Ash\xD800 Bow, 5, 40, 2\r\n\xDC00Oak Bow, 6, 42, 2\r\nYew Bow, 7, 44, 2\xD83D",
                   false),
         {"5\t40\t 2\tAsh" + replacement + " Bow", "6\t42\t 2\t" + replacement + "Oak Bow",
          "7\t44\t 2" + replacement + "\tYew Bow"}},
        {"U+0000 ends the line's text, as a NUL byte does",
         Utf16File(std::u16string(u"Ma\0ce, 6, 30, 1\r\n", 16), true),
         {"(null)\t(null)\t(null)\tMa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("weapons.dat", c.bytes);
        const WeaponFile file = ReadWeaponFileAt("weapons.dat");
        ASSERT_EQ(file.state, State::Read);
        EXPECT_EQ(file.rows, c.rows);
    }
}

// A UTF-16 file longer than one read block, with a surrogate pair split between the first two
// blocks, reads as its text read at once; and its 99-byte pieces are counted in the UTF-8 it
// becomes, as in a UTF-8 file.
TEST(WeaponFileReadTest, ALongUtf16FileReadsAsItsUtf8Text) {
    std::u16string text;
    std::string utf8;
    const auto add = [&](std::u16string_view line16, std::string_view line8) {
        text += line16;
        utf8 += line8;
    };
    // Comments up to the last unit of the first 64 KiB block, after the two bytes of the mark.
    const std::size_t lastUnitOfTheBlock = (64 * 1024 - 2) / 2 - 1;
    while (lastUnitOfTheBlock - text.size() > 95) {
        add(u";" + std::u16string(90, u'p') + u"\r\n", ";" + std::string(90, 'p') + "\r\n");
    }
    const std::size_t rest = lastUnitOfTheBlock - text.size() - 3;
    add(u";" + std::u16string(rest, u'p') + u"\r\n", ";" + std::string(rest, 'p') + "\r\n");
    ASSERT_EQ(text.size(), lastUnitOfTheBlock);
    for (int i = 0; text.size() < 150 * 1024; ++i) {
        const std::string number = std::to_string(i);
        add(u"\U0001F5E1 " + std::u16string(number.begin(), number.end()) + u", 5, 20, 1\r\n",
            Utf8(u8"\U0001F5E1 ") + number + ", 5, 20, 1\r\n");
    }
    add(u"\u00e9" + std::u16string(120, u'x') + u"\r\n",
        Utf8(u8"\u00e9") + std::string(120, 'x') + "\r\n");
    TempFolder folder;
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        folder.Write("weapons.dat", Utf16File(text, little));
        const WeaponFile file = ReadWeaponFileAt("weapons.dat");
        ASSERT_EQ(file.state, State::Read);
        EXPECT_EQ(file.rows, ReadWeaponRows(utf8));
        ASSERT_GE(file.rows.size(), 3u);
        EXPECT_EQ(file.rows.front(), Utf8(u8"5\t20\t 1\t\U0001F5E1 0"));
        // The last line: the "é" and 97 "x" make 99 bytes, and the rest is a piece of its own.
        EXPECT_EQ(file.rows.back(), "(null)\t(null)\t(null)\t" + std::string(23, 'x') + "\n");
    }
}

// The reading counts its bytes, and stops once it is cancelled.
TEST(WeaponFileReadTest, CountsTheBytesAndStopsWhenCancelled) {
    TempFolder folder;
    std::string bytes;
    for (int i = 0; bytes.size() < 300 * 1024; ++i) {
        bytes += "Blade " + std::to_string(i) + ", 5, 20, 1\n";
    }
    folder.Write("weapons.dat", bytes);
    EXPECT_EQ(WeaponFileSize({"gone.dat", "weapons.dat"}), bytes.size());
    EXPECT_EQ(WeaponFileSize({"gone.dat"}), 0u);
    fs::create_directory("folder.dat");
    EXPECT_EQ(WeaponFileSize({"folder.dat", "weapons.dat"}), 0u) << "a folder is read as none";

    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> done{0};
    const WeaponFile whole = ReadWeaponFileAt("weapons.dat", {&cancel, &done});
    EXPECT_EQ(done, static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(whole.rows, ReadWeaponRows(bytes));

    cancel = true;
    done = 0;
    const WeaponFile stopped = ReadWeaponFileAt("weapons.dat", {&cancel, &done});
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(stopped.rows.empty());
}

}  // namespace

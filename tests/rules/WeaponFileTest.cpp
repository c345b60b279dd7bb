// Where weapons.dat is found (the current folder, then the program's folder, then the data
// folder), what is reported when something of that name is not a readable file, and the rows
// read from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

}  // namespace

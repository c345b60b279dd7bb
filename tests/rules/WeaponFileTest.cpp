// Where weapons.dat is found: the current folder, then the program's folder, then the data
// folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "rules/WeaponFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(WeaponFileLookupTest, CurrentFolderThenProgramFolderThenDataFolder) {
    TempFolder folder;
    const fs::path program = folder.Path() / "bin";
    const fs::path data = folder.Path() / "share";
    fs::create_directories(folder.Path() / "home");
    fs::current_path(folder.Path() / "home");
    const auto candidates = WeaponFileCandidates(program, data);
    ASSERT_EQ(candidates.size(), 3u);

    EXPECT_FALSE(FindWeaponFile(candidates));
    folder.Write("share/weapons.dat", "* Bows\n");
    EXPECT_EQ(FindWeaponFile(candidates), data / "weapons.dat");
    folder.Write("bin/weapons.dat", "* Bows\n");
    EXPECT_EQ(FindWeaponFile(candidates), program / "weapons.dat");
    folder.Write("home/weapons.dat", "* Bows\n");
    EXPECT_EQ(FindWeaponFile(candidates), fs::path("weapons.dat"));

    // A folder by that name is no file.
    fs::remove(folder.Path() / "home/weapons.dat");
    fs::create_directories(folder.Path() / "home/weapons.dat");
    EXPECT_EQ(FindWeaponFile(candidates), program / "weapons.dat");
}

// A platform that knows no program or data folder looks in the current folder alone.
TEST(WeaponFileLookupTest, WithoutFoldersOnlyTheCurrentFolder) {
    EXPECT_EQ(WeaponFileCandidates({}, {}), std::vector<fs::path>{"weapons.dat"});
}

}  // namespace

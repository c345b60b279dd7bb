#pragma once

// The kinds of thing named weapons.dat that are no readable file, each made in the current
// folder, with the words that follow its path when the program reports it. The reader's
// tests and the weapon picker's share them. Windows has no named pipes or devices among a
// folder's files, and makes links only with a privilege users seldom have: there a folder is
// what can stand in the way. None of these can be read by root either.

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

struct UnreadableWeaponFile {
    const char* name;
    void (*make)();       // makes it as weapons.dat in the current folder
    const char* problem;  // what follows its path in the report
};

inline const UnreadableWeaponFile kUnreadableWeaponFiles[] = {
    {"folder", [] { std::filesystem::create_directory("weapons.dat"); }, "is a folder, not a file"},
#ifndef _WIN32
    {"named pipe", [] { ASSERT_EQ(::mkfifo("weapons.dat", 0644), 0); },
     "is a named pipe, not a file"},
    {"link to nothing", [] { std::filesystem::create_symlink("gone.dat", "weapons.dat"); },
     "is a link to a file that does not exist"},
    {"link to itself", [] { std::filesystem::create_symlink("weapons.dat", "weapons.dat"); },
     "is a link that loops back on itself"},
    {"links in a circle",
     [] {
         std::filesystem::create_symlink("other.dat", "weapons.dat");
         std::filesystem::create_symlink("weapons.dat", "other.dat");
     },
     "is a link that loops back on itself"},
    {"link to a folder", [] { std::filesystem::create_directory_symlink("..", "weapons.dat"); },
     "is a folder, not a file"},
    {"link to a device", [] { std::filesystem::create_symlink("/dev/null", "weapons.dat"); },
     "is a device, not a file"},
#endif
};

// Removes whatever a kind made in the current folder, and a weapons.dat that was there.
inline void RemoveUnreadableWeaponFile() {
    std::filesystem::remove("weapons.dat");
    std::filesystem::remove("other.dat");
}

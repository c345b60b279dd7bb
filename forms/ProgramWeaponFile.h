#pragma once

#include <filesystem>
#include <optional>

// The weapons.dat this program reads: the first of the current folder, the program's own
// folder and the installed data folder that can be opened.
std::optional<std::filesystem::path> FindProgramWeaponFile();

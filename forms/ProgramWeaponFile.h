#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "rules/WeaponFile.h"

class CDialog;

// The weapons.dat this program reads, read once: the one in the current folder, or, only
// when there is nothing of that name there, the one in the program's own folder, and then
// the one in the installed data folder.
WeaponFile ReadProgramWeaponFile();

// The same, with the user following a long reading: a file large enough to take a noticeable
// time is read on a thread of its own behind the progress window, with Cancel. Nothing when
// the user cancelled.
std::optional<WeaponFile> ReadProgramWeaponFileFollowed();

// When the file gave no list (absent, or there but unreadable), tells the user why in a stop
// message over `asking` and returns true; returns false for a list that was read. Of an
// absent file, the message on Windows is the one its users know; elsewhere it names the
// program as it is installed and the folders it looked in, in order.
bool ShowWhyNoWeaponList(CDialog& asking, const WeaponFile& file);

// A file's path as the messages show it: in full, so the user sees which folder's file is
// meant; its bytes as UTF-8.
std::string ShownFilePath(const std::filesystem::path& file);

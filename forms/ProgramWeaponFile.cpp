#include "forms/ProgramWeaponFile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "ui/Dialog.h"
#include "ui/Platform.h"

namespace {

// The platform names folders in UTF-8. A path made from a plain string takes it in the
// system's narrow encoding, which on Windows is a code page: a folder named beyond it would
// not be found.
std::filesystem::path FromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The full path, so the user sees which folder's weapons.dat is meant; its bytes as UTF-8.
std::string ShownPath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    const std::u8string text = (error ? file : full).u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

WeaponFile ReadProgramWeaponFile() {
    const Platform& platform = GetPlatform();
    return ReadWeaponFile(WeaponFileCandidates(FromUtf8(platform.ProgramDirectory()),
                                               FromUtf8(platform.DataDirectory())));
}

// A weapons.dat that is there but cannot be read is reported as such: looking elsewhere
// would show another list, and the user's own edits would seem lost.
bool ShowWhyNoWeaponList(CDialog& asking, const WeaponFile& file) {
    switch (file.state) {
        case WeaponFile::State::Absent:
            asking.MessageBox(
                "Error: weapons.dat file not found in the\nsame directory with Morvane.exe",
                MessageIcon::Stop);
            return true;
        case WeaponFile::State::Unreadable:
            asking.MessageBox("Error: the weapon list cannot be read.\n" + ShownPath(file.path) +
                                  " " + file.problem + ".",
                              MessageIcon::Stop);
            return true;
        case WeaponFile::State::Read:
            break;
    }
    return false;
}

#include "forms/ProgramWeaponFile.h"

#include <filesystem>
#include <string>

#include "ui/Platform.h"

namespace {

// The platform names folders in UTF-8. A path made from a plain string takes it in the
// system's narrow encoding, which on Windows is a code page: a folder named beyond it would
// not be found.
std::filesystem::path FromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

WeaponFile ReadProgramWeaponFile() {
    const Platform& platform = GetPlatform();
    return ReadWeaponFile(WeaponFileCandidates(FromUtf8(platform.ProgramDirectory()),
                                               FromUtf8(platform.DataDirectory())));
}

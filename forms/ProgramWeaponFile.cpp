#include "forms/ProgramWeaponFile.h"

#include "rules/WeaponFile.h"
#include "ui/Platform.h"

std::optional<std::filesystem::path> FindProgramWeaponFile() {
    const Platform& platform = GetPlatform();
    return FindWeaponFile(
        WeaponFileCandidates(platform.ProgramDirectory(), platform.DataDirectory()));
}

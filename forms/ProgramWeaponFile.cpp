#include "forms/ProgramWeaponFile.h"

#include "ui/Platform.h"

WeaponFile ReadProgramWeaponFile() {
    const Platform& platform = GetPlatform();
    return ReadWeaponFile(
        WeaponFileCandidates(platform.ProgramDirectory(), platform.DataDirectory()));
}

# How Morvane presents itself to a Linux desktop and to Debian, and what `cpack` makes of a
# Windows build.
#
# The app id names the desktop entry, the icons and the AppStream metainfo, and the program
# tells the window system the same name, so a desktop matches the window to its entry.
set(MORVANE_APP_ID "example.morvane.Morvane")

# The icon of Morvane.exe, which app/CMakeLists.txt makes; the installer's entry in the
# system's list of programs wears it too.
set(MORVANE_WINDOWS_ICON "${PROJECT_BINARY_DIR}/app/morvane.ico")

if(WIN32)
    # `cpack` (or scripts/build-windows.sh) makes, in build-windows/packages/,
    # Morvane-<version>-win64.zip, a folder to unpack and run from, and
    # Morvane-<version>-win64.msi, an installer for the user who runs it (see
    # res/win32/Morvane.wxs). Both hold what the install rules put in one folder:
    # Morvane.exe, weapons.dat beside it, ReadMe.txt and LICENSE.txt.
    #
    # The installer is a Windows Installer package that wixl (Debian's msitools) makes from
    # the files cpack stages, through cpack's External generator and cmake/MakeMsi.cmake;
    # msibuild adds what wixl cannot write, the dialogs among it (res/win32/msi-ui/).
    find_program(MORVANE_WIXL wixl REQUIRED)
    find_program(MORVANE_MSIBUILD msibuild REQUIRED)
    find_program(MORVANE_MSIINFO msiinfo REQUIRED)
    set(CPACK_GENERATOR "ZIP;External")
    set(CPACK_PACKAGE_NAME "Morvane")
    set(CPACK_PACKAGE_VENDOR "Harvel")
    set(CPACK_PACKAGE_CONTACT "Harvel <${MORVANE_CONTACT_ADDRESS}>")
    set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "character calculator for a fantasy online role-playing game")
    set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
    set(CPACK_SYSTEM_NAME "win64")
    set(CPACK_PACKAGE_FILE_NAME "Morvane-${PROJECT_VERSION}-win64")
    set(CPACK_STRIP_FILES ON)
    # Both packages hold the same bytes of the stripped program.
    set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/CPackSameProgram.cmake")
    set(CPACK_MORVANE_PROGRAM "${PROJECT_BINARY_DIR}/Morvane.exe")

    set(CPACK_EXTERNAL_REQUESTED_VERSIONS "1.0")
    set(CPACK_EXTERNAL_ENABLE_STAGING ON)
    set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/MakeMsi.cmake")
    # What MakeMsi.cmake needs; cpack hands on only variables named CPACK_*.
    set(CPACK_MORVANE_WIXL "${MORVANE_WIXL}")
    set(CPACK_MORVANE_MSIBUILD "${MORVANE_MSIBUILD}")
    set(CPACK_MORVANE_MSIINFO "${MORVANE_MSIINFO}")
    set(CPACK_MORVANE_WXS "${PROJECT_SOURCE_DIR}/res/win32/Morvane.wxs")
    set(CPACK_MORVANE_MSI_TABLES "${PROJECT_SOURCE_DIR}/res/win32/msi-ui")
    set(CPACK_MORVANE_ICON "${MORVANE_WINDOWS_ICON}")
    set(CPACK_MORVANE_CONTACT "${MORVANE_CONTACT_ADDRESS}")

    include(CPack)
    return()
endif()

# `cpack` (or scripts/package.sh) makes build/packages/morvane_<version>_<arch>.deb: the
# program and its lower-case name, its desktop entry, icons, metainfo, manual page,
# weapons.dat, and the copyright file and changelog Debian asks for, under /usr.
# The program finds weapons.dat from its own folder (bin/../share/morvane), so the same
# build serves `cmake --install` under any prefix and the package under /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "morvane")
set(CPACK_PACKAGE_VENDOR "Harvel")
set(CPACK_PACKAGE_CONTACT "Harvel <${MORVANE_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "character calculator for a fantasy online role-playing game")
# Debian shows the long description as it is: its lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Morvane is a small, exact and fast calculator for players of a fantasy\n\
online role-playing game with fourteen character classes. One window holds\n\
four tools that share the character's class and level: skill caps, a mana\n\
table, a weapon compare and a melee combat simulator with a swing-by-swing\n\
log, plus a weapon picker fed by the hand-edited weapons.dat. Statistics over\n\
many fights give the mean damage with its interval and a histogram, and rank\n\
every weapon of the list by damage per second.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The package carries the program, not its debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A calculator for players, not a game: Debian's games section is for games, which live in
# /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://morvane.example/")
# The libraries the program links come from dpkg-shlibdeps. Qt loads its SVG support as a
# plugin at run time, which no linker sees: without it the scalable icon is not drawn, and
# the window icon is blurred on a high-density screen.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The dialog font; without it fontconfig picks a much wider one and labels are cut.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)

# How Morvane presents itself to a Linux desktop and to Debian, and what `cpack` makes of a
# Windows build.
#
# The app id names the desktop entry, the icons and the AppStream metainfo, and the program
# tells the window system the same name, so a desktop matches the window to its entry.
set(MORVANE_APP_ID "example.morvane.Morvane")

# The icon of Morvane.exe, which app/CMakeLists.txt makes; the installer wears it too.
set(MORVANE_WINDOWS_ICON "${PROJECT_BINARY_DIR}/app/morvane.ico")

if(WIN32)
    # `cpack` (or scripts/build-windows.sh) makes build-windows/packages/
    # Morvane-<version>-win64.zip, a folder to unpack and run from, and
    # Morvane-<version>-win64-setup.exe, an installer with a Start-menu entry and an
    # uninstaller. Both hold Morvane.exe, weapons.dat beside it and ReadMe.txt.
    set(CPACK_GENERATOR "ZIP;NSIS")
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

    # The installer: Program Files\Morvane, a Start-menu folder with Morvane, its Read Me
    # and the uninstaller, and an entry in the system's list of programs.
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Morvane")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Morvane")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_PACKAGE_NAME "Morvane ${PROJECT_VERSION}")
    set(CPACK_NSIS_DISPLAY_NAME "Morvane ${PROJECT_VERSION}")
    set(CPACK_NSIS_CONTACT "${MORVANE_CONTACT_ADDRESS}")
    set(CPACK_NSIS_URL_INFO_ABOUT "https://morvane.example/")
    set(CPACK_PACKAGE_EXECUTABLES "Morvane" "Morvane")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
    set(CPACK_NSIS_MENU_LINKS "ReadMe.txt" "Morvane Read Me")
    set(CPACK_NSIS_MUI_ICON "${MORVANE_WINDOWS_ICON}")
    set(CPACK_NSIS_MUI_UNIICON "${MORVANE_WINDOWS_ICON}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "Morvane.exe")
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN "Morvane.exe")
    set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
    # A new version replaces the old one instead of being installed over it.
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # Morvane has no licence text to agree to.
    set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

    # The two packages share every setting but their names: the installer's ends in
    # "-setup", as Windows users expect of one.
    set(MORVANE_CPACK_OPTIONS "${PROJECT_BINARY_DIR}/MorvaneCPackOptions.cmake")
    file(CONFIGURE OUTPUT "${MORVANE_CPACK_OPTIONS}" @ONLY CONTENT [[
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "@CPACK_PACKAGE_FILE_NAME@-setup")
endif()
]])
    set(CPACK_PROJECT_CONFIG_FILE "${MORVANE_CPACK_OPTIONS}")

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

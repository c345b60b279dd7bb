# How Morvane presents itself to a Linux desktop and to Debian.
#
# The app id names the desktop entry, the icons and the AppStream metainfo, and the program
# tells the window system the same name, so a desktop matches the window to its entry.
set(MORVANE_APP_ID "example.morvane.Morvane")

# `cpack` (or scripts/package.sh) makes build/packages/morvane_<version>_<arch>.deb: the
# program, its desktop entry, icons, metainfo, manual page and weapons.dat, under /usr.
# The program finds weapons.dat from its own folder (bin/../share/morvane), so the same
# build serves `cmake --install` under any prefix and the package under /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "morvane")
set(CPACK_PACKAGE_VENDOR "Harvel")
set(CPACK_PACKAGE_CONTACT "Harvel <${MORVANE_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "character calculator for a fantasy online role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvane is a small, exact and fast calculator for players of a fantasy online\n\
role-playing game with fourteen character classes. One window holds four tools that\n\
share the character's class and level: skill caps, a mana table, a weapon compare and a\n\
melee combat simulator with a swing-by-swing log, plus a weapon picker fed by the\n\
hand-edited weapons.dat.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# The package carries the program, not its debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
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

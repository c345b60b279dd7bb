#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Morvane need.
# Quick when everything is already there: apt is only asked for what is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev
    # tests, benchmarks and the formatting check
    clang-format googletest libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev
    # the dialog font, a virtual screen for screenshots, and the screenshot tool
    fonts-liberation xvfb xauth x11-utils imagemagick
    # the accessibility tests read the program through AT-SPI with the system's Python, as
    # the Orca screen reader does
    at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0
    # the installer test drives the installer's dialogs with the keyboard
    xdotool
    # Qt's SVG support: the scalable icon, sharp on high-density screens
    libqt6svg6
    # the .deb: dpkg-shlibdeps finds its dependencies, and cpack asks `file` which files
    # are programs; the desktops' validators for the desktop entry and the metainfo, and
    # lintian for the package
    dpkg-dev file desktop-file-utils appstream lintian
    # the Windows build: MinGW-w64, rsvg-convert for the icon's 48-pixel size, wixl for the
    # installer and msitools to read it back, and Wine to run the unit tests with its own
    # fonts (the dialog font "MS Sans Serif" among them; Wine only recommends them)
    g++-mingw-w64-x86-64 librsvg2-bin wixl msitools wine wine64 fonts-wine
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

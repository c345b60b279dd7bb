# Read by cpack before each package it makes of a Windows build. Stripping Morvane.exe writes a
# time into its header (the PE time stamp), the current one unless SOURCE_DATE_EPOCH names
# another; cpack strips once for each package, so the zip's and the installer's Morvane.exe
# would differ in those bytes whenever the two strips fall in different seconds. The time the
# program was built is the one both carry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND EXISTS "${CPACK_MORVANE_PROGRAM}")
    file(TIMESTAMP "${CPACK_MORVANE_PROGRAM}" built "%s" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${built}")
endif()

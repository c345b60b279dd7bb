# Cross-builds Morvane for 64-bit Windows with MinGW-w64 on Debian:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake
# The posix-thread compilers give std::thread and std::mutex (the progress window runs long
# fights on a thread of their own). The C and C++ run times and winpthread are linked
# statically, so Morvane.exe and the test programs need no DLL beside them: only Windows's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MORVANE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MORVANE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORVANE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MORVANE_MINGW_PREFIX}-windres)

# Headers and libraries come from the MinGW-w64 tree only; programs (the tools the build runs
# on this machine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# An optimised build is made with -O2: the program is smaller than with -O3, and GCC 12 at
# -O3 warns falsely (-Wrestrict) about ordinary std::string joins and inserts.
# (CMake adds its -O3 to any *_FLAGS_RELEASE_INIT, so the cache entry is given here.)
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags for an optimised build")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags for an optimised build")

# -static takes winpthread's static library too, which -static-libgcc/-static-libstdc++ alone
# leave as a DLL.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest and gtest_discover_tests run the built programs under Wine, with a Wine prefix of the
# build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${CMAKE_BINARY_DIR}/wine")

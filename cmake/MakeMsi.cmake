# Makes Morvane-<version>-win64.msi from the files cpack has staged, with wixl and
# res/win32/Morvane.wxs. cpack's External generator runs it (cmake/Packaging.cmake), with the
# CPACK_* variables of the build.
#
# wixl takes the files it packs by paths relative to the folder it runs in, so it runs in
# the staged folder, with the icon copied beside the files.

set(staged "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}/msi")
set(msi "${work}/${CPACK_PACKAGE_FILE_NAME}.msi")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY_FILE "${CPACK_MORVANE_ICON}" "${staged}/Morvane.ico")

execute_process(
    COMMAND "${CPACK_MORVANE_WIXL}" --arch x64
            --define "Version=${CPACK_PACKAGE_VERSION}"
            --define "Contact=${CPACK_MORVANE_CONTACT}"
            --define "Icon=Morvane.ico"
            --define "Staged=."
            --output "${msi}" "${CPACK_MORVANE_WXS}"
    WORKING_DIRECTORY "${staged}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said)
file(REMOVE "${staged}/Morvane.ico")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wixl could not make ${msi} (${status}):\n${said}")
endif()
# wixl says "unimplemented" of what it leaves out; the package leaves nothing out.
if(said MATCHES "unimplemented|WARNING|CRITICAL")
    message(FATAL_ERROR "wixl left something out of ${msi}:\n${said}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")

# Makes Morvane-<version>-win64.msi from the files cpack has staged, with wixl and
# res/win32/Morvane.wxs, then completes with msibuild what wixl cannot write: the installer's
# dialogs (the tables in res/win32/msi-ui/) and the few columns and rows named below. cpack's
# External generator runs it (cmake/Packaging.cmake), with the CPACK_* variables of the build.
#
# wixl takes the files it packs by paths relative to the folder it runs in, so it runs in
# the staged folder, with the icon copied beside the files.
# cpack runs the script without the project's policies: it sets those it relies on.
cmake_policy(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.cmake")

set(staged "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}/msi")
set(msi "${work}/${CPACK_PACKAGE_FILE_NAME}.msi")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/tables")

# The list of programs shows the installed size: the staged files', in KiB, rounded up.
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${staged}/*")
set(bytes 0)
foreach(file IN LISTS installed)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

file(COPY_FILE "${CPACK_MORVANE_ICON}" "${staged}/Morvane.ico")
execute_process(
    COMMAND "${CPACK_MORVANE_WIXL}" --arch x64
            --define "Version=${CPACK_PACKAGE_VERSION}"
            --define "Contact=${CPACK_MORVANE_CONTACT}"
            --define "Icon=Morvane.ico"
            --define "Staged=."
            --define "SizeKiB=${kib}"
            --output "${msi}" "${CPACK_MORVANE_WXS}"
    WORKING_DIRECTORY "${staged}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said)
file(REMOVE "${staged}/Morvane.ico")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wixl could not make ${msi} (${status}):\n${said}")
endif()
# wixl says "unimplemented" of what it leaves out, and warns of an attribute it does not
# know; the package leaves nothing out.
if(said MATCHES "unimplemented|WARNING|CRITICAL")
    message(FATAL_ERROR "wixl left something out of ${msi}:\n${said}")
endif()

function(msibuild)
    execute_process(COMMAND "${CPACK_MORVANE_MSIBUILD}" "${msi}" ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0 OR said MATCHES "CRITICAL|failed")
        message(FATAL_ERROR "msibuild could not complete ${msi} with ${ARGN}:\n${said}")
    endif()
endfunction()
function(msi_table table out)
    execute_process(COMMAND "${CPACK_MORVANE_MSIINFO}" export "${msi}" ${table}
                    RESULT_VARIABLE status OUTPUT_VARIABLE rows ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "msiinfo could not read the ${table} table of ${msi}:\n${said}")
    endif()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Morvane.exe's row carries the program's version and language, as its version resource
# gives them, so Windows Installer compares versions, not dates, when it replaces the file.
# That version is the package's in four parts.
morvane_program_version("${staged}/Morvane.exe" file_version file_language)
string(REGEX MATCHALL "[0-9]+" parts "${CPACK_PACKAGE_VERSION}.0.0.0")
list(SUBLIST parts 0 4 parts)
list(JOIN parts "." package_version)
if(NOT file_version STREQUAL package_version)
    message(FATAL_ERROR "Morvane.exe is version ${file_version}, the package ${package_version}")
endif()
msibuild(-q "UPDATE `File` SET `Version` = '${file_version}', `Language` = '${file_language}' \
WHERE `File` = 'Morvane.exe'")

# The user's weapon list: NeverOverwrite (128), so no install, repair or upgrade replaces
# a weapons.dat that is there, and Permanent (16), so no uninstall removes it
# (res/win32/Morvane.wxs). wixl knows neither.
msibuild(-q "UPDATE `Component` SET `Attributes` = 144 WHERE `Component` = 'WeaponList'")

# The upgrade replaces every version up to this one, this one included, so that a rebuild of
# the same version (a new product code) leaves one entry in the list of programs. wixl's
# MajorUpgrade stops below this version; the row gains VersionMaxInclusive (512). The
# attributes are part of the row's key, so the row is written again.
msi_table(Upgrade upgrade)
set(field "[^\t\r\n]*")
set(row "(${field}\t${field}\t${field}\t${field}\t)([0-9]+)(\t${field}\tWIX_UPGRADE_DETECTED)")
if(NOT upgrade MATCHES "${row}")
    message(FATAL_ERROR "${msi} has no upgrade row to widen:\n${upgrade}")
endif()
math(EXPR attributes "${CMAKE_MATCH_2} | 512")
string(REGEX REPLACE "${row}" "\\1${attributes}\\3" upgrade "${upgrade}")
file(WRITE "${work}/tables/Upgrade.idt" "${upgrade}")
msibuild(-i "${work}/tables/Upgrade.idt")

# The dialogs. A table wixl has made (the UI sequence, the properties) keeps its rows and
# gains the folder's; the others come whole from the folder.
execute_process(COMMAND "${CPACK_MORVANE_MSIINFO}" tables "${msi}" OUTPUT_VARIABLE tables)
string(REPLACE "\n" ";" tables "${tables}")
file(GLOB idts "${CPACK_MORVANE_MSI_TABLES}/*.idt")
foreach(idt IN LISTS idts)
    get_filename_component(table "${idt}" NAME_WE)
    file(READ "${idt}" added)
    if(table IN_LIST tables)
        msi_table(${table} rows)
        # The added rows: the file less its three lines of heads.
        foreach(head RANGE 1 3)
            string(FIND "${added}" "\n" end)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${added}" ${end} -1 added)
        endforeach()
        file(WRITE "${work}/tables/${table}.idt" "${rows}${added}")
    else()
        file(WRITE "${work}/tables/${table}.idt" "${added}")
    endif()
    msibuild(-i "${work}/tables/${table}.idt")
endforeach()

set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")

# morvane_program_version(EXE VERSION_VAR LANGUAGE_VAR): the file version and the language of
# a Windows program as its version resource gives them, for the installer's File table.
#
# The version is the fixed part of the resource (VS_FIXEDFILEINFO), which begins with the
# signature 0xFEEF04BD; its file version is two 32-bit numbers, major.minor and build.revision.
# The language is the first of the resource's Translation pairs (language, code page).
# The words are little-endian, so each is read from its hexadecimal bytes backwards.
function(morvane_hex_word hex offset bytes out)
    math(EXPR length "${bytes} * 2")
    string(SUBSTRING "${hex}" ${offset} ${length} word)
    set(value "")
    math(EXPR last "${length} - 2")
    foreach(at RANGE ${last} 0 -2)
        string(SUBSTRING "${word}" ${at} 2 byte)
        string(APPEND value "${byte}")
    endforeach()
    math(EXPR value "0x${value}" OUTPUT_FORMAT DECIMAL)
    set(${out} ${value} PARENT_SCOPE)
endfunction()

function(morvane_program_version exe version_var language_var)
    file(READ "${exe}" hex HEX)
    # The signature at an even byte: a hexadecimal offset divided by two.
    string(FIND "${hex}" "bd04effe" at)
    math(EXPR odd "${at} % 2")
    if(at LESS 0 OR odd)
        message(FATAL_ERROR "${exe} has no version resource")
    endif()
    # After the signature: the structure's version (4 bytes), then the file version.
    math(EXPR most "${at} + 16")
    math(EXPR least "${at} + 24")
    morvane_hex_word("${hex}" ${most} 4 ms)
    morvane_hex_word("${hex}" ${least} 4 ls)
    math(EXPR major "${ms} >> 16")
    math(EXPR minor "${ms} & 65535")
    math(EXPR build "${ls} >> 16")
    math(EXPR revision "${ls} & 65535")
    set(${version_var} "${major}.${minor}.${build}.${revision}" PARENT_SCOPE)

    # "Translation" in UTF-16, its terminating zero, padding to 4 bytes, then the pairs.
    string(FIND "${hex}" "5400720061006e0073006c006100740069006f006e000000" name)
    if(name LESS 0)
        message(FATAL_ERROR "${exe}'s version resource names no language")
    endif()
    math(EXPR value "${name} + 48")
    math(EXPR pad "(${value} / 2) % 4")
    if(pad)
        math(EXPR value "${value} + (4 - ${pad}) * 2")
    endif()
    morvane_hex_word("${hex}" ${value} 2 language)
    set(${language_var} ${language} PARENT_SCOPE)
endfunction()

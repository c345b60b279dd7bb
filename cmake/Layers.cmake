# Each layer of the program is a folder and a library. A library sees the headers of exactly
# the layers it links: a folder's headers are reachable only through an include root of its
# own in the build tree, which links to those headers and to no other folder's. So an include
# that reaches the wrong way (a rule for the kit, the kit for a form, a form for a view) fails
# to compile.
#
#   morvane_layer(target folder [SUBFOLDERS sub...])
#
# SUBFOLDERS names the folder's subfolders that belong to the same layer. A layer's folder
# stands beside every other layer's, never inside one (the views beside the kit, in views/):
# a layer folder inside another's, or around it, stops the configuration.
function(morvane_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SUBFOLDERS")
    get_property(others GLOBAL PROPERTY MORVANE_LAYER_FOLDERS)
    foreach(other ${others})
        string(FIND "${folder}/" "${other}/" inOther)
        string(FIND "${other}/" "${folder}/" aroundOther)
        if(inOther EQUAL 0 OR aroundOther EQUAL 0)
            message(FATAL_ERROR "The layer folder ${folder} nests with the layer folder "
                                "${other}: each layer's folder stands beside the others.")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY MORVANE_LAYER_FOLDERS "${folder}")

    set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
    foreach(sub "" ${layer_SUBFOLDERS})
        string(JOIN "/" path ${folder} ${sub})
        set(source "${PROJECT_SOURCE_DIR}/${path}")
        set(linked "${root}/${path}")
        file(MAKE_DIRECTORY "${linked}")
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*.h")
        foreach(header ${headers})
            file(CREATE_LINK "${source}/${header}" "${linked}/${header}" SYMBOLIC)
        endforeach()
    endforeach()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

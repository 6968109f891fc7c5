# vantorel_folder(<path below src> [USES <folder>...] [OWN <subfolder>...] [LIBRARIES <library>...])
#
# Makes the library of one folder; "engine/base" gives the target engine_base. The folder may
# include its own headers and those of the folders it USES, directly or through them, except their
# OWN subfolders, which only they include. Any other include fails the build (see
# check_includes.cmake). A folder must come after those it uses.
#
# The libraries are object libraries because components register themselves by name, and a linker
# would drop them from an archive. A program links the target "<name>_linked".
function(vantorel_folder folder)
    cmake_parse_arguments(ARG "" "" "USES;OWN;LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
                                              ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)

    add_library(${name}_linked INTERFACE)
    target_include_directories(${name}_linked INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_linked INTERFACE fmt::fmt)
    set(visible ${folder})
    foreach(used IN LISTS ARG_USES)
        string(REPLACE "/" "_" used_name ${used})
        target_link_libraries(${name}_linked INTERFACE ${used_name}_linked)
        get_property(through GLOBAL PROPERTY visible_from_${used_name})
        list(APPEND visible ${through})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY visible_from_${name} ${visible})
    get_property(hidden GLOBAL PROPERTY own_subfolders)
    foreach(own IN LISTS ARG_OWN)
        set_property(GLOBAL APPEND PROPERTY own_subfolders ${folder}/${own})
    endforeach()
    if(NOT files MATCHES "\\.cpp")
        return()
    endif()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
    string(JOIN "|" pattern ${visible})
    string(JOIN "|" hidden ${hidden})
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/src/${folder} -DVISIBLE=${pattern}
                -DHIDDEN=${hidden} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    add_library(${name} OBJECT ${files} ${stamp})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LIBRARIES})
    target_sources(${name}_linked INTERFACE $<TARGET_OBJECTS:${name}>)
    foreach(library IN LISTS ARG_LIBRARIES)
        target_link_libraries(${name}_linked INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
endfunction()

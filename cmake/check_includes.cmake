# Fails when a file below FOLDER includes a project header from outside the folders of VISIBLE
# ("a|b|c"), or from one of HIDDEN ("a|b"): folders that only their parent may include, since their
# headers carry a library's types. Touches STAMP otherwise.
#
# An include counts however it is spaced, and in angle brackets too when it names a project folder.
get_filename_component(sources ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
file(GLOB tops RELATIVE ${sources} ${sources}/*)
list(FILTER tops EXCLUDE REGEX "\\.")
string(JOIN "|" tops ${tops})

set(directive "^[ \t]*#[ \t]*include[ \t]*")
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "${directive}[\"<]")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "${directive}[\"<]([^\">]*)[\">].*" "\\1" path "${line}")
        if(line MATCHES "${directive}<" AND NOT path MATCHES "^(${tops})/")
            continue()  # a library's
        endif()
        if(NOT path MATCHES "^(${VISIBLE})/" OR (HIDDEN AND path MATCHES "^(${HIDDEN})/"))
            message(FATAL_ERROR "${file}: ${line} runs the wrong way; see src/CMakeLists.txt")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})

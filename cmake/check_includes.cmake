# Fails when a file below FOLDER includes a project header from outside the folders of VISIBLE
# ("a|b|c"). Touches STAMP otherwise.
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${VISIBLE})/")
    if(includes)
        message(FATAL_ERROR "${file}: ${includes} runs the wrong way; see src/CMakeLists.txt")
    endif()
endforeach()
file(TOUCH ${STAMP})

# Runs cmake/check_includes.cmake on one small folder for each case, as a folder of game code that
# sees engine/physics (and so, once, its Bullet subfolder) would be checked.
# usage: cmake -DWORK=<scratch folder> -P check_includes_test.cmake
set(check ${CMAKE_CURRENT_LIST_DIR}/../../cmake/check_includes.cmake)
set(visible "game/track|engine/physics|engine/render|engine/base")
set(hidden "engine/render/gl|engine/physics/bullet")

# Each case: whether it passes, then the line that the file holds.
set(cases
    "pass|#include \"engine/physics/collider.h\""
    "pass|#include <vector>"
    "pass|#include <glm/glm.hpp>"
    "pass|// #include \"game/riding/levelfail.h\""
    "fail|#include \"game/riding/levelfail.h\""
    "fail|#  include \"game/riding/levelfail.h\""
    "fail|  #include \"game/riding/levelfail.h\""
    "fail|#\tinclude\t\"game/riding/levelfail.h\""
    "fail|#include\"game/riding/levelfail.h\""
    "fail|#include <game/riding/levelfail.h>"
    "fail|#include \"engine/physics/bullet/space.h\""
    "fail|# include <engine/render/gl/textures.h>")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
    math(EXPR index "${index} + 1")
    string(REGEX REPLACE "^([a-z]+)\\|(.*)$" "\\1" expected "${case}")
    string(REGEX REPLACE "^([a-z]+)\\|(.*)$" "\\2" line "${case}")
    set(folder ${WORK}/case${index})
    file(REMOVE_RECURSE ${folder})
    file(WRITE ${folder}/piece.cpp "${line}\n\nint main() { return 0; }\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DVISIBLE=${visible}
                            -DHIDDEN=${hidden} -DSTAMP=${folder}/stamp -P ${check}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0)
        set(actual pass)
    else()
        set(actual fail)
    endif()
    if(NOT actual STREQUAL expected)
        list(APPEND failures "'${line}' should ${expected}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "The include check is wrong:\n  ${failures}")
endif()

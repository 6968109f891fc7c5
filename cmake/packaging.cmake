# `cmake --install build` and `cpack --config build/CPackConfig.cmake` (a .deb), laid out as Debian
# lays out a game. The programs find their assets at ../share/vantorel, so an installation works
# under any prefix.
install(TARGETS vantorel vantorel-server DESTINATION games)
install(DIRECTORY assets DESTINATION share/vantorel)
install(FILES assets/textures/ui/icon.png DESTINATION share/pixmaps RENAME vantorel.png)
install(FILES assets/textures/themed/icon.png DESTINATION share/pixmaps RENAME pellwyn-ride.png)
install(DIRECTORY docs DESTINATION share/doc/vantorel)
set(made ${PROJECT_BINARY_DIR}/packaging)  # what the build makes for the installation
file(MAKE_DIRECTORY ${made})

# The desktop entries name the program by its full path, which is known only as it is installed:
# a desktop's own PATH may lack the games' folder. So each is written at its place there and
# nowhere else; the build folder keeps no copy that names one installation's prefix.
foreach(game vantorel pellwyn-ride)
    install(CODE "set(games \"\${CMAKE_INSTALL_PREFIX}/games\")
                  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${game}.desktop\")
                  message(STATUS \"Installing: \${entry}\")
                  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/${game}.desktop.in\" \"\${entry}\"
                                 @ONLY)
                  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
endforeach()

# Debian wants its changelog and manual pages compressed in full, with no name or time inside.
find_program(GZIP gzip REQUIRED)
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${made}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog
                           ${made}/changelog
                   COMMAND ${GZIP} -9nf ${made}/changelog
                   DEPENDS packaging/changelog VERBATIM)

# A manual page of an installed program, made from what its --help prints, so that it stays true.
function(manual_page program summary)
    add_custom_command(OUTPUT ${made}/${program}.6.gz
                       COMMAND ${HELP2MAN} --no-info --section 6 --version-string ${PROJECT_VERSION}
                               --name ${summary} --output ${made}/${program}.6
                               $<TARGET_FILE:${program}>
                       COMMAND ${GZIP} -9nf ${made}/${program}.6
                       DEPENDS ${program} VERBATIM)
endfunction()
manual_page(vantorel "play Vantorel 3D and Pellwyn Ride, two motorbike stunt games")
manual_page(vantorel-server "share the levels of Vantorel 3D between machines")

add_custom_target(package-docs ALL DEPENDS ${made}/changelog.gz ${made}/vantorel.6.gz
                                           ${made}/vantorel-server.6.gz)
install(FILES ${made}/vantorel.6.gz ${made}/vantorel-server.6.gz DESTINATION share/man/man6)
install(FILES README.md packaging/copyright ${made}/changelog.gz DESTINATION share/doc/vantorel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D motorbike stunt game with a level editor and server")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantorel developers <developers@vantorel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, and so is not found by looking at the programs: the window asks for
# libGL.so.1 before it settles on EGL, and the fonts are those of assets/config/fonts.yaml.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgl1, libgl1-mesa-dri, fonts-league-spartan, fonts-crosextra-carlito, fonts-reggae")
include(CPack)

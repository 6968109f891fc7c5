# `cmake --install build` and `cpack --config build/CPackConfig.cmake` (a .deb). The programs find
# their assets at ../share/vantorel, so an installation works under any prefix.
install(TARGETS vantorel vantorel-server DESTINATION bin)
install(DIRECTORY assets DESTINATION share/vantorel)
install(FILES packaging/vantorel.desktop packaging/pellwyn-ride.desktop
        DESTINATION share/applications)
install(FILES assets/textures/ui/icon.png DESTINATION share/pixmaps RENAME vantorel.png)
install(FILES assets/textures/themed/icon.png DESTINATION share/pixmaps RENAME pellwyn-ride.png)
install(FILES README.md DESTINATION share/doc/vantorel)
install(DIRECTORY docs DESTINATION share/doc/vantorel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A 3D motorbike stunt game with a level editor and server")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantorel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened at run time, and so is not found by looking at the programs: the window asks for
# libGL.so.1 before it settles on EGL, and the fonts are those of assets/config/fonts.yaml.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgl1, libgl1-mesa-dri, fonts-league-spartan, fonts-crosextra-carlito, fonts-reggae")
include(CPack)

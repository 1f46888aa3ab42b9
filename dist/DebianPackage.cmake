# The Debian package, made by cpack from the install rules:
#   cd build && cpack -G DEB   ->   arnelia_1.0.1_amd64.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arnelia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "arnelia maintainers <maintainers@users.noreply.c-seed-7b304e94.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visual novel of a mountain flower, and a player for its kind")
set(CPACK_PACKAGE_DESCRIPTION "Arnelia is a short visual novel told in a prologue, four chapters and an
epilogue, with painted scenes, figures and sounds and a message window
that types the story one character at a time.

It also plays story folders written for the same format on Windows
(Shift-JIS scripts, file names in any case), each with its own progress,
and comes with arnelia-check, which reports what in such a folder the
game cannot play.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps games' programs in /usr/games; the installed data is found
# relative to the program, and ../share/arnelia holds from there too.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from what the programs link and what the modules built
# into the game link (dpkg-shlibdeps, in ModuleDepends.cmake); Qt's
# platform plugins and the Japanese fonts are loaded at run time, so they
# are named.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
set(CPACK_ARNELIA_SHLIBDEPS_LIST ${CMAKE_CURRENT_BINARY_DIR}/shlibdeps-files.txt)
get_property(module_images GLOBAL PROPERTY ARNELIA_MODULE_IMAGES)
list(JOIN module_images "\n" module_images)
file(GENERATE OUTPUT ${CPACK_ARNELIA_SHLIBDEPS_LIST}
  CONTENT "$<TARGET_FILE:arnelia>\n$<TARGET_FILE:arnelia-check>\n${module_images}\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/ModuleDepends.cmake)
# Without Qt's Wayland plugin a Wayland desktop still runs the game through
# XWayland, with a warning; without a speech server (and its Japanese voice,
# espeak-ng's) self-voicing warns once and stays silent: wanted, not needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, speech-dispatcher, speech-dispatcher-espeak-ng")
include(CPack)

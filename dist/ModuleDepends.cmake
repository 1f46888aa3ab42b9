# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the
# Debian package's library dependencies. They come from dpkg-shlibdeps, as
# cpack would take them from the programs in the package, but it is also
# given the modules that the game carries inside it (the sound, controller
# and speech modules, loaded from memory when first needed): without them
# SDL2, the decoders and libspeechd would be missing. One run over all of
# them gives each library once, at the highest version any needs.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(STRINGS ${CPACK_ARNELIA_SHLIBDEPS_LIST} files)
  set(arguments "")
  foreach(file ${files})
    list(APPEND arguments -e ${file})
  endforeach()
  # dpkg-shlibdeps wants to run in a source package; give it a stand-in.
  set(stand_in ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
  file(MAKE_DIRECTORY ${stand_in}/debian)
  file(TOUCH ${stand_in}/debian/control)
  execute_process(
    COMMAND dpkg-shlibdeps -O ${arguments}
    WORKING_DIRECTORY ${stand_in}
    OUTPUT_VARIABLE shlibs
    ERROR_VARIABLE shlibs_errors
    RESULT_VARIABLE shlibs_status)
  if(NOT shlibs_status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps: ${shlibs_errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" depends "${shlibs}")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${depends}")
endif()

# `cmake --install`: the game finds its package beside the executable, so the two go into a folder of
# their own, and bin/ gets a link.

install(TARGETS pellow RUNTIME DESTINATION lib/pellow)
install(DIRECTORY ${PELLOW_PACKAGE} DESTINATION lib/pellow)
install(FILES ${PELLOW_CONTENT}/sprites/logo_nut.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME pellow.svg)

# The prefix may be given as late as the installation itself.
install(CODE "set(entry \"${PELLOW_CONTENT}/desktop/pellow.desktop.in\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(PELLOW_EXECUTABLE "${prefix}/bin/pellow")
  configure_file("${entry}" "$ENV{DESTDIR}${prefix}/share/applications/pellow.desktop" @ONLY)
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${prefix}/bin")
  file(CREATE_LINK ../lib/pellow/pellow "$ENV{DESTDIR}${PELLOW_EXECUTABLE}" SYMBOLIC)
]])

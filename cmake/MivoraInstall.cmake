# `cmake --install` lays Mivora out as a desktop application under any prefix
# (DESTDIR honoured): the program and its modules, its launcher entry, its
# icons and the fonts' licence. Translations, fonts and sounds are compiled into the program.
include(GNUInstallDirs)

install(TARGETS mivora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The launcher finds the program library and its modules at ../lib/mivora from its own folder.
install(TARGETS mivora-program mivora-keyring mivora-sound mivora-network LIBRARY DESTINATION lib/mivora)

install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/hicolor" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The entry names the installed program by its full path, so it is written at
# install time, when the prefix is final (`cmake --install --prefix` may change it).
install(CODE "
  set(mivora_program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mivora\")
  set(mivora_entry \"${CMAKE_BINARY_DIR}/install-entry/app.mivora.Mivora.desktop\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env ASAN_OPTIONS=detect_leaks=0
                          \"$<TARGET_FILE:mivora-desktop-files>\" entry \"\${mivora_program}\" \"\${mivora_entry}\"
                  RESULT_VARIABLE mivora_result)
  if(NOT mivora_result EQUAL 0)
    message(FATAL_ERROR \"could not write the launcher entry\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"\${mivora_entry}\")
")

# The fonts are built into the program; their licence travels with it.
if(EXISTS "${PROJECT_SOURCE_DIR}/build-deps/fonts/OFL.txt")
  install(FILES "${PROJECT_SOURCE_DIR}/build-deps/fonts/OFL.txt" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mivora
          RENAME fonts-OFL.txt)
endif()

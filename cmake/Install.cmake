# What `cmake --install` lays out. The game finds share/palvoria from its own place, so a prefix can be chosen late.
install(TARGETS palvoria DESTINATION bin)
install(DIRECTORY "${assets_folder}/art" "${assets_folder}/fonts" "${assets_folder}/sound" DESTINATION share/palvoria)
install(DIRECTORY content DESTINATION share/palvoria FILES_MATCHING PATTERN "*.toml"
        REGEX "/content/(art|sound)$" EXCLUDE)

# The desktop entry names the program by its full path, since the prefix need not be on the PATH.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  cmake_path(APPEND prefix bin/palvoria OUTPUT_VARIABLE program)
  configure_file([[${CMAKE_CURRENT_LIST_DIR}/palvoria.desktop.in]] [[${PROJECT_BINARY_DIR}/palvoria.desktop]] @ONLY)")
install(FILES "${PROJECT_BINARY_DIR}/palvoria.desktop" DESTINATION share/applications)
install(FILES "${assets_folder}/art/app-icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME palvoria.png)

# The icons' licence asks for the credit that the README gives; the others ask to be passed on whole.
set(documents share/doc/palvoria)
install(FILES README.md DESTINATION ${documents})
foreach(family cinzel lato)
  install(FILES "${font_packages}/${family}/LICENSE" DESTINATION ${documents} RENAME LICENSE-${family})
endforeach()
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION ${documents}
        RENAME LICENSE-sound-font)

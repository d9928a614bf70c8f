# The `assets` target fills the folder of that name beside the programs. See docs/art-and-sound.md.
set(assets_folder "${PROJECT_BINARY_DIR}/assets")
set(font_packages "${PROJECT_SOURCE_DIR}/node_modules/@fontsource")
if(NOT EXISTS "${font_packages}")
  message(FATAL_ERROR "The icons and fonts are not installed. Run `npm ci`, or ./play, which does it for you.")
endif()

file(MAKE_DIRECTORY "${assets_folder}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${assets_folder}/content" SYMBOLIC)

function(palvoria_font name family variant)
  set(stem "${font_packages}/${family}/files/${family}-latin")
  configure_file("${stem}-${variant}.woff2" "${assets_folder}/fonts/${name}.woff2" COPYONLY)
  configure_file("${stem}-ext-${variant}.woff2" "${assets_folder}/fonts/${name}-ext.woff2" COPYONLY)
endfunction()

palvoria_font(cinzel-700 cinzel 700-normal)
palvoria_font(lato-400 lato 400-normal)
palvoria_font(lato-700 lato 700-normal)
palvoria_font(lato-900 lato 900-normal)
palvoria_font(lato-400-italic lato 400-italic)

# Both steps run on every build and work out for themselves what has changed.
add_custom_target(art COMMAND art-tool COMMENT "Painting")
add_custom_target(sound COMMAND sound-tool COMMENT "Recording")
add_custom_target(assets)
add_dependencies(assets art sound)

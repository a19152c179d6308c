# The browser build (the `web` preset, em++): the game as hatchmath.js + .wasm + .data, and the site
# around it in HATCHMATH_WEB_SITE: the page, the manifest, the service worker that keeps every file
# for offline play, and icons drawn by our own renderer (the host's hatchmath-cli, HATCHMATH_HOST_CLI).
set(HATCHMATH_WEB_SITE ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the browser build's site goes")
set(HATCHMATH_HOST_CLI "" CACHE FILEPATH "A native hatchmath-cli, to draw the icons")
if(NOT HATCHMATH_HOST_CLI)
  message(FATAL_ERROR "The browser build draws its icons with a native hatchmath-cli: set HATCHMATH_HOST_CLI")
endif()
set(HM_WEB_STAGE ${CMAKE_BINARY_DIR}/stage)
set(HM_WEB_FONTS ${HM_WEB_STAGE}/fonts)
file(MAKE_DIRECTORY ${HM_WEB_FONTS})

# [SECTION] Fonts: only the glyphs the game can show (see tools/web/font-glyphs.py).
file(GLOB_RECURSE HM_WEB_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*.json ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
set(HM_JP_FONT /usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf)
set(HM_LATIN_FONT /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
add_custom_command(OUTPUT ${HM_WEB_STAGE}/glyphs-jp.txt ${HM_WEB_STAGE}/glyphs-latin.txt
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/font-glyphs.py ${HM_WEB_STAGE}/glyphs-jp.txt
          ${HM_WEB_STAGE}/glyphs-latin.txt ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${HM_WEB_TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/tools/web/font-glyphs.py
  COMMENT "Listing the glyphs the game shows")
# Hinting and layout tables are dropped: stb_truetype reads outlines, metrics and kerning only.
set(HM_SUBSET_FLAGS --no-hinting --layout-features= --name-IDs=* --notdef-outline)
add_custom_command(OUTPUT ${HM_WEB_FONTS}/MTLmr3m.ttf
  COMMAND pyftsubset ${HM_JP_FONT} --text-file=${HM_WEB_STAGE}/glyphs-jp.txt
          --output-file=${HM_WEB_FONTS}/MTLmr3m.ttf ${HM_SUBSET_FLAGS} 2>/dev/null
  DEPENDS ${HM_WEB_STAGE}/glyphs-jp.txt ${HM_JP_FONT}
  COMMENT "Subsetting the Japanese face")
add_custom_command(OUTPUT ${HM_WEB_FONTS}/Andika-Regular.ttf
  COMMAND pyftsubset ${HM_LATIN_FONT} --text-file=${HM_WEB_STAGE}/glyphs-latin.txt
          --output-file=${HM_WEB_FONTS}/Andika-Regular.ttf ${HM_SUBSET_FLAGS} 2>/dev/null
  DEPENDS ${HM_WEB_STAGE}/glyphs-latin.txt ${HM_LATIN_FONT}
  COMMENT "Subsetting the Latin face")
add_custom_target(hm_web_fonts DEPENDS ${HM_WEB_FONTS}/MTLmr3m.ttf ${HM_WEB_FONTS}/Andika-Regular.ttf)

# [SECTION] The module.
# The screens are wired by the same code as the desktop window's.
file(GLOB HM_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
list(APPEND HM_WEB_SOURCES ${CMAKE_SOURCE_DIR}/app/game/GameWiring.cpp)
file(GLOB_RECURSE HM_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
set(HM_WEB_MODULE ${CMAKE_BINARY_DIR}/module)
add_executable(hatchmath-web ${HM_WEB_SOURCES})
add_dependencies(hatchmath-web hm_web_fonts)
set_target_properties(hatchmath-web PROPERTIES OUTPUT_NAME hatchmath SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${HM_WEB_MODULE}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/WebPage.js;${CMAKE_SOURCE_DIR}/platform/web/WebBridge.js;${HM_WEB_DATA};${HM_WEB_FONTS}/MTLmr3m.ttf;${HM_WEB_FONTS}/Andika-Regular.ttf")
target_link_libraries(hatchmath-web PRIVATE hatchmath_app)
target_compile_options(hatchmath-web PRIVATE ${HATCHMATH_WARNINGS})
target_link_options(hatchmath-web PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sEXPORTED_RUNTIME_METHODS=ccall,FS -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  --pre-js ${CMAKE_SOURCE_DIR}/platform/web/WebPage.js --js-library ${CMAKE_SOURCE_DIR}/platform/web/WebBridge.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data" "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${HM_WEB_FONTS}@/data/fonts")

# [SECTION] The site.
set(HM_WEB_ICONS "")
foreach(size 192 512)
  set(icon ${HM_WEB_STAGE}/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${HATCHMATH_HOST_CLI} render --icon ${size} --out ${icon}
    DEPENDS ${HATCHMATH_HOST_CLI}
    COMMENT "Drawing the ${size}px web icon")
  list(APPEND HM_WEB_ICONS ${icon})
endforeach()
file(GLOB HM_WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
add_custom_command(OUTPUT ${HATCHMATH_WEB_SITE}/sw.js
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/assemble-site.py ${HATCHMATH_WEB_SITE}
          ${CMAKE_SOURCE_DIR}/web/site ${HM_WEB_MODULE}/hatchmath.js ${HM_WEB_MODULE}/hatchmath.wasm
          ${HM_WEB_MODULE}/hatchmath.data ${HM_WEB_ICONS}
  DEPENDS hatchmath-web ${HM_WEB_ICONS} ${HM_WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/tools/web/assemble-site.py
  COMMENT "Assembling the site in ${HATCHMATH_WEB_SITE}")
add_custom_target(hm_web_site ALL DEPENDS ${HATCHMATH_WEB_SITE}/sw.js)

# What an installed HatchMath needs besides its binaries and data: a desktop entry, AppStream
# metadata, icons drawn by our own renderer, manual pages made from --help, and the Debian package.
# Fonts are not installed: the game finds them in /usr/share/fonts, where their Debian packages put them.
set(HM_APP_ID org.hatchmath.HatchMath)
set(HM_PACKAGING_SRC ${CMAKE_SOURCE_DIR}/packaging)
set(HM_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(HM_ICON_SIZES 16 22 24 32 48 64 128 256 512)
file(MAKE_DIRECTORY ${HM_PACKAGING_OUT})

configure_file(${HM_PACKAGING_SRC}/${HM_APP_ID}.metainfo.xml.in ${HM_PACKAGING_OUT}/${HM_APP_ID}.metainfo.xml @ONLY)
configure_file(${HM_PACKAGING_SRC}/changelog.in ${HM_PACKAGING_OUT}/changelog @ONLY)

set(HM_PACKAGING_OUTPUTS "")
foreach(size ${HM_ICON_SIZES})
  set(icon ${HM_PACKAGING_OUT}/icons/${size}x${size}/${HM_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HM_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND hatchmath-cli render --icon ${size} --out ${icon}
    DEPENDS hatchmath-cli
    COMMENT "Drawing the ${size}px icon")
  list(APPEND HM_PACKAGING_OUTPUTS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed the way Debian wants (-9, no name or time stamp) so the package is reproducible.
add_custom_command(OUTPUT ${HM_PACKAGING_OUT}/changelog.gz
  COMMAND gzip -9nc ${HM_PACKAGING_OUT}/changelog > ${HM_PACKAGING_OUT}/changelog.gz
  DEPENDS ${HM_PACKAGING_OUT}/changelog)
list(APPEND HM_PACKAGING_OUTPUTS ${HM_PACKAGING_OUT}/changelog.gz)

find_program(HM_HELP2MAN help2man)
function(hm_manual_page target section summary)
  set(man ${HM_PACKAGING_OUT}/${target}.${section})
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${HM_HELP2MAN} --no-info --section=${section} "--name=${summary}" --output=${man}
            $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${man}
    DEPENDS ${target}
    COMMENT "Writing the manual page of ${target}")
  set(HM_PACKAGING_OUTPUTS ${HM_PACKAGING_OUTPUTS} ${man}.gz PARENT_SCOPE)
  install(FILES ${man}.gz DESTINATION share/man/man${section})
endfunction()
if(HM_HELP2MAN)
  hm_manual_page(hatchmath 6 "arithmetic drill game for children")
  hm_manual_page(hatchmath-cli 1 "HatchMath questions, data checks and renders")
else()
  message(WARNING "help2man not found: no manual pages; run scripts/setup-deps")
endif()
add_custom_target(hm_packaging_files ALL DEPENDS ${HM_PACKAGING_OUTPUTS})

install(FILES ${HM_PACKAGING_SRC}/${HM_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${HM_PACKAGING_OUT}/${HM_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${HM_PACKAGING_SRC}/copyright ${HM_PACKAGING_OUT}/changelog.gz DESTINATION share/doc/hatchmath)

# [SECTION] The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hatchmath)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The HatchMath developers")
set(CPACK_PACKAGE_CONTACT "The HatchMath developers <dev@hatchmath.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill game for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "HatchMath is an arithmetic drill game for children of Japanese
elementary school, grades 1 to 6. A child picks a course and races a timer:
questions appear on a plate and every solved one sends energy to an egg that
hatches into a monster and levels up. Menus are in Japanese and English.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Education rather than games: Debian keeps games in /usr/games, and a drill belongs with learning.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hatchmath.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-motoya-l-maruberi, fonts-sil-andika")
set(CPACK_STRIP_FILES ON)
# Debian packages live under /usr whatever prefix the build was configured for.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

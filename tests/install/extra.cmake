# The installed game, in a scratch root, and the files desktops read about it.
set(HM_INSTALL_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_install.sh)
add_test(NAME Install.Tree COMMAND ${HM_INSTALL_CHECK} ${CMAKE_BINARY_DIR} tree)
add_test(NAME Install.DebianPackage COMMAND ${HM_INSTALL_CHECK} ${CMAKE_BINARY_DIR} deb)
set_tests_properties(Install.Tree Install.DebianPackage PROPERTIES TIMEOUT 600 LABELS gl COST 100)
add_test(NAME Install.DesktopEntry
  COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/org.hatchmath.HatchMath.desktop)
add_test(NAME Install.Metainfo
  COMMAND appstreamcli validate --no-net --explain
          ${CMAKE_BINARY_DIR}/packaging/org.hatchmath.HatchMath.metainfo.xml)
set_tests_properties(Install.DesktopEntry Install.Metainfo PROPERTIES LABELS unit)

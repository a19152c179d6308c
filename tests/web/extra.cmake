# The browser tests (web/tests/*.test.mjs): the web build in build/web, played in the system's
# Chromium. `make test` builds the site first; each file is one test so they run side by side.
file(GLOB HM_BROWSER_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/tests/*.test.mjs)
foreach(file ${HM_BROWSER_TESTS})
  get_filename_component(name ${file} NAME_WE)
  add_test(NAME Browser.${name} COMMAND node --test ${file} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/web)
  set_tests_properties(Browser.${name} PROPERTIES LABELS browser TIMEOUT 900 COST 200
    ENVIRONMENT "HATCHMATH_WEB_SITE=${CMAKE_SOURCE_DIR}/build/web")
endforeach()

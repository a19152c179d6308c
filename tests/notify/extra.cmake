# The reminder path runs against a notification server of the tests' own on a private session bus.
add_executable(hatchmath_fake_notification_server ${CMAKE_CURRENT_LIST_DIR}/FakeNotificationServer.cpp)
target_link_libraries(hatchmath_fake_notification_server PRIVATE PkgConfig::DBUS nlohmann_json::nlohmann_json)
target_compile_options(hatchmath_fake_notification_server PRIVATE ${HATCHMATH_WARNINGS})
add_dependencies(hatchmath_tests hatchmath_fake_notification_server)
target_compile_definitions(hatchmath_tests PRIVATE
  HATCHMATH_FAKE_NOTIFICATION_SERVER="$<TARGET_FILE:hatchmath_fake_notification_server>")

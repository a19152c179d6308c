# The crash test kills a real process in the middle of its writes; this is that process.
add_executable(hatchmath_store_crash_child ${CMAKE_CURRENT_LIST_DIR}/StoreCrashChild.cpp)
target_link_libraries(hatchmath_store_crash_child PRIVATE hatchmath_app)
target_compile_options(hatchmath_store_crash_child PRIVATE ${HATCHMATH_WARNINGS})
add_dependencies(hatchmath_tests hatchmath_store_crash_child)
target_compile_definitions(hatchmath_tests PRIVATE
  HATCHMATH_STORE_CRASH_CHILD="$<TARGET_FILE:hatchmath_store_crash_child>")

# The game executable is started by a smoke test (offscreen video, no audio device).
if(TARGET hatchmath)
  add_dependencies(hatchmath_tests hatchmath)
  target_compile_definitions(hatchmath_tests PRIVATE HATCHMATH_GAME_PATH="$<TARGET_FILE:hatchmath>")
endif()

# Plays until the result shows, then waits for the kill that checks the record reached the disk.
add_executable(hatchmath_play_result_child ${CMAKE_CURRENT_LIST_DIR}/PlayResultChild.cpp)
target_link_libraries(hatchmath_play_result_child PRIVATE hatchmath_app)
target_compile_options(hatchmath_play_result_child PRIVATE ${HATCHMATH_WARNINGS})
add_dependencies(hatchmath_tests hatchmath_play_result_child)
target_compile_definitions(hatchmath_tests PRIVATE
  HATCHMATH_PLAY_RESULT_CHILD="$<TARGET_FILE:hatchmath_play_result_child>")

# The browser build's stand-ins for what the native build finds on the system. em++ must never see
# /usr/include (the host's libc headers would shadow its own), so the two header-only libraries come
# in through a folder of links to just their headers.
set(HM_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${HM_WEB_INCLUDE})
if(NOT EXISTS ${HM_WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${HM_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()
set(HM_STB_INCLUDE ${HM_WEB_INCLUDE}/stb)
file(MAKE_DIRECTORY ${HM_STB_INCLUDE})
file(GLOB HM_STB_HEADERS /usr/include/stb/*.h)
foreach(header ${HM_STB_HEADERS})
  get_filename_component(name ${header} NAME)
  if(NOT EXISTS ${HM_STB_INCLUDE}/${name})
    file(CREATE_LINK ${header} ${HM_STB_INCLUDE}/${name} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${HM_WEB_INCLUDE})

# The game reports bad data with exceptions; emscripten leaves them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# em++ is clang, which also warns of a member that hides a virtual of another arity (View::Start
# beside a Start(entry)); the tree is written to GCC's -Wall, where that is deliberate and allowed.
list(APPEND HATCHMATH_WARNINGS -Wno-overloaded-virtual)

# The native Windows build, cross-compiled with mingw-w64 (see the toolchain
# files beside this one): ring 1, the Win32 platform layer and one statically
# linked mendrix.exe. Ring-1 unit tests run through Wine.

# Only the header folder: Debian's CMake package would put the build
# machine's /usr/include on the cross compiler's include path.
find_path(NLOHMANN_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT NLOHMANN_JSON_HEADERS)
  message(FATAL_ERROR "nlohmann/json.hpp not found (nlohmann-json3-dev)")
endif()
set(NLOHMANN_JSON_ONLY ${CMAKE_BINARY_DIR}/nlohmann-json-headers)
file(MAKE_DIRECTORY ${NLOHMANN_JSON_ONLY})
file(CREATE_LINK ${NLOHMANN_JSON_HEADERS}/nlohmann ${NLOHMANN_JSON_ONLY}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${NLOHMANN_JSON_ONLY})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

find_package(JPEG REQUIRED)

# Unicode throughout: the W functions and wmain.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS
  src/app/*.cpp src/authoring/*.cpp src/config/*.cpp src/skin/*.cpp src/menu/*.cpp
  src/system/*.cpp src/controls/*.cpp)
# The file-system queries are ring 2 on Windows as on Linux, but called from
# ring 1's free functions, so they go into the core library.
add_library(mendrix_core STATIC ${CORE_SOURCES} src/platform/executable_file.cpp
  src/platform/win32/win32_file_system.cpp src/platform/win32/wide_string.cpp)
configure_file(cmake/version.h.in generated/version.h @ONLY)
target_include_directories(mendrix_core PUBLIC src ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(mendrix_core PUBLIC JPEG::JPEG nlohmann_json::nlohmann_json)
target_compile_definitions(mendrix_core PUBLIC
  MENDRIX_ABOUT_MAIL="${MENDRIX_ABOUT_MAIL}"
  MENDRIX_ABOUT_AUTHOR="${MENDRIX_ABOUT_AUTHOR}"
  MENDRIX_ABOUT_HOME="${MENDRIX_ABOUT_HOME}"
  MENDRIX_ABOUT_HOME_CAPTION="${MENDRIX_ABOUT_HOME_CAPTION}"
  MENDRIX_ABOUT_GUESTBOOK="${MENDRIX_ABOUT_GUESTBOOK}")

# Ring 2: windows, drawing and services on the Win32 API.
file(GLOB_RECURSE WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
list(REMOVE_ITEM WIN32_SOURCES ${PROJECT_SOURCE_DIR}/src/platform/win32/win32_file_system.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/win32/wide_string.cpp)
add_library(mendrix_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(mendrix_win32 PUBLIC mendrix_core
  user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 advapi32 winmm msimg32)

if(EXISTS ${PROJECT_SOURCE_DIR}/src/main_win32.cpp)
  # The resources go into the program itself: a library's would be dropped.
  add_executable(mendrix WIN32 src/main_win32.cpp src/platform/win32/mendrix.rc)
  set_property(SOURCE src/platform/win32/mendrix.rc APPEND PROPERTY COMPILE_OPTIONS
    -I${PROJECT_SOURCE_DIR} -I${CMAKE_CURRENT_BINARY_DIR}/generated)
  target_link_libraries(mendrix PRIVATE mendrix_win32)
  target_link_options(mendrix PRIVATE -municode)
  set_target_properties(mendrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

if(MENDRIX_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

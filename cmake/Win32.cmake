# The native Windows build (MENDRIX_PLATFORM win32), cross-compiled with
# mingw-w64 (see the toolchain files beside this one): the Win32 platform
# layer and one statically linked mendrix.exe. Ring-1 unit tests run
# through Wine.

# Ring 2: windows, drawing and services on the Win32 API, wide functions.
file(GLOB_RECURSE WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
add_library(mendrix_win32 STATIC ${WIN32_SOURCES})
target_compile_definitions(mendrix_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(mendrix_win32 PUBLIC mendrix_platform_headers
  user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 windowscodecs advapi32 winmm msimg32 normaliz)

# Everything a program on the Win32 platform links, ring 1 first.
add_library(mendrix_platform INTERFACE)
target_link_libraries(mendrix_platform INTERFACE mendrix_core mendrix_win32 mendrix_null mendrix_json)

# The resources go into the program itself: a library's would be dropped.
add_executable(mendrix WIN32 src/main_win32.cpp src/win32_backend.cpp src/platform/win32/mendrix.rc)
target_link_libraries(mendrix PRIVATE mendrix_platform)
target_link_options(mendrix PRIVATE -municode)
set_property(SOURCE src/platform/win32/mendrix.rc APPEND PROPERTY COMPILE_OPTIONS
  -I${PROJECT_SOURCE_DIR} -I${CMAKE_CURRENT_BINARY_DIR}/generated)
set_target_properties(mendrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(MENDRIX_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()

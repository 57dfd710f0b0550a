# nlohmann-json for the Windows build from its header folder only: Debian's
# CMake package would put the build machine's /usr/include on the cross
# compiler's include path.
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

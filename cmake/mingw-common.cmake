# Shared part of the mingw-w64 toolchain files; MINGW_TRIPLET is set by the
# file that includes this one.
set(CMAKE_SYSTEM_NAME Windows)
set(MENDRIX_PLATFORM win32 CACHE STRING "The platform the program is built for")

# The posix thread model: the win32 one has no std::thread or std::mutex,
# and the bare compiler names point at it once both are installed.
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)
set(CMAKE_AR ${MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Our own libraries built for this target (libjpeg) live in MINGW_DEPS_PREFIX.
set(MINGW_DEPS_PREFIX "" CACHE PATH "Prefix holding the libraries built for this target")
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${MINGW_DEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file with no DLL beside it: libgcc, libstdc++ and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Tests and test discovery run the Windows programs through Wine.
find_program(MINGW_WINE wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MINGW_WINE})

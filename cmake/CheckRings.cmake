# Fails when a file of ring 1 (the system's own code and the platform's
# interface headers) includes a toolkit, GLib, X11, SDL, POSIX, Windows or
# JSON library header, or a header of one platform's layer.
#   cmake -DRING1_ROOT=<the src folder> -P CheckRings.cmake
if(NOT RING1_ROOT)
  message(FATAL_ERROR "RING1_ROOT is not set")
endif()

set(files)
foreach(folder app authoring config skin menu system controls)
  file(GLOB_RECURSE found ${RING1_ROOT}/${folder}/*.h ${RING1_ROOT}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
file(GLOB interfaces ${RING1_ROOT}/platform/*.h)
list(APPEND files ${interfaces})

set(forbidden_system "<(Q[A-Za-z]|glib|gio|gdk|gtk|X11/|SDL|sys/|unistd\\.h|dirent\\.h|fcntl\\.h|pthread\\.h|nlohmann/|windows\\.h)")
set(forbidden_layer "\"platform/(qt|linux|posix|null|win32|json)/")
set(offences)
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    if(line MATCHES "${forbidden_system}" OR line MATCHES "${forbidden_layer}")
      file(RELATIVE_PATH shown ${RING1_ROOT} ${file})
      list(APPEND offences "  ${shown}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" text)
  message(FATAL_ERROR "ring 1 includes platform headers:\n${text}")
endif()

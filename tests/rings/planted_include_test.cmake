# The ring check on trees made here: a clean one passes, and each planted
# include of a platform header fails it, named with its file.
#   cmake -DCHECK=<CheckRings.cmake> -DWORK=<scratch folder> -P planted_include_test.cmake
set(planted
  "menu/planted.cpp|#include <QWidget>"
  "config/planted.h|#include <glib.h>"
  "app/planted.cpp|#include <gio/gio.h>"
  "skin/planted.cpp|#include <X11/Xlib.h>"
  "system/planted.cpp|#include <SDL2/SDL_mixer.h>"
  "authoring/planted.cpp|#include <sys/stat.h>"
  "controls/planted.cpp|#include <unistd.h>"
  "menu/planted.cpp|  #  include <dirent.h>"
  "config/planted.cpp|#include <fcntl.h>"
  "authoring/planted.cpp|#include <nlohmann/json.hpp>"
  "platform/planted.h|#include <windows.h>"
  "skin/planted.cpp|#include \"platform/qt/qt_bitmap.h\""
  "app/planted.cpp|#include \"platform/posix/program_command.h\"")

function(make_tree root extra_path extra_line)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/menu/clean.cpp "#include <queue>\n#include <string>\n#include \"platform/file_system.h\"\n")
  file(WRITE ${root}/platform/clean.h "#include <cstdint>\n")
  if(extra_path)
    file(WRITE ${root}/${extra_path} "${extra_line}\nint planted;\n")
  endif()
endfunction()

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DRING1_ROOT=${root} -P ${CHECK}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

make_tree(${WORK}/clean "" "")
run_check(${WORK}/clean code text)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a clean tree failed the check:\n${text}")
endif()

foreach(entry ${planted})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} path)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${entry}" ${from} -1 line)
  make_tree(${WORK}/planted ${path} "${line}")
  run_check(${WORK}/planted code text)
  if(code EQUAL 0)
    message(FATAL_ERROR "the check let through ${path}: ${line}")
  endif()
  string(FIND "${text}" "${path}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "the check failed without naming ${path}:\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK}/clean ${WORK}/planted)

# What `make install` (cmake --install) puts beside the program: the desktop
# entry with its file type, its icon, the manual page and the README.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/data/mendrix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/mendrix-menu.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/mendrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Desktops find the entry by its file types through these caches; a staged
# install leaves them to the package's own triggers.
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    foreach(step mime:update-mime-database applications:update-desktop-database)
      string(REPLACE \":\" \";\" step \${step})
      list(GET step 0 folder)
      list(GET step 1 tool)
      find_program(tool_path \${tool})
      if(tool_path)
        execute_process(COMMAND \${tool_path} \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/\${folder})
      endif()
      unset(tool_path CACHE)
    endforeach()
  endif()")

# The manual page is made from `mendrix --help`, so the two cannot differ.
if(NOT CMAKE_CROSSCOMPILING)
  find_program(HELP2MAN help2man REQUIRED)
  set(DOCDIR ${CMAKE_INSTALL_FULL_DOCDIR})
  configure_file(${PROJECT_SOURCE_DIR}/data/mendrix.h2m.in ${CMAKE_BINARY_DIR}/mendrix.h2m @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/mendrix.1
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1
            --version-string=${PROJECT_VERSION}
            --include=${CMAKE_BINARY_DIR}/mendrix.h2m --output=${CMAKE_BINARY_DIR}/mendrix.1
            $<TARGET_FILE:mendrix>
    DEPENDS mendrix ${CMAKE_BINARY_DIR}/mendrix.h2m
    VERBATIM)
  add_custom_target(mendrix_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/mendrix.1)
  install(FILES ${CMAKE_BINARY_DIR}/mendrix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

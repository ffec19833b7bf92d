# Run by CPack once it has installed the package's files into its staging
# folder: strips every ELF file there (the programs, and any library or module
# beside them) as Debian's dh_strip does, also removing the .comment and .note
# sections, which only name the compiler and are of no use in a package.
if(NOT CPACK_TEMPORARY_INSTALL_DIRECTORY)
  message(FATAL_ERROR "CPack did not name its staging folder")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${files})
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  set(options --remove-section=.comment --remove-section=.note)
  # A library keeps the symbols that relocations need.
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND options --strip-unneeded)
  endif()
  execute_process(COMMAND ${CPACK_KOVIRA_STRIP} ${options} ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${CPACK_KOVIRA_STRIP} ${options} ${file} failed")
  endif()
endforeach()

# The example lessons beside the window program in the build folder, as the
# packages hold them (examples\ beside kovira.exe): index.json, each lesson's
# network as data/examples keeps it (the native program makes the networks:
# this build cannot run it) and its questions, UTF-8 as they are.
# Sets KOVIRA_WIN_EXAMPLES_DIR and KOVIRA_WIN_EXAMPLE_FILES; the target
# kovira_win_examples puts them there.
include(${PROJECT_SOURCE_DIR}/data/examples/lessons.cmake)
get_target_property(window_dir ${window_target} BINARY_DIR)
set(KOVIRA_WIN_EXAMPLES_DIR ${window_dir}/examples)
kovira_write_examples_index(${KOVIRA_WIN_EXAMPLES_DIR}/index.json)
set(KOVIRA_WIN_EXAMPLE_FILES ${KOVIRA_WIN_EXAMPLES_DIR}/index.json)
foreach(name IN LISTS KOVIRA_EXAMPLE_LESSONS)
  set(lesson_files ${name}.kvr)
  foreach(language IN LISTS KOVIRA_EXAMPLE_LANGUAGES)
    list(APPEND lesson_files ${name}.${language}.txt)
  endforeach()
  foreach(file IN LISTS lesson_files)
    add_custom_command(OUTPUT ${KOVIRA_WIN_EXAMPLES_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${KOVIRA_EXAMPLES_SOURCE_DIR}/${file}
                               ${KOVIRA_WIN_EXAMPLES_DIR}/${file}
                       DEPENDS ${KOVIRA_EXAMPLES_SOURCE_DIR}/${file})
    list(APPEND KOVIRA_WIN_EXAMPLE_FILES ${KOVIRA_WIN_EXAMPLES_DIR}/${file})
  endforeach()
endforeach()
add_custom_target(kovira_win_examples ALL DEPENDS ${KOVIRA_WIN_EXAMPLE_FILES})

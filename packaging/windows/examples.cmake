# The example lessons beside the window program in the build folder, as the
# packages hold them (examples\ beside kovira.exe): index.json, each lesson's
# network as data/examples keeps it (the native program makes the networks:
# this build cannot run it) and its questions, UTF-8 as they are.
# Sets KOVIRA_WIN_EXAMPLES_DIR and KOVIRA_WIN_EXAMPLE_FILES; the target
# kovira_win_examples puts them there.
include(${PROJECT_SOURCE_DIR}/data/examples/lessons.cmake)
get_target_property(window_dir ${window_target} BINARY_DIR)
set(KOVIRA_WIN_EXAMPLES_DIR ${window_dir}/examples)
kovira_place_examples(${KOVIRA_WIN_EXAMPLES_DIR} lesson_copies)
set(KOVIRA_WIN_EXAMPLE_FILES ${KOVIRA_WIN_EXAMPLES_DIR}/index.json ${lesson_copies})
add_custom_target(kovira_win_examples ALL DEPENDS ${KOVIRA_WIN_EXAMPLE_FILES})

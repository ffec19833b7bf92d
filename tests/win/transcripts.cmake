# The console program under Wine: every transcript case compared with the
# expected output of Linux, and the checks of its streams (exit statuses,
# --export-dot, long lines, pipes). Included by tests/win/CMakeLists.txt; the
# 64-bit and the 32-bit build each run their own program.
add_test(NAME win.console_transcripts
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/transcripts.sh $<TARGET_FILE:kovira_console>)
set_tests_properties(win.console_transcripts PROPERTIES TIMEOUT 600)

# The console program in a console (Wine's console on a terminal, which tmux
# types into): characters beyond ASCII, Up, a field's offered text.
add_test(NAME win.console_in_a_console
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/transcripts_console.sh $<TARGET_FILE:kovira_console>)
set_tests_properties(win.console_in_a_console PROPERTIES TIMEOUT 120)

# Without a mode the console program starts the window program beside it (a
# stand-in that writes down its command line) and returns.
add_executable(kovira_window_stub transcripts_window_stub.cpp)
target_link_libraries(kovira_window_stub PRIVATE kovira_win_flags)
add_test(NAME win.console_starts_the_window
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/transcripts_window_launch.sh
                 $<TARGET_FILE:kovira_console> $<TARGET_FILE:kovira_window_stub>)
set_tests_properties(win.console_starts_the_window PROPERTIES TIMEOUT 120)

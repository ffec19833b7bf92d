# The console program under Wine: every transcript case compared with the
# expected output of Linux, and the checks of its streams (exit statuses,
# --export-dot, long lines, pipes). Included by tests/win/CMakeLists.txt; the
# 64-bit and the 32-bit build each run their own program.
add_test(NAME win.console_transcripts
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/transcripts.sh $<TARGET_FILE:kovira_console>)
set_tests_properties(win.console_transcripts PROPERTIES TIMEOUT 600)

# The window program in a real X window: Xvfb, Wine and xdotool's keys
# (xvfb_window_check.sh). Included by tests/win/CMakeLists.txt; the 64-bit and
# the 32-bit build each run their own program. Skipped (77) when Xvfb,
# xdotool, xwd or Wine is missing.
add_test(NAME win.xvfb_window_check
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/xvfb_window_check.sh $<TARGET_FILE:kovira_window>)
set_tests_properties(win.xvfb_window_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)

# The core's unit tests (paths relative to tests/), built natively and, with
# Emscripten, for node (tests/web_core).
set(KOVIRA_CORE_TEST_SOURCES
  core/language/help_text_test.cpp
  core/language/sentence_invariants_test.cpp
  core/language/sentences_test.cpp
  core/language/understood_forms_test.cpp
  core/language/word_scanner_test.cpp
  core/model/node_table_test.cpp
  core/model/packed_bytes_test.cpp
  core/model/undo_history_test.cpp
  core/reasoning/answer_record_test.cpp
  core/reasoning/inheritance_search_test.cpp
  core/reasoning/search_walk_test.cpp
  core/session/kept_desktop_test.cpp
  core/session/session_test.cpp
  core/storage/charset_test.cpp
  core/storage/network_file_test.cpp
  core/storage/network_format_test.cpp
  core/storage/open_network_file_test.cpp
  core/storage/safe_file_write_test.cpp
  core/views/answer_explanation_test.cpp
  core/views/network_dot_test.cpp
  core/views/network_graph_test.cpp
  core/views/network_listing_test.cpp
  core/views/search_highlight_test.cpp
  core/views/visible_text_test.cpp
)

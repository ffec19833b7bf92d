# The example lessons, in the order the menus list them. Each NAME has here
# its script NAME.txt (the lines that make its network, its title set by the
# ":title" line) and its questions NAME.en.txt and NAME.hu.txt; its network
# NAME.kvr is made from the script.
set(KOVIRA_EXAMPLE_LESSONS animals family vehicles)
set(KOVIRA_EXAMPLE_LANGUAGES en hu)
set(KOVIRA_EXAMPLES_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# kovira_example_title(NAME VAR): the title NAME's script gives its network,
# the line after ":title".
function(kovira_example_title name var)
  set(script ${KOVIRA_EXAMPLES_SOURCE_DIR}/${name}.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} lines)
  set(title "")
  set(next_is_title FALSE)
  foreach(line IN LISTS lines)
    if(next_is_title)
      set(title "${line}")
      break()
    endif()
    string(TOLOWER "${line}" lower)
    if(lower STREQUAL ":title")
      set(next_is_title TRUE)
    endif()
  endforeach()
  if(title STREQUAL "")
    message(FATAL_ERROR "${script} sets no title")
  endif()
  set(${var} "${title}" PARENT_SCOPE)
endfunction()

# kovira_write_examples_index(FILE): the index of the lessons that the
# desktop program and the page read (index.json).
function(kovira_write_examples_index file)
  set(entries "")
  foreach(name IN LISTS KOVIRA_EXAMPLE_LESSONS)
    kovira_example_title(${name} title)
    string(REPLACE "\\" "\\\\" title "${title}")
    string(REPLACE "\"" "\\\"" title "${title}")
    set(texts "")
    foreach(language IN LISTS KOVIRA_EXAMPLE_LANGUAGES)
      list(APPEND texts "\"${language}\": \"${name}.${language}.txt\"")
    endforeach()
    list(JOIN texts ", " texts)
    list(APPEND entries
         "    {\"file\": \"${name}.kvr\", \"title\": \"${title}\", \"questions\": {${texts}}}")
  endforeach()
  list(JOIN entries ",\n" entries)
  file(CONFIGURE OUTPUT ${file} CONTENT "{\n  \"examples\": [\n${entries}\n  ]\n}\n" @ONLY)
endfunction()

# kovira_place_examples(FOLDER VAR): the lessons as a program reads them, in
# FOLDER: the index written now, and rules that copy each lesson's network
# (as it is kept here) and its questions there. VAR: the copies, for a
# target to depend on.
function(kovira_place_examples folder var)
  kovira_write_examples_index(${folder}/index.json)
  set(copies "")
  foreach(name IN LISTS KOVIRA_EXAMPLE_LESSONS)
    set(lesson_files ${name}.kvr)
    foreach(language IN LISTS KOVIRA_EXAMPLE_LANGUAGES)
      list(APPEND lesson_files ${name}.${language}.txt)
    endforeach()
    foreach(file IN LISTS lesson_files)
      add_custom_command(OUTPUT ${folder}/${file}
                         COMMAND ${CMAKE_COMMAND} -E copy ${KOVIRA_EXAMPLES_SOURCE_DIR}/${file}
                                 ${folder}/${file}
                         DEPENDS ${KOVIRA_EXAMPLES_SOURCE_DIR}/${file})
      list(APPEND copies ${folder}/${file})
    endforeach()
  endforeach()
  set(${var} ${copies} PARENT_SCOPE)
endfunction()

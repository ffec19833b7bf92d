# The Debian package that `make package` builds (CPack, DEB generator). The
# libraries it needs are found by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kovira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kovira developers")
set(CPACK_PACKAGE_CONTACT "The Kovira developers <developers@kovira.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teach a semantic network in English sentences and question it")
set(CPACK_PACKAGE_DESCRIPTION
    "Kovira is a natural-language front end to a semantic-network knowledge base.
You teach it facts in short English sentences (TOM IS A CAT., A CAT'S COLOUR
IS GREY.) and ask it questions (WHAT IS TOM'S COLOUR?), which it answers by
inheritance. It runs as a desktop program and in a terminal, where scripts
can drive it.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Every installed program is stripped as Debian strips it (CPack's own
# stripping keeps the .comment and .note sections).
set(CPACK_KOVIRA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-package.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries loaded at run time, which no program names: Qt's window-system
# plugins, and libedit, which the terminal front end loads for a person at a
# terminal.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libedit2")
# The picture of a network is laid out by Graphviz's dot when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "graphviz")

include(CPack)

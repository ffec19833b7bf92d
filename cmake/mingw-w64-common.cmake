# What both MinGW-w64 toolchain files share (cmake/mingw-w64-x86_64.cmake,
# cmake/mingw-w64-i686.cmake), each having set CMAKE_SYSTEM_PROCESSOR and
# KOVIRA_MINGW_TRIPLE first: Debian's compilers of the POSIX threads variant,
# whose libstdc++ has std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${KOVIRA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KOVIRA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KOVIRA_MINGW_TRIPLE}-windres)

# Headers and libraries from the MinGW-w64 sysroot only; programs (the
# build's own tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KOVIRA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

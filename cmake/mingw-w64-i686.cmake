# Cross-building for 32-bit Windows with Debian's MinGW-w64 (the POSIX
# threads variant, whose libstdc++ has std::thread and std::mutex):
#   cmake -S . -B build-win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KOVIRA_MINGW_TRIPLE i686-w64-mingw32)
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


# SSE2 arithmetic, as on 64-bit (every processor Windows 10 runs on has it):
# the x87 unit's wider intermediate results would make the layout's
# comparisons of coordinates differ between the two programs.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# Built for Windows with MinGW-w64 (cmake/mingw-w64-x86_64.cmake or
# cmake/mingw-w64-i686.cmake as the toolchain file): the core, the Windows
# programs (src/win) and their tests, which run under Wine (tests/win).
# Nothing of Qt, the terminal front end or the page.
#
# Every program is linked statically (no DLL beside it) and stripped in a
# Release build. The Windows API is the Unicode one, for Windows 10 and later;
# the programs' own flags (-municode, wmain and wWinMain) are kovira_win_flags
# (src/win).

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "The build type" FORCE)
endif()

# For every file of the build, the core's too: the core includes <windows.h>
# in its Windows file system.
# -O2: the programs are small and fast enough so, and smaller than at -O3.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_definitions(UNICODE _UNICODE _WIN32_WINNT=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN)
add_link_options(-static -static-libgcc -static-libstdc++)
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)

add_subdirectory(src/core)
add_subdirectory(src/win)
# The zip and the installer: the target windows_packages.
add_subdirectory(packaging/windows)
# The benchmark's programs, built by `make bench-windows` only.
add_subdirectory(bench/win EXCLUDE_FROM_ALL)

if(BUILD_TESTING)
  enable_testing()
  add_subdirectory(tests/win)
endif()

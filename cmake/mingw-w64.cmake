# Cross-compiles for 64-bit Windows with mingw-w64 (Debian's posix-thread
# compilers) and runs what the build makes under Wine, so the data can be
# compiled by the Windows lexivane-mkdata and CTest runs the Windows tests.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# Programs are linked statically, the C++ run-time and zlib included, so no
# DLL has to ship beside them. Libraries are looked for only under the
# mingw sysroot and under the folders in LEXIVANE_MINGW_PREFIXES (for
# example a GoogleTest built for mingw).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LEXIVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEXIVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXIVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXIVANE_MINGW_TRIPLE}-windres)
set(CMAKE_ASM_COMPILER ${LEXIVANE_MINGW_TRIPLE}-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${LEXIVANE_MINGW_TRIPLE} ${LEXIVANE_MINGW_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Try-compiles re-read this file; they need the extra prefixes too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LEXIVANE_MINGW_PREFIXES)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# The static zlib rather than its import library.
set(ZLIB_USE_STATIC_LIBS ON)

# Debian installs no wine64; `wine` starts 64-bit programs as well.
find_program(LEXIVANE_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXIVANE_WINE})

# Cross-compilation for 32-bit Windows with mingw-w64 (posix thread model).
# Programs built with it run on Linux under Wine through tests/wine/wine-run.sh,
# in a private prefix inside the build tree.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(KESTOVAR_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER   ${KESTOVAR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESTOVAR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${KESTOVAR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTOVAR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 is the baseline of the Windows build; floating point uses it, not the x87 stack.
set(CMAKE_C_FLAGS_INIT   "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# Resource scripts are UTF-8 like the other sources. (windres reads "..."
# strings in this code page; it mangles non-ASCII text in L"..." strings.)
set(CMAKE_RC_FLAGS_INIT "-c 65001")

# Self-contained executables: no libgcc, libstdc++ or winpthread DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

get_filename_component(_kestovar_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      "${_kestovar_root}/tests/wine/wine-run.sh;--prefix=${CMAKE_BINARY_DIR}/wineprefix")
endif()
unset(_kestovar_root)

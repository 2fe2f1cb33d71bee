# GoogleTest for both trees. The host uses the installed libraries when present;
# the Windows tree (and a host without them) builds the sources in
# /usr/src/googletest with the tree's own compiler and flags.

set(KESTOVAR_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
endif()

if(NOT TARGET GTest::gtest_main)
  if(NOT EXISTS "${KESTOVAR_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest sources not found in ${KESTOVAR_GOOGLETEST_SOURCE} "
                        "(Debian package googletest)")
  endif()
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
  add_subdirectory("${KESTOVAR_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()

include(GoogleTest)

# Helpers shared by the folders' CMakeLists.

# kestovar_sources(<var> <dir>...): the .cpp files directly in the given folders
# (relative ones from the current source folder), found again on every build so
# new files need no change here.
function(kestovar_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# kestovar_target_options(<target>): warnings for the project's own code.
function(kestovar_target_options target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# kestovar_library(<name> [LINK <libs>...] [INCLUDE <dirs>...]): a static
# library from the .cpp files of the current folder; LINK and INCLUDE pass on to
# its users. A folder without sources yet gives an interface library, so
# targets that link it still configure and build.
function(kestovar_library name)
  cmake_parse_arguments(arg "" "" "LINK;INCLUDE" ${ARGN})
  kestovar_sources(sources .)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    kestovar_target_options(${name})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${arg_LINK})
  target_include_directories(${name} ${scope} ${arg_INCLUDE})
endfunction()

# quenthal_library(name FOLDERS a b ... [EXCLUDE file ...])
# A library of every source under the given folders. New files are picked up
# at the next build without touching this file. Static for the game; shared
# when QUENTHAL_SHARED_LIBS is on (the test build), so that the dozen test
# programs load one copy of each layer instead of linking their own.
function(quenthal_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${excluded}")
  endforeach()
  if(NOT sources)
    # A layer with no code yet still exists as a target.
    set(placeholder "${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp")
    file(WRITE "${placeholder}" "// ${name} has no sources yet.\n")
    set(sources "${placeholder}")
  endif()
  add_library(${name} ${QUENTHAL_LIBRARY_TYPE} ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# quenthal_heavy_template_units(file ...)
# The few units that instantiate Boost.Asio/Beast compile for minutes and need
# gigabytes under the sanitizers with full debug information. They are built
# without sanitizers and with line tables only; the code they call back into
# stays instrumented. Call it from the directory that adds the files' target.
function(quenthal_heavy_template_units)
  if(QUENTHAL_SANITIZE)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-fno-sanitize=all;-g1")
  endif()
endfunction()

# Sets `out` to every .cpp file below `folder`, so that adding a file edits no list.
function(pomble_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A layer is the static library pomble_<name>, made of the folder src/<name>. It may include only itself and the
# layers named in USES. PCH is a header to precompile.
function(pomble_layer name)
  cmake_parse_arguments(ARG "" "PCH" "USES;PUBLIC;PRIVATE" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  pomble_sources(sources ${folder})
  if(NOT sources)
    add_library(pomble_${name} INTERFACE)
    return()
  endif()
  add_library(pomble_${name} STATIC ${sources})
  list(TRANSFORM ARG_USES PREPEND pomble_ OUTPUT_VARIABLE used)
  target_include_directories(pomble_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(pomble_${name} PUBLIC ${used} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(ARG_PCH)
    target_precompile_headers(pomble_${name} PRIVATE ${ARG_PCH})
  endif()
  add_custom_command(TARGET pomble_${name} PRE_LINK
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layer ${folder} ${name} ${ARG_USES})
endfunction()

# Links layers whole. Components register themselves by name, so nothing else may refer to their object files.
function(pomble_link_whole target)
  foreach(layer IN LISTS ARGN)
    get_target_property(type pomble_${layer} TYPE)
    target_link_libraries(${target} PRIVATE pomble_${layer})
    if(type STREQUAL "STATIC_LIBRARY")
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_pomble_${layer} WHOLE_ARCHIVE)
    endif()
  endforeach()
endfunction()

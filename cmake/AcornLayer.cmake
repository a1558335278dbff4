# acorn_layer(NAME [DEPS outside libraries...] [PRIVATE_DEPS ...]) makes the
# library of one layer folder. It links the layers that cmake/Layers.cmake
# says NAME uses; the folder's CMakeLists adds only outside libraries. Sources
# are globbed so that adding a file needs no edit here.
set(ACORN_WARNINGS -Wall -Wextra)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

function(acorn_layer name)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT name IN_LIST ACORN_LAYERS)
    message(FATAL_ERROR "acorn_layer: '${name}' is not in cmake/Layers.cmake")
  endif()
  set(uses "")
  foreach(dep IN LISTS ACORN_LAYER_USES_${name})
    list(APPEND uses acorn_${dep})
  endforeach()
  acorn_layer_dir(${name} dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  # Nested layer folders (ui/components) are their own targets.
  foreach(other IN LISTS ACORN_LAYERS)
    acorn_layer_dir(${other} other_dir)
    if(NOT other STREQUAL name AND other_dir MATCHES "^${dir}/")
      list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other_dir}/")
    endif()
  endforeach()
  foreach(skip IN LISTS ACORN_LAYER_SKIP_${name})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${skip}/")
  endforeach()
  if(NOT srcs)
    # A layer with no code yet still exists so that dependants link.
    add_library(acorn_${name} INTERFACE)
    target_link_libraries(acorn_${name} INTERFACE ${uses} ${L_DEPS} ${L_PRIVATE_DEPS})
    target_include_directories(acorn_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    return()
  endif()
  add_library(acorn_${name} STATIC ${srcs})
  target_include_directories(acorn_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(acorn_${name} PRIVATE ${ACORN_WARNINGS})
  target_link_libraries(acorn_${name} PUBLIC ${uses} ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()

# The include check: one CTest case over every layer folder.
function(acorn_layer_include_check)
  add_test(NAME layer_includes
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)
endfunction()

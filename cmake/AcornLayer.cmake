# acorn_layer(NAME DEPS...) makes the library of one source folder. Sources are
# globbed so that adding a file needs no edit here; the folder's own
# CMakeLists names exactly which lower layers it may use.
set(ACORN_WARNINGS -Wall -Wextra)

function(acorn_layer name)
  cmake_parse_arguments(L "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Nested layer folders (ui/components) are their own targets.
  foreach(sub IN LISTS ACORN_NESTED_LAYERS)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT srcs)
    # A layer with no code yet still exists so that dependants link.
    add_library(acorn_${name} INTERFACE)
    target_link_libraries(acorn_${name} INTERFACE ${L_DEPS} ${L_PRIVATE_DEPS})
    target_include_directories(acorn_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    return()
  endif()
  add_library(acorn_${name} STATIC ${srcs})
  target_include_directories(acorn_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(acorn_${name} PRIVATE ${ACORN_WARNINGS})
  target_link_libraries(acorn_${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS})
endfunction()
set(ACORN_NESTED_LAYERS src/ui/components)

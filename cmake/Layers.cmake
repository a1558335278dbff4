# The one list of the code's layers, lowest first, and for each the layers it
# uses directly. A layer may include and link these and everything they may
# use in turn, never a layer above it. acorn_layer() links from this list and
# the CTest check `layer_includes` (cmake/CheckLayerIncludes.cmake) fails on
# any include that reaches outside it. A layer's folder is src/<name> unless
# named below.
set(ACORN_LAYERS
  engine toolkit util core input data assets motion sound ui ui_components
  services guide parent shell games app)

set(ACORN_LAYER_USES_engine "")
set(ACORN_LAYER_USES_toolkit engine)
set(ACORN_LAYER_USES_util engine)
set(ACORN_LAYER_USES_core util)
set(ACORN_LAYER_USES_input core)
set(ACORN_LAYER_USES_data core input)
set(ACORN_LAYER_USES_assets data toolkit)
set(ACORN_LAYER_USES_motion core toolkit)
set(ACORN_LAYER_USES_sound assets)
set(ACORN_LAYER_USES_ui motion assets)
set(ACORN_LAYER_USES_ui_components ui sound)
set(ACORN_LAYER_USES_services ui_components)
set(ACORN_LAYER_USES_guide ui_components)
set(ACORN_LAYER_USES_parent services)
set(ACORN_LAYER_USES_shell parent guide)
set(ACORN_LAYER_USES_games shell)
set(ACORN_LAYER_USES_app games)

set(ACORN_LAYER_DIR_ui_components src/ui/components)

# Folders of a layer that hold something else (a build tool with its own target).
set(ACORN_LAYER_SKIP_data src/data/tools)

# acorn_layer_dir(NAME OUT): the layer's folder, relative to the source root.
function(acorn_layer_dir name out)
  if(DEFINED ACORN_LAYER_DIR_${name})
    set(${out} ${ACORN_LAYER_DIR_${name}} PARENT_SCOPE)
  else()
    set(${out} src/${name} PARENT_SCOPE)
  endif()
endfunction()

# acorn_layer_closure(NAME OUT): every layer NAME may use, directly or not.
function(acorn_layer_closure name out)
  set(seen "")
  set(todo ${ACORN_LAYER_USES_${name}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      list(APPEND todo ${ACORN_LAYER_USES_${next}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

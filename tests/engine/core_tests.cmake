# Tests of the engine core (objects, components, time, routines, input).
acorn_test(engine_core_test
  SOURCES core_dispatch_list_test.cpp core_dispatchers_test.cpp core_lifecycle_test.cpp core_run_instances_test.cpp core_time_routine_test.cpp core_input_test.cpp core_window_size_test.cpp core_idle_pacing_test.cpp core_component_lookup_test.cpp
  LIBS acorn_engine acorn_engine_testfixtures)

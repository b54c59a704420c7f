if(TARGET tindrel_classic_interface)
  tindrel_bench(classic_ui_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/classic_ui_bench.cpp LIBS tindrel_classic_interface tindrel_engine_testing)
endif()

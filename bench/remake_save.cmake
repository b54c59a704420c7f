if(TARGET tindrel_remake_core AND TARGET tindrel_engine_testing)
  tindrel_bench(remake_save_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/remake_save_bench.cpp
    LIBS tindrel_remake_core tindrel_engine_testing)
endif()

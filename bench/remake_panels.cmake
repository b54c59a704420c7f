if(TARGET tindrel_remake_panels AND TARGET tindrel_engine_testing)
  tindrel_bench(remake_panels_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/remake_panels_bench.cpp
                LIBS tindrel_remake_panels tindrel_engine_testing)
endif()

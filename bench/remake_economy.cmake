tindrel_bench(remake_economy_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/remake_economy_bench.cpp
  LIBS tindrel_remake_core tindrel_engine_testing)

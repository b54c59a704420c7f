tindrel_bench(classic_rules_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/classic_rules_bench.cpp
  LIBS tindrel_classic_rules tindrel_engine_testing)

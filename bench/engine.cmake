tindrel_bench(engine_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine/engine_bench.cpp LIBS tindrel_engine tindrel_engine_testing)

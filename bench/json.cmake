if(TARGET tindrel_json)
  tindrel_bench(json_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/json_bench.cpp LIBS tindrel_json)
endif()

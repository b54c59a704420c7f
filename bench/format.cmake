if(TARGET tindrel_format)
  tindrel_bench(format_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/format_bench.cpp LIBS tindrel_format)
endif()

if(TARGET tindrel_engine_ui AND TARGET tindrel_engine_testing)
  tindrel_bench(ui_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp
                LIBS tindrel_engine_ui tindrel_engine_testing)
endif()

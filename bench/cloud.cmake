if(TARGET tindrel_cloud)
  tindrel_bench(cloud_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cloud_bench.cpp LIBS tindrel_cloud tindrel_engine)
endif()

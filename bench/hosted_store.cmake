# Its own main: without a hosted store it measures nothing and ends cleanly.
if(TARGET tindrel_cloud_testing)
  add_executable(hosted_store_bench ${CMAKE_CURRENT_LIST_DIR}/hosted_store_bench.cpp)
  target_link_libraries(hosted_store_bench PRIVATE tindrel_cloud_testing benchmark::benchmark)
endif()

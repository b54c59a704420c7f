# One hosted store (PostgreSQL and Parse Server on loopback) per build folder, started before the
# tests that need it and stopped after them. A test that talks to it gets, through
# TINDREL_HOSTED_STORE_ENV, the store's server.env (url=, app_id=, data_dir=, pg_port=):
#   tindrel_needs_hosted_store(TEST_NAME...)                        for add_test tests
#   gtest_discover_tests(prog PROPERTIES ${TINDREL_HOSTED_STORE_TEST_PROPERTIES} TIMEOUT 120)
set(TINDREL_HOSTED_STORE_DIR ${CMAKE_BINARY_DIR}/hosted-store)
set(TINDREL_HOSTED_STORE_ENV ${TINDREL_HOSTED_STORE_DIR}/server.env)
set(TINDREL_HOSTED_STORE_TEST_PROPERTIES
    FIXTURES_REQUIRED hosted_store
    ENVIRONMENT "TINDREL_HOSTED_STORE_ENV=${TINDREL_HOSTED_STORE_ENV}")

function(tindrel_needs_hosted_store)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED hosted_store)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "TINDREL_HOSTED_STORE_ENV=${TINDREL_HOSTED_STORE_ENV}")
endfunction()

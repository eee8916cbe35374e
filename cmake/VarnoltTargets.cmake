# varnolt_module(NAME DIR LIBS...): a static library of every .cpp in DIR.
function(varnolt_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# varnolt_test_suite(NAME LIBS... [ENV VAR=VALUE...]): one GoogleTest program of every .cpp in
# this folder; ENV adds to the environment the program gives itself (existing values win).
function(varnolt_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(environment VARNOLT_LOG=error VARNOLT_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${ARG_ENV})
  list(JOIN environment "|" environment)
  target_compile_definitions(${name} PRIVATE VARNOLT_TEST_ENV="${environment}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

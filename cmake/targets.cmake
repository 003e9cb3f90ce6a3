# One library for each folder of src/, and one test executable for each folder of tests/.

# zevro_library(NAME SOURCES file... [LINKS folder...])
function(zevro_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  list(TRANSFORM arg_LINKS PREPEND zevro_)
  add_library(zevro_${name} STATIC ${arg_SOURCES})
  target_include_directories(zevro_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zevro_${name} PUBLIC ${arg_LINKS})
endfunction()

# zevro_test(NAME SOURCES file... [LINKS folder...])
function(zevro_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  list(TRANSFORM arg_LINKS PREPEND zevro_)
  add_executable(${name}_test ${arg_SOURCES})
  target_link_libraries(${name}_test PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()

# One static library per source folder and one GoogleTest binary beside it.
# Sources are globbed so a new file needs no edit here: every *.cpp except
# *_test.cpp goes into the library, every *_test.cpp into its test binary.
function(wex_module name)
  cmake_parse_arguments(M "RECURSE" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  if(M_RECURSE)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER all EXCLUDE REGEX "${ex}")
  endforeach()
  set(srcs ${all})
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${WEX_GENERATED_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    add_dependencies(${name} wex_settings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${WEX_GENERATED_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()

  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    # Test code is mostly assertion macros: optimising it costs more build time than it saves at run time.
    target_compile_options(${name}_tests PRIVATE -Og)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "WEX_FIXTURES=${WEX_FIXTURE_OUT}")
  endif()
endfunction()

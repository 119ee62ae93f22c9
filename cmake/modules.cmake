# Unity batches by a hash of each file's path rather than by its place in the list: a file added
# leaves the other files in the batches they were in, so a clash of names between two files of a
# batch shows in the branch that brings it. The count of batches is a power of two, so that as a
# target grows its batches only split. WEX_UNITY_BATCH=0 puts a whole target in one batch, which
# shows every clash a target holds. SIZE n sets a target's own files per batch, for a target whose
# files are heavy enough that a batch of them would be the build's last job left running.
function(wex_unity_batches target)
  cmake_parse_arguments(U "" "SIZE" "" ${ARGN})
  if(NOT WEX_UNITY OR NOT WEX_UNITY_BATCH GREATER 0)
    return()
  endif()
  set(size ${WEX_UNITY_BATCH})
  if(U_SIZE AND U_SIZE LESS size)
    set(size ${U_SIZE})
  endif()
  get_target_property(srcs ${target} SOURCES)
  set(cpp)
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      get_filename_component(abs "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      list(APPEND cpp "${abs}")
    endif()
  endforeach()
  list(LENGTH cpp n)
  math(EXPR want "(${n} + ${size} - 1) / ${size}")
  set(batches 1)
  while(batches LESS want)
    math(EXPR batches "${batches} * 2")
  endwhile()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(s IN LISTS cpp)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${s}")
    string(MD5 h "${rel}")
    string(SUBSTRING "${h}" 0 6 h)
    math(EXPR b "0x${h} % ${batches}")
    set_source_files_properties("${s}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch${b}")
  endforeach()
endfunction()

# One precompiled header for the test programs of the state layer and above: the test framework and
# the three headers nearly every one of them includes, parsed once per build instead of once per
# batch. Made by the first test program that uses it.
function(wex_test_pch)
  if(TARGET wex_test_pch)
    return()
  endif()
  set(src "${CMAKE_BINARY_DIR}/wex_test_pch.cpp")
  # Written only when it differs: a file written again at each configure is newer than its object,
  # and the header would be compiled again by a build with nothing changed.
  file(CONFIGURE OUTPUT "${src}" CONTENT "")
  add_library(wex_test_pch OBJECT "${src}")
  set_target_properties(wex_test_pch PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(wex_test_pch PRIVATE game_state testkit GTest::gmock GTest::gtest)
  target_compile_options(wex_test_pch PRIVATE -Og)
  target_precompile_headers(wex_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <algorithm> <functional> <map>
                            <memory> <string> <vector> <engine/core/GameObject.h> <game/data/csJsondatas.h>
                            <game/state/csUserManager.h>)
endfunction()

# The tests of a GoogleTest program, each its own entry in ctest. With WEX_TEST_WHOLE_RUN the
# program runs once with all its tests (cmake/gtest_whole_run.py) before their entries, and each
# entry shows that run's lines of its test and its verdict (cmake/gtest_one_result.sh, which also
# hands the listing of the tests to the program itself). PARTS N runs a long program's whole run as
# N parts side by side (${target}_whole_run_K_of_N), each a share of its tests.
function(wex_discover_tests target)
  cmake_parse_arguments(D "" "PARTS" "" ${ARGN})
  set(each_test ENVIRONMENT "WEX_FIXTURES=${WEX_FIXTURE_OUT}")
  if(WEX_TEST_WHOLE_RUN)
    set(runs "${target}_whole_run")
    set(part_args "")
    if(D_PARTS GREATER 1)
      set(runs "")
      foreach(k RANGE 1 ${D_PARTS})
        list(APPEND runs "${target}_whole_run_${k}_of_${D_PARTS}")
        list(APPEND part_args "${k} ${D_PARTS}")
      endforeach()
    endif()
    foreach(run IN LISTS runs)
      set(part "")
      if(part_args)
        list(POP_FRONT part_args part)
        separate_arguments(part)
      endif()
      add_test(NAME ${run}
               COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/gtest_whole_run.py $<TARGET_FILE:${target}> ${part}
               WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(${run} PROPERTIES FIXTURES_SETUP ${target}_run TIMEOUT 300
                           ENVIRONMENT "WEX_FIXTURES=${WEX_FIXTURE_OUT}")
    endforeach()
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/gtest_one_result.sh)
    list(APPEND each_test FIXTURES_REQUIRED ${target}_run)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES ${each_test})
endfunction()

# One static library per source folder and one GoogleTest binary beside it.
# Sources are globbed so a new file needs no edit here: every *.cpp except
# *_test.cpp goes into the library, every *_test.cpp into its test binary.
function(wex_module name)
  cmake_parse_arguments(M "RECURSE" "UNITY_BATCH;WHOLE_RUN_PARTS" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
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
    wex_unity_batches(${name} SIZE ${M_UNITY_BATCH})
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
    wex_unity_batches(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    # Test code is mostly assertion macros: optimising it costs more build time than it saves at run time.
    target_compile_options(${name}_tests PRIVATE -Og)
    if(WEX_TEST_PCH AND (name STREQUAL "game_state" OR "game_state" IN_LIST M_DEPS))
      wex_test_pch()
      target_precompile_headers(${name}_tests REUSE_FROM wex_test_pch)
    endif()
    wex_discover_tests(${name}_tests PARTS ${M_WHOLE_RUN_PARTS})
  endif()
endfunction()

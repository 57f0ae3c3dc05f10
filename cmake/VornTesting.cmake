# vorn_add_gtest(name SOURCES ... [LIBS ...] [NO_MAIN] [LABELS ...] [TIMEOUT s])
#
# Native: one ctest test per GoogleTest case, run under the sanitizers.
# Windows: one ctest test per program, run under Wine by the emulator script,
# so that a Wine start is paid once per program, not once per case.
include(GoogleTest)

function(vorn_add_gtest name)
  cmake_parse_arguments(A "NO_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} gmock)
  if(NOT A_NO_MAIN)
    target_link_libraries(${name} PRIVATE gtest_main)
  else()
    target_link_libraries(${name} PRIVATE gtest)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
      LABELS "windows;${A_LABELS}"
      WORKING_DIRECTORY $<TARGET_FILE_DIR:${name}>)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
      PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "native;${A_LABELS}")
  endif()
endfunction()

# vorn_add_benchmark(name SOURCES ... [LIBS ...]): native Google Benchmark program,
# built only with VORN_BENCHMARKS; run by scripts/bench, never by ctest.
function(vorn_add_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VORN_BENCHMARKS OR WIN32)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY VORN_BENCHMARK_TARGETS ${name})
endfunction()

# vorn_glob_tests(prefix [LIBS ...] [WIN_LIBS ...])
# In a tests folder: *.cpp is the portable test program <prefix> (built and run
# natively and under Wine); win/*.cpp is <prefix>_win (Windows only);
# bench_*.cpp are benchmark programs, one each. NATIVE_LIBS: native builds only
# (reference libraries that serve as test oracles).
function(vorn_glob_tests prefix)
  cmake_parse_arguments(A "" "" "LIBS;WIN_LIBS;NATIVE_LIBS" ${ARGN})
  if(NOT WIN32)
    list(APPEND A_LIBS ${A_NATIVE_LIBS})
  endif()
  file(GLOB portable CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
  if(benches)
    list(REMOVE_ITEM portable ${benches})
  endif()
  if(portable)
    vorn_add_gtest(${prefix} SOURCES ${portable} LIBS ${A_LIBS})
  endif()
  foreach(b ${benches})
    get_filename_component(n ${b} NAME_WE)
    vorn_add_benchmark(${n} SOURCES ${b} LIBS ${A_LIBS})
  endforeach()
  if(WIN32)
    file(GLOB win CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/win/*.cpp)
    if(win)
      vorn_add_gtest(${prefix}_win SOURCES ${win} LIBS ${A_LIBS} ${A_WIN_LIBS})
    endif()
  endif()
endfunction()

# Third-party libraries: GoogleTest from Debian's source package for every build,
# zlib from the system or mingw-w64's package, jsoncpp from Debian's sources.

set(VORN_GTEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
if(EXISTS ${VORN_GTEST_SRC}/CMakeLists.txt AND NOT TARGET gtest)
  # The library's own code is not ours: keep its warnings and charset defaults.
  add_subdirectory(${VORN_GTEST_SRC} ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
endif()

if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)   # no zlib1.dll to ship
endif()
find_package(ZLIB REQUIRED)

if(WIN32)
  # jsoncpp for Windows, built from Debian's source package fetched by scripts/setup.
  set(VORN_JSONCPP_SRC "$ENV{HOME}/.cache/vorn/jsoncpp" CACHE PATH "jsoncpp sources")
  if(EXISTS ${VORN_JSONCPP_SRC}/src/lib_json/json_value.cpp)
    add_library(vorn_jsoncpp STATIC
      ${VORN_JSONCPP_SRC}/src/lib_json/json_reader.cpp
      ${VORN_JSONCPP_SRC}/src/lib_json/json_value.cpp
      ${VORN_JSONCPP_SRC}/src/lib_json/json_writer.cpp)
    target_include_directories(vorn_jsoncpp PUBLIC ${VORN_JSONCPP_SRC}/include)
    target_compile_options(vorn_jsoncpp PRIVATE -w)
    add_library(JsonCpp::JsonCpp ALIAS vorn_jsoncpp)
  endif()
else()
  find_package(PkgConfig)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(JSONCPP IMPORTED_TARGET jsoncpp)
    if(JSONCPP_FOUND)
      add_library(JsonCpp::JsonCpp ALIAS PkgConfig::JSONCPP)
    endif()
  endif()
  find_package(OpenSSL)          # test oracle and benchmark reference only
  if(VORN_BENCHMARKS)
    find_package(benchmark REQUIRED)
  endif()
endif()

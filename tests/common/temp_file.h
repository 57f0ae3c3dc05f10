// A scratch file path of the running test's own: ctest runs every test case
// as its own process, many at once, so a shared name lets one case read
// another's file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline std::string TestTempPath(const char* name)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string path = ::testing::TempDir();
    if (info)
        path += std::string(info->test_suite_name()) + "." + info->name() + ".";
    return path + name;
}

// The same path with any file left there by an earlier run removed.
inline std::string FreshTestTempPath(const char* name)
{
    const std::string path = TestTempPath(name);
    std::remove(path.c_str());
    return path;
}

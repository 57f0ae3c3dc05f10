// The member switches are read once and kept until the file changes.
#include "rules/card_game_rules.h"
#include "rules/member_switches.h"

#include <gtest/gtest.h>

#include "tests/common/temp_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(MemberSwitches, KeptUntilTheFileChanges)
{
    namespace fs = std::filesystem;
    const std::string path = TestTempPath("vorn_switches.ini");
    WriteFile(path, "[memberfunction]\r\nopenfunction=1\r\ndoublechance=25\r\n");
    CMemberSwitches switches(path);
    EXPECT_EQ(switches.Get().openFunction, 1);
    EXPECT_EQ(switches.Get().doubleChance, 25);
    EXPECT_EQ(switches.Get().reduceOpen, 0);

    // Same size and time: the kept values stand, the file is not read.
    const auto stamp = fs::last_write_time(path);
    WriteFile(path, "[memberfunction]\r\nopenfunction=0\r\ndoublechance=75\r\n");
    fs::last_write_time(path, stamp);
    EXPECT_EQ(switches.Get().doubleChance, 25);

    // A changed file is read again.
    fs::last_write_time(path, stamp + std::chrono::seconds(5));
    EXPECT_EQ(switches.Get().doubleChance, 75);
    EXPECT_EQ(switches.Get().openFunction, 0);

    std::remove(path.c_str());
    EXPECT_EQ(switches.Get().doubleChance, 0) << "a removed file reads as off";
}

TEST(MemberSwitches, DefaultFileLiesInTheProgramFolder)
{
    const std::string path = CMemberSwitches::DefaultPath();
    ASSERT_GE(path.size(), 11u);
    EXPECT_EQ(path.substr(path.size() - 11), "Vornsvr.ini");
    EXPECT_EQ(CCardGameRules().GetServerIniPath(), path);
}

} // namespace

// The member switches are read from the file at every call.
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
    // Binary mode keeps the \r\n as given. The temporary stream closes at the end of the
    // statement, so the text is in the file before the next read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(MemberSwitches, EveryCallReadsTheFile)
{
    namespace fs = std::filesystem;
    const std::string path = TestTempPath("vorn_switches.ini");
    WriteFile(path, "[memberfunction]\r\nopenfunction=1\r\ndoublechance=25\r\n");
    CCardGameRules rules;
    rules.SetServerIniPath(path);
    EXPECT_EQ(rules.IsLossReductionEnabled(), 1);
    EXPECT_EQ(rules.GetDoubleScoreChance(), 25);
    // The file has no entry for this switch, and it reads as 0.
    EXPECT_EQ(rules.IsWaiveLossOn(), 0);

    // An edit that keeps the file's size and time still counts.
    const auto stamp = fs::last_write_time(path);
    // Both texts have equal length, and the old time is put back below, so a cache that compared
    // size and time would still answer 25.
    WriteFile(path, "[memberfunction]\r\nopenfunction=2\r\ndoublechance=75\r\n");
    fs::last_write_time(path, stamp);
    EXPECT_EQ(rules.GetDoubleScoreChance(), 75);
    EXPECT_EQ(rules.IsLossReductionEnabled(), 0) << "only 1 turns the member features on";

    std::remove(path.c_str());
    EXPECT_EQ(rules.GetDoubleScoreChance(), 0) << "a removed file reads as off";
    // Reads through a switches object directly, without the rules class.
    EXPECT_EQ(CMemberSwitches(path).Read(SWITCH_DOUBLE_CHANCE), 0);
}

TEST(MemberSwitches, DefaultFileLiesInTheProgramFolder)
{
    const std::string path = CMemberSwitches::DefaultPath();
    // Without this guard, a shorter path would make the subtraction below wrap and substr throw.
    ASSERT_GE(path.size(), 11u);
    EXPECT_EQ(path.substr(path.size() - 11), "Vornsvr.ini");
    EXPECT_EQ(CCardGameRules().GetServerIniPath(), path);
}

} // namespace

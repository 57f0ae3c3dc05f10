/*
 * Tests line formatting directly, then the log's file output through real files in the program
 * folder. A fake clock returning g_now fixes the time stamps and picks the day's file name. The
 * fixture installs that clock before a test calls LogInit, and afterwards shuts the log down,
 * restores the clock and removes the files whose paths were asked for.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/log.h"
#include "support/log_backend.h"
#include "support/log_clock.h"
#include "support/log_format.h"

namespace
{
// Read by FakeClock without a lock, so it may be changed only while no other thread is logging.
LogTime g_now;

LogTime FakeClock()
{
    return g_now;
}

const LogTime kDay{2014, 12, 17, 9, 5, 3};

TEST(LogFormat, LineAndFileName)
{
    char line[LOG_BUFFER_SIZE];
    // 10 for the date, 8 for the time, two gaps of 2, 3 for the text and 2 for CR LF make 27.
    EXPECT_EQ(FormatLogLine(kDay, "abc", LOG_TO_FILE | LOG_NEWLINE, line), 27u);
    EXPECT_STREQ(line, "2014/12/17  09:05:03  abc\r\n");
    FormatLogLine(kDay, "abc", LOG_TO_FILE, line);
    EXPECT_STREQ(line, "2014/12/17  09:05:03  abc");
    EXPECT_EQ(FormatLogFileName("ZEPLog", kDay), "ZEPLog20141217.log");
    EXPECT_EQ(FormatLogFileName("Game", {2015, 1, 2, 0, 0, 0}), "Game20150102.log");
}

TEST(LogFormat, LongEntryIsCutAndKeepsItsLineEnd)
{
    const std::string entry(10000, 'x');
    char line[LOG_BUFFER_SIZE];
    const size_t n = FormatLogLine(kDay, entry.c_str(), LOG_NEWLINE, line);
    // One byte of the buffer is kept for the terminator, and the text gives way so that CR LF
    // still fits.
    EXPECT_EQ(n, LOG_BUFFER_SIZE - 1);
    EXPECT_EQ(std::string(line).size(), n);
    EXPECT_EQ(std::string(line + n - 3), "x\r\n");
}

class LogFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        // The log appends, so a file left by another run under the same name would spoil the exact
        // comparisons; a random prefix makes that unlikely.
        m_prefix = "VornLogTest" + std::to_string(random() % 1000000) + "_";
        g_now = kDay;
        LogSetClock(FakeClock);
    }

    void TearDown() override
    {
        LogShutdown();
        LogSetClock(nullptr);
        for (const std::string& name : m_created)
            std::remove(name.c_str());
    }

    // Also registers the path for removal in TearDown, so a test that logs on some day has to ask
    // for that day's path or its file stays behind. Asking for a file that was not created does no
    // harm.
    std::string PathFor(const LogTime& time)
    {
        std::string path = LogProgramFolder() + FormatLogFileName(m_prefix, time);
        m_created.push_back(path);
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    static bool Exists(const std::string& path)
    {
        return std::ifstream(path).good();
    }

    std::string m_prefix;
    std::vector<std::string> m_created;
};

TEST_F(LogFile, DefaultFlagsAppendCrLfLines)
{
    // Flags of 0 select the defaults, which write to the file and end lines with CR LF.
    LogInit(m_prefix.c_str(), 0);
    LogWrite("packet length error! len = %ld", 12L);
    LogWriteLine("abc");
    EXPECT_EQ(Read(PathFor(kDay)),
              "2014/12/17  09:05:03  packet length error! len = 12\r\n"
              "2014/12/17  09:05:03  abc\r\n");
}

TEST_F(LogFile, NewDayStartsANewFile)
{
    LogInit(m_prefix.c_str(), 0);
    // The log was started on the 17th, so the file name has to come from the time of the write,
    // not of LogInit.
    g_now = {2014, 12, 31, 23, 59, 59};
    LogWriteLine("before");
    const LogTime after{2015, 1, 1, 0, 0, 1};
    g_now = after;
    LogWriteLine("after");
    EXPECT_EQ(Read(PathFor({2014, 12, 31, 23, 59, 59})), "2014/12/31  23:59:59  before\r\n");
    EXPECT_EQ(Read(PathFor(after)), "2015/01/01  00:00:01  after\r\n");
}

TEST_F(LogFile, NoFileWithoutItsFlagNorBeforeInitNorAfterShutdown)
{
    const std::string path = PathFor(kDay);
    LogWriteLine("before init");
    // Non-zero flags, so the defaults do not apply, and the file flag is absent.
    LogInit(m_prefix.c_str(), LOG_NEWLINE | 0x20000);
    LogWrite("%s", "dropped");
    EXPECT_FALSE(Exists(path));

    LogInit(m_prefix.c_str(), 0xA001D);  // the framework's flags
    LogWriteLine("kept");
    LogShutdown();
    LogWrite("after %d", 1);
    LogWriteLine("after");
    // Comparing the whole file also shows that the entries written before init, without the flag
    // and after shutdown are nowhere in it.
    EXPECT_EQ(Read(path), "2014/12/17  09:05:03  kept\r\n");
}

TEST_F(LogFile, TextIsNeverAFormatAndLongEntriesAreCut)
{
    LogInit(m_prefix.c_str(), 0);
    // Taken as a format, %s and %n would use arguments that were not passed, and %n would write
    // through one.
    LogWriteLine("%s%n%d");
    const std::string longText(9000, 'y');
    LogWrite("%s", longText.c_str());
    const std::string all = Read(PathFor(kDay));
    const std::string first = "2014/12/17  09:05:03  %s%n%d\r\n";
    ASSERT_EQ(all.substr(0, first.size()), first);
    const std::string second = all.substr(first.size());
    EXPECT_EQ(second.size(), LOG_BUFFER_SIZE - 1);
    EXPECT_EQ(second.substr(second.size() - 3), "y\r\n");
}

TEST_F(LogFile, TwoThreadsWriteWholeLines)
{
    LogInit(m_prefix.c_str(), 0);
    constexpr int kLines = 300;
    auto writer = [](char mark) {
        // Run lengths cycle from 1 to 50 and the index follows, so a torn or mixed line cannot
        // match what is rebuilt below.
        for (int i = 0; i < kLines; ++i)
            LogWrite("%s %d", std::string(1 + i % 50, mark).c_str(), i);
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();

    std::istringstream lines(Read(PathFor(kDay)));
    std::string line;
    int counts[2] = {0, 0};
    while (std::getline(lines, line))
    {
        ASSERT_EQ(line.substr(0, 22), "2014/12/17  09:05:03  ");
        ASSERT_EQ(line.back(), '\r');
        // The time stamp and its gaps take 22 characters, so the thread's mark is at index 22.
        const char mark = line[22];
        ASSERT_TRUE(mark == 'a' || mark == 'b') << line;
        // Order is checked within each thread by its own counter; how the two interleave is left
        // open.
        const int i = counts[mark - 'a']++;
        EXPECT_EQ(line.substr(22), std::string(1 + i % 50, mark) + " " +
                                       std::to_string(i) + "\r");
    }
    EXPECT_EQ(counts[0], kLines);
    EXPECT_EQ(counts[1], kLines);
}
}  // namespace

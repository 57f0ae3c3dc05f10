/*
 * Checks which lines a check-in worker leaves in the day's log when its request fails. The order
 * matters: an old log is deleted before LogInit, the worker is stopped before LogShutdown, and the
 * file gets its final reading only after that.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/checkin/checkin_worker.h"
#include "game/common/checkin_records.h"
#include "support/log.h"
#include "support/log_format.h"

namespace
{
// Builds the name with the same FormatLogFileName and the local time, in the folder of the test
// program.
std::string TodaysLogPath(const std::string& prefix)
{
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder = folder.substr(0, folder.rfind('\\') + 1);
    SYSTEMTIME now;
    GetLocalTime(&now);
    const LogTime time = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
    return folder + FormatLogFileName(prefix, time);
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the \r\n line ends that the checks look for. A file that does not exist
    // yet reads as an empty string, so the polling loop can start early.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

TEST(CheckInLog, WorkerWritesItsStartRefusalAndEndButNoRequest)
{
    const std::string path = TodaysLogPath("CheckInLogTest");
    DeleteFileA(path.c_str());
    LogInit("CheckInLogTest", 0);
    {
        CCheckInWorker worker;
        CheckInIdentity identity;
        identity.userId = 9;
        ASSERT_TRUE(worker.CreateSoapThread(HWND_MESSAGE, "http://127.0.0.1:1/Checkin/", identity));
        worker.Queue(CHECKIN_REQ_QUERY);
        // Stopped once the request has failed: the wait only bounds a hang.
        for (int i = 0; i < 3000 && ReadAll(path).find("Check-in reply refused") == std::string::npos; ++i)
            Sleep(10);
        // Comes after at most 3000 polls of 10 ms, about 30 seconds. The worker has to end while
        // the log is still open, or its end line could not be written.
        worker.Stop();
    }
    LogShutdown();

    const std::string log = ReadAll(path);
    EXPECT_NE(log.find("  Start SoapThread Success.\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Check-in reply refused: empty reply\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  SoapThread End.\r\n"), std::string::npos) << log;
    // "Checkin/" is the path of the address given above, and the search is case-sensitive, so the
    // "Check-in" messages do not match it.
    EXPECT_EQ(log.find("Checkin/"), std::string::npos) << "no URL, no key in the log";
    DeleteFileA(path.c_str());
}

// The application object's own services in this process: the relaunch
// command line, the communication thread's start and stop, and what may
// reach the shell.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "framework/app/common/launch_record.h"
#include "framework/app/game_comm_thread.h"
#include "support/log.h"
#include "support/log_clock.h"
#include "tests/framework/enter_data_builder.h"

namespace
{

// Opens the launch record and the tables by reference, so that a test can fill them without a hall
// or a server.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    LaunchRecord& Launch() { return m_launch; }
    EnterTables& Tables() { return m_tables; }
};

TEST(GameAppTest, RelaunchLineIsWholeForTheLongestFieldsAndMarksTheRelaunch)
{
    CProbeApp app;
    const std::string host(31, 'h');
    const std::string title(127, 't');
    const std::string n = "-2147483648";
    // Eleven numbers of 11 characters, the 31 and 127 letter texts, two flags, 14 bars and two
    // quotes make 297 characters, more than a 256-byte buffer would hold.
    const std::string record = "\"" + n + "|" + host + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n +
                               "|1|0|" + title + "|" + n + "|" + n + "|" + n + "|" + n + "\"";
    ASSERT_TRUE(ParseLaunchRecord(record.c_str(), 31377, &app.Launch()));
    // These room words get the same extreme number, so the expected line is the same whether a
    // field is taken from the launch record or from the room.
    for (int32_t word : {16, 292, 308})
        app.Tables().room.SetInt(word, INT32_MIN);

    const std::string line = app.BuildRelaunchCommandLine().GetString();
    const std::string expected = "\"" + n + "|" + host + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n +
                                 "|0|1|" + title + "|" + n + "|" + n + "|" + n + "|" + n + "\"";
    EXPECT_EQ(expected, line);
    EXPECT_GT(line.size(), 256u);
    // Building the line is no mere read: the record came in with lookOn 1 and relaunched 0, and
    // the application itself now answers the other way round.
    EXPECT_FALSE(app.IsWatching());
    EXPECT_TRUE(app.IsRelaunched());
    // The line reads back as the same record.
    LaunchRecord back;
    ASSERT_TRUE(ParseLaunchRecord(line.c_str(), 31377, &back));
    EXPECT_EQ(title, back.title);
    EXPECT_EQ(0, back.lookOn);
    EXPECT_EQ(1, back.relaunched);
}

TEST(GameAppTest, CommunicationThreadTakesWaitTextsAndStopsOnceWithinTheWait)
{
    CProbeApp app;
    ASSERT_TRUE(app.StartCommThread());
    ASSERT_NE(nullptr, app.GetCommThread());
    HANDLE thread = nullptr;
    // The test needs a handle of its own: after the stop the application no longer gives out the
    // thread object, yet the thread's end is still to be checked.
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), app.GetCommThread()->m_hThread, ::GetCurrentProcess(),
                                  &thread, SYNCHRONIZE, FALSE, 0));
    app.ShowWaitText("正在连接游戏服务器......", TRUE);
    app.ShowTimedWaitText("正在打开", 15);
    app.ShowWaitText(nullptr, FALSE);
    app.StopCommThread();
    // A wait of zero milliseconds just asks: the thread must already be over when StopCommThread
    // returns.
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 0)) << "the thread ended by itself";
    DWORD code = 0;
    ::GetExitCodeThread(thread, &code);
    EXPECT_EQ(0u, code) << "not terminated";
    ::CloseHandle(thread);
    EXPECT_EQ(nullptr, app.GetCommThread());
    // The frame stops it, then the exit: the second stop finds nothing.
    app.StopCommThread();
    // Without a thread the wait text goes nowhere.
    app.ShowWaitText("x", TRUE);
}

// The log's clock, which runs inside the log lock, holds the communication
// thread inside its log write until it is let go.
DWORD g_heldThread = 0;
HANDLE g_inside = nullptr;
HANDLE g_letGo = nullptr;
// True while the held thread is within the clock; atomic because the test's thread reads it.
std::atomic<bool> g_insideNow{false};

// Other threads get the fixed time at once. The held thread raises the flag before it signals
// g_inside, so whoever wakes on that event finds it set. Its wait is bounded, so a missing release
// cannot hold it for good.
LogTime HoldingClock()
{
    if (::GetCurrentThreadId() == g_heldThread)
    {
        g_insideNow = true;
        ::SetEvent(g_inside);
        ::WaitForSingleObject(g_letGo, 30000);
        g_insideNow = false;
    }
    return LogTime{2026, 1, 2, 3, 4, 5};
}

TEST(GameAppTest, StoppingAThreadThatIsInsideTheLogStillLetsTheExitFinish)
{
    CProbeApp app;
    LogInit("GameStopTest", 0);
    g_inside = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // A manual-reset event stays set once signalled, so later log writes of the held thread pass
    // straight through.
    g_letGo = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(app.StartCommThread());
    // The thread's id is stored before the clock is installed, and both come before the wait text;
    // otherwise that text could be logged without the thread being held.
    g_heldThread = app.GetCommThread()->m_nThreadID;
    LogSetClock(HoldingClock);
    // The thread logs the wait text and stays inside the log after the stop is asked.
    app.ShowWaitText("正在连接游戏服务器......", TRUE);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(g_inside, 30000));
    // StopCommThread keeps this thread busy, so another one has to do the release. A stop that
    // gave up before the two seconds were over would return with g_insideNow still true.
    std::thread letGo([] {
        ::Sleep(2000);
        ::SetEvent(g_letGo);
    });
    app.StopCommThread();
    EXPECT_EQ(nullptr, app.GetCommThread());
    // The stop gave the thread time to leave the log: it was not stopped inside it.
    EXPECT_FALSE(g_insideNow) << "the thread was stopped inside a log write";
    // The exit's last log steps finish whatever happened to the thread.
    std::atomic<bool> finished{false};
    // The log steps run on a thread of their own, so that a lock left owned shows as a failure
    // after 30 seconds instead of hanging the test.
    std::thread exitSteps([&] {
        LogWriteLine("after the stop");
        LogShutdown();
        finished = true;
    });
    for (int waited = 0; !finished && waited < 30000; waited += 50)
        ::Sleep(50);
    // Joined before the early return below, since destroying a thread object that is still
    // joinable ends the program.
    letGo.join();
    if (!finished)
    {
        // A join here would wait on a thread that may never get the lock.
        exitSteps.detach();
        FAIL() << "the log lock was left owned";
    }
    exitSteps.join();
    LogSetClock(nullptr);
    ::CloseHandle(g_inside);
    ::CloseHandle(g_letGo);
}

TEST(GameAppTest, OnlyWebAddressesAreOpened)
{
    CProbeApp app;
    // The last address has an accepted-looking scheme but carries a quote and a further argument,
    // so a look at the scheme alone would not refuse it.
    for (const char* url : {"calc.exe", "C:\\windows\\system32\\cmd.exe", "file:///C:/windows/win.ini",
                            "javascript:alert(1)", "http://host/\" -x"})
        EXPECT_FALSE(app.OpenUrlInBrowser(url, FALSE)) << url;
}

TEST(GameAppTest, SeatServicesAndBadServerRecords)
{
    CProbeApp app;
    app.Launch().userId = 501;
    app.Launch().chairNo = 1;
    PlayerEntry& seat = app.Tables().seats[2];
    seat.SetUserId(12);
    seat.SetChair(2);
    seat.SetName("乙");
    seat.SetNickname("小乙");
    EXPECT_EQ(CString("乙[小乙]"), app.GetChairDisplayName(2));
    // Misses have answers of their own: an empty text for a chair out of range, 0 for its user,
    // and -1 for an unknown user, because 0 is a real chair.
    EXPECT_EQ(CString(), app.GetChairDisplayName(8));
    EXPECT_EQ(0, app.GetChairUserId(-1));
    EXPECT_EQ(2, app.GetUserChair(12));
    EXPECT_EQ(-1, app.GetUserChair(99));
    // Too short a record and a negative length must both be refused. The enter record's result is
    // not looked at, so the unchanged seat 2 and own chair are what show it.
    const unsigned char shortRecord[20] = {};
    EXPECT_EQ(0, app.ApplyTableMove(shortRecord, sizeof shortRecord));
    EXPECT_EQ(0, app.ApplyTableAssignment(shortRecord, -1));
    app.ApplyTableEnterRecord(shortRecord, sizeof shortRecord);
    EXPECT_EQ(12, app.GetChairUserId(2));
    EXPECT_EQ(1, app.GetChairNo());
}

TEST(GameAppTest, EnterDataIsStoredThroughTheApplicationWhichTheConnectionFinds)
{
    CProbeApp app;
    // Nothing hands the application to the connection; constructing it is enough for the static
    // lookup.
    EXPECT_EQ(&app, CGameConnection::GetApp());
    app.Launch().userId = 501;
    app.Launch().chairNo = 2;
    struct Case
    {
        const char* what;
        int ownChair;
        int length;  // -1: the whole block
        BOOL stored;
        int seatTwo;
    };
    // The launch record above says chair 2. An own entry at chair 3 contradicts it, so the block
    // is refused and seat 2 stays empty.
    const Case cases[] = {
        {"own entry at the own chair", 2, -1, TRUE, 501},
        {"own entry at another chair", 3, -1, FALSE, 0},
        {"block cut inside the records", 2, 619, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without fresh tables, user 501 stored by the first row would still sit at chair 2 and
        // the refused rows would read 501 instead of 0.
        app.Tables() = EnterTables();
        EnterDataBuilder b;
        b.players = {{500, 0, 0, 0, "甲"}, {501, c.ownChair, 0, 0, "自己"}};
        const std::vector<unsigned char> block = b.Build();
        const size_t size = c.length < 0 ? block.size() : static_cast<size_t>(c.length);
        EXPECT_EQ(c.stored, app.StoreEnterData(block.data(), size));
        EXPECT_EQ(c.seatTwo, app.GetChairUserId(2));
    }
}

}  // namespace

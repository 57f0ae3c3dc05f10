// The client on the framework started by the local hall against the local
// server (both under Wine; the server started around this program by
// with-framework-server): connect and version check, exit report, start-up
// failures, and the offer to start the hall without a launch record.
// The hall fixture brings the socket headers, which come before <windows.h>.
#include "tests/framework/app_win/hall_start_fixture.h"

#include "framework/app/machine_settings.h"

#include <chrono>
#include <thread>

namespace
{

using namespace std::chrono_literals;

class StartedByHallTest : public HallStartTest
{
};

// The accepted start is the yardstick for the failures below: a main window appears, one report
// goes out, and the report carries the seat that the launch record gave.
TEST_F(StartedByHallTest, ConnectsPassesTheVersionCheckAndReportsItsExit)
{
    RunHall();
    const std::string hall = HallLog();
    const std::string client = ClientLog();
    EXPECT_NE(std::string::npos, hall.find("client started: \"12|127.0.0.1|1|")) << hall;
    // Counted rather than searched for, so that a second exit report would fail the case too.
    EXPECT_EQ(1u, Count(hall, "report kind=2 ")) << hall;
    EXPECT_NE(std::string::npos, hall.find("user=501 table=3 chair=2 major=0 lookon=0 dropped=0 game=12 minor=0"))
        << hall;
    // A report with sender=0 belongs to the starts that end before a main window exists, as in the
    // next two cases.
    EXPECT_EQ(0u, Count(hall, "sender=0 ")) << hall;
    EXPECT_NE(std::string::npos, hall.find("client ended with exit code 0")) << hall;
    EXPECT_NE(std::string::npos, client.find("controls: container 1, 3-D 1; rich edit 1.0 1, 2.0 1")) << client;
    EXPECT_NE(std::string::npos, client.find("main window created: 1")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_EQ(std::string::npos, client.find("terminated")) << client;
}

TEST_F(StartedByHallTest, UnreachableServerShowsWhyReportsOnceAndEndsWithoutWindow)
{
    // Nothing listens on port 1 of the loopback.
    Set("Port", "1");
    RunHall();
    const std::string hall = HallLog();
    const std::string client = ClientLog();
    EXPECT_EQ(1u, Count(hall, "report kind=2 ")) << hall;
    // Together with the count above this proves that the single report is the one without a sender
    // window.
    EXPECT_EQ(1u, Count(hall, "report kind=2 sender=0 wparam=0 user=501")) << hall;
    EXPECT_NE(std::string::npos, client.find("无法连接游戏服务器，请稍后再试。")) << client;
    EXPECT_EQ(std::string::npos, client.find("main window created")) << client;
}

TEST_F(StartedByHallTest, VersionRefusedReportCarriesTheServersVersion)
{
    RunHall();
    const std::string hall = HallLog();
    EXPECT_EQ(1u, Count(hall, "report kind=2 sender=0 ")) << hall;
    // The major field holds 5 here and 0 in the accepted start, so the report itself shows the
    // refusal.
    EXPECT_NE(std::string::npos, hall.find("major=5 lookon=0 dropped=0 game=12 minor=0")) << hall;
    EXPECT_EQ(std::string::npos, ClientLog().find("main window created")) << ClientLog();
}

// Travels through the LPARAM of EnumWindows: the caller fills in the process, and FindBox fills in
// the box, which stays null until there is a match.
struct FoundBox
{
    DWORD process;
    HWND box;
};

BOOL CALLBACK FindBox(HWND window, LPARAM param)
{
    FoundBox* found = reinterpret_cast<FoundBox*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    char cls[32] = {};
    ::GetClassNameA(window, cls, sizeof cls);
    // EnumWindows visits the top-level windows of the whole desktop, so the process must match as
    // well as the system dialog class #32770. Returning FALSE on a match ends the enumeration with
    // the first box found.
    if (process == found->process && std::string(cls) == "#32770" && ::IsWindowVisible(window))
    {
        found->box = window;
        return FALSE;
    }
    return TRUE;
}

TEST_F(StartedByHallTest, WithoutLaunchRecordOffersToStartTheHall)
{
    // The hall named by the machine settings, with nothing to start.
    Set("Client", "");
    ASSERT_TRUE(::WritePrivateProfileStringA("SYSTEM", "ExePath", HallExe().c_str(), GetMachineIniPath()));
    HANDLE client = StartProcess(ClientExe(), nullptr);
    ASSERT_NE(nullptr, client);
    FoundBox found = {::GetProcessId(client), nullptr};
    // At most 300 rounds of 100 ms, about 30 seconds; a client that ends without asking stops the
    // wait at once.
    for (int i = 0; i < 300 && !found.box && !WaitFor(client, 0); ++i)
    {
        ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&found));
        if (!found.box)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_NE(nullptr, found.box) << "no question; client log:\n" << ClientLog();
    // 0xFFFF is the control id of the text in a system message box.
    char text[256] = {};
    ::GetDlgItemTextA(found.box, 0xFFFF, text, sizeof text);
    EXPECT_EQ("该程序必须从游戏大厅中启动,是否启动游戏大厅？", std::string(text));
    ::SendMessageA(::GetDlgItem(found.box, IDYES), BM_CLICK, 0, 0);
    const bool ended = WaitFor(client, 30000);
    if (!ended)
        ::TerminateProcess(client, 1);
    ::CloseHandle(client);
    // Asserted only after the client is stopped and its handle closed, because a failing ASSERT
    // leaves the test at once.
    ASSERT_TRUE(ended);
    std::string hall;
    // The hall is a process of its own and writes its log in its own time, so the log is read
    // again for up to about 30 seconds.
    for (int i = 0; i < 300 && hall.find("no client configured") == std::string::npos; ++i)
    {
        std::this_thread::sleep_for(100ms);
        hall = HallLog();
    }
    EXPECT_NE(std::string::npos, hall.find("hall started")) << hall;
    EXPECT_NE(std::string::npos, hall.find("no client configured")) << hall;
    EXPECT_EQ(std::string::npos, ClientLog().find("main window created"));
}

}  // namespace

// The client on the framework started by the local hall against the local
// server (both under Wine; the server started around this program by
// with-framework-server): connect and version check, exit report, start-up
// failures, and the offer to start the hall without a launch record.
#include "framework/app/machine_settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

bool CopyProgram(const char* from, const std::string& to)
{
    std::string source = from;
    for (char& c : source)
    {
        if (c == '/')
            c = '\\';
    }
    return ::CopyFileA(source.c_str(), to.c_str(), FALSE) != 0;
}

// Waits for a process for at most ms; true when it ended.
bool WaitFor(HANDLE process, DWORD ms)
{
    return ::WaitForSingleObject(process, ms) == WAIT_OBJECT_0;
}

HANDLE Start(const std::string& path, const char* commandLine)
{
    std::vector<char> line;
    if (commandLine)
        line.assign(commandLine, commandLine + std::strlen(commandLine) + 1);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(path.c_str(), commandLine ? line.data() : nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

// One case's folders: the hall and the client each in their own, as installed.
class StartedByHallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        m_root = std::string(temp) + "vorn-hall-" + std::to_string(::GetCurrentProcessId()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
        m_hall = m_root + "hall\\";
        m_client = m_root + "client\\";
        for (const std::string& folder : {m_root, m_hall, m_client})
            ::CreateDirectoryA(folder.c_str(), nullptr);
        // Process ids come round again: a folder of an earlier run starts without its logs.
        ::DeleteFileA((m_hall + "hall.log").c_str());
        ::DeleteFileA((m_hall + "hall.ini").c_str());
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA((m_client + "Game*.log").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE)
        {
            do
                ::DeleteFileA((m_client + found.cFileName).c_str());
            while (::FindNextFileA(search, &found));
            ::FindClose(search);
        }
        ASSERT_TRUE(CopyProgram(VORN_HALL, HallExe()));
        ASSERT_TRUE(CopyProgram(VORN_TEST_GAME, ClientExe()));
        const char* port = std::getenv("VORN_SERVER_PORT");
        ASSERT_NE(nullptr, port) << "run beside the local server (with-framework-server)";
        m_serverPort = port;
    }

    std::string HallExe() const { return m_hall + "vorn-hall.exe"; }
    std::string ClientExe() const { return m_client + "vorn-game.exe"; }
    std::string HallLog() const { return ReadAll(m_hall + "hall.log"); }

    std::string ClientLog() const
    {
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA((m_client + "Game*.log").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return "";
        ::FindClose(search);
        return ReadAll(m_client + found.cFileName);
    }

    // The hall's settings: this case's server port unless given another.
    void WriteHallSettings(const std::string& port, bool withClient)
    {
        const std::string ini = m_hall + "hall.ini";
        ::WritePrivateProfileStringA("Hall", "Host", "127.0.0.1", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Port", port.c_str(), ini.c_str());
        ::WritePrivateProfileStringA("Hall", "User", "501", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Table", "3", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Chair", "2", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Title", "测试房间", ini.c_str());
        if (withClient)
            ::WritePrivateProfileStringA("Hall", "Client", ClientExe().c_str(), ini.c_str());
    }

    // Runs the hall, which ends when its client has.
    void RunHall()
    {
        HANDLE hall = Start(HallExe(), ("\"" + HallExe() + "\" " + m_hall + "hall.ini").c_str());
        ASSERT_NE(nullptr, hall);
        const bool ended = WaitFor(hall, 90000);
        if (!ended)
            ::TerminateProcess(hall, 1);
        ::CloseHandle(hall);
        ASSERT_TRUE(ended) << "the hall did not end; its log:\n" << HallLog();
    }

    std::string m_root, m_hall, m_client, m_serverPort;
};

TEST_F(StartedByHallTest, ConnectsPassesTheVersionCheckAndReportsItsExit)
{
    WriteHallSettings(m_serverPort, true);
    RunHall();
    const std::string hall = HallLog();
    const std::string client = ClientLog();
    EXPECT_NE(std::string::npos, hall.find("client started: \"12|127.0.0.1|1|")) << hall;
    EXPECT_EQ(1u, Count(hall, "report kind=2 ")) << hall;
    EXPECT_NE(std::string::npos, hall.find("user=501 table=3 chair=2 major=0 lookon=0 dropped=0 game=12 minor=0"))
        << hall;
    EXPECT_EQ(0u, Count(hall, "sender=0 ")) << hall;
    EXPECT_NE(std::string::npos, hall.find("client ended with exit code 0")) << hall;
    EXPECT_NE(std::string::npos, client.find("main window created: 1")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_EQ(std::string::npos, client.find("terminated")) << client;
}

TEST_F(StartedByHallTest, UnreachableServerShowsWhyReportsOnceAndEndsWithoutWindow)
{
    // Nothing listens on port 1 of the loopback.
    WriteHallSettings("1", true);
    RunHall();
    const std::string hall = HallLog();
    const std::string client = ClientLog();
    EXPECT_EQ(1u, Count(hall, "report kind=2 ")) << hall;
    EXPECT_EQ(1u, Count(hall, "report kind=2 sender=0 wparam=0 user=501")) << hall;
    EXPECT_NE(std::string::npos, client.find("无法连接游戏服务器，请稍后再试。")) << client;
    EXPECT_EQ(std::string::npos, client.find("main window created")) << client;
}

TEST_F(StartedByHallTest, VersionRefusedReportCarriesTheServersVersion)
{
    WriteHallSettings(m_serverPort, true);
    RunHall();
    const std::string hall = HallLog();
    EXPECT_EQ(1u, Count(hall, "report kind=2 sender=0 ")) << hall;
    EXPECT_NE(std::string::npos, hall.find("major=5 lookon=0 dropped=0 game=12 minor=0")) << hall;
    EXPECT_EQ(std::string::npos, ClientLog().find("main window created")) << ClientLog();
}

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
    WriteHallSettings(m_serverPort, false);
    ASSERT_TRUE(::WritePrivateProfileStringA("SYSTEM", "ExePath", HallExe().c_str(), GetMachineIniPath()));
    HANDLE client = Start(ClientExe(), nullptr);
    ASSERT_NE(nullptr, client);
    FoundBox found = {::GetProcessId(client), nullptr};
    for (int i = 0; i < 300 && !found.box && !WaitFor(client, 0); ++i)
    {
        ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&found));
        if (!found.box)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_NE(nullptr, found.box) << "no question; client log:\n" << ClientLog();
    char text[256] = {};
    ::GetDlgItemTextA(found.box, 0xFFFF, text, sizeof text);
    EXPECT_EQ("该程序必须从游戏大厅中启动,是否启动游戏大厅？", std::string(text));
    ::SendMessageA(::GetDlgItem(found.box, IDYES), BM_CLICK, 0, 0);
    const bool ended = WaitFor(client, 30000);
    if (!ended)
        ::TerminateProcess(client, 1);
    ::CloseHandle(client);
    ASSERT_TRUE(ended);
    std::string hall;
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

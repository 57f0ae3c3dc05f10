// The whole start with the framework's main frame: the local hall launches
// the test game, which announces its frame; the hall's enter data fills the
// seat and watcher tables, a watcher arrives and leaves, and the departure
// closes the client through the exit sequence.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Windows(const char* path)
{
    std::string text = path;
    for (char& c : text)
    {
        if (c == '/')
            c = '\\';
    }
    return text;
}

class HallConversationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        m_root = std::string(temp) + "vorn-frame-" + std::to_string(::GetCurrentProcessId()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
        m_hall = m_root + "hall\\";
        m_client = m_root + "client\\";
        for (const std::string& folder : {m_root, m_hall, m_client})
            ::CreateDirectoryA(folder.c_str(), nullptr);
        ::DeleteFileA((m_hall + "hall.log").c_str());
        ::DeleteFileA((m_hall + "hall.ini").c_str());
        // Process ids come round again: an earlier run's client log goes.
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA((m_client + "Game*.log").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE)
        {
            do
                ::DeleteFileA((m_client + found.cFileName).c_str());
            while (::FindNextFileA(search, &found));
            ::FindClose(search);
        }
        ASSERT_TRUE(::CopyFileA(Windows(VORN_HALL).c_str(), HallExe().c_str(), FALSE));
        ASSERT_TRUE(::CopyFileA(Windows(VORN_TEST_GAME).c_str(), ClientExe().c_str(), FALSE));
        const char* port = std::getenv("VORN_SERVER_PORT");
        ASSERT_NE(nullptr, port) << "run beside the local server (with-framework-server)";
        Set("Host", "127.0.0.1");
        Set("Port", port);
        Set("User", "501");
        Set("Table", "3");
        Set("Chair", "2");
        Set("Client", ClientExe());
    }

    void Set(const char* key, const std::string& value)
    {
        ::WritePrivateProfileStringA("Hall", key, value.c_str(), (m_hall + "hall.ini").c_str());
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

    // Runs the hall, which ends when its client has.
    void RunHall()
    {
        std::string line = "\"" + HallExe() + "\" " + m_hall + "hall.ini";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        ASSERT_TRUE(::CreateProcessA(HallExe().c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &process));
        ::CloseHandle(process.hThread);
        const bool ended = ::WaitForSingleObject(process.hProcess, 90000) == WAIT_OBJECT_0;
        if (!ended)
            ::TerminateProcess(process.hProcess, 1);
        ::CloseHandle(process.hProcess);
        ASSERT_TRUE(ended) << "the hall did not end; its log:\n" << HallLog();
    }

    std::string m_root, m_hall, m_client;
};

TEST_F(HallConversationTest, EnterDataFillsTheTablesAndAWatcherArrivesAndLeaves)
{
    Set("Players", "502,east,0;503,south,1");
    Set("Watchers", "601,first,0");
    Set("JoinWatcher", "602,second");
    Set("PlayerQuit", "602,,1");
    RunHall();
    const std::string client = ClientLog();
    const std::string hall = HallLog();
    EXPECT_NE(std::string::npos, client.find("main window created: 1")) << client;
    EXPECT_NE(std::string::npos, client.find("enter data: seats 502 503 501 0 0 0 0 0 watchers 601")) << client;
    EXPECT_NE(std::string::npos, client.find("watcher joined: slot=1 user=602")) << client;
    EXPECT_NE(std::string::npos, client.find("player left: user=602 chair=1")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, hall.find("report kind=2 ")) << hall;
    EXPECT_EQ(std::string::npos, hall.find("report kind=2 sender=0 ")) << hall;
}

// The hall's blocks in the given mode: every one is dropped, and the client
// still closes by itself and reports.
void ExpectBlocksDropped(const std::string& client, const std::string& hall)
{
    EXPECT_EQ(std::string::npos, client.find("enter data: seats")) << client;
    EXPECT_EQ(std::string::npos, client.find("watcher joined")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, hall.find("report kind=2 ")) << hall;
}

TEST_F(HallConversationTest, BlocksCutShortAreDropped)
{
    Set("Players", "502,east,0");
    Set("JoinWatcher", "602,second");
    Set("BlockMode", "short");
    RunHall();
    ExpectBlocksDropped(ClientLog(), HallLog());
}

TEST_F(HallConversationTest, BlocksFromAnotherWindowAreDropped)
{
    Set("Players", "502,east,0");
    Set("JoinWatcher", "602,second");
    Set("BlockMode", "other-window");
    RunHall();
    ExpectBlocksDropped(ClientLog(), HallLog());
}

}  // namespace

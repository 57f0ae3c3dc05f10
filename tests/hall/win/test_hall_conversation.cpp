/*
 * Runs the hall executable and the probe client as real processes and judges their conversation by
 * the log the probe leaves. The fixture copies both programs into a temporary folder and writes
 * the deploy settings; a test then calls Talk with a signing mode and a block mode, which reach
 * the hall through an ini file, and searches the returned text. The path of the deploy settings
 * travels in the environment, so SetUp has to run before Talk starts the hall.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#ifdef VORN_HALL

namespace
{
std::string ReadAll(const std::string& path)
{
    // A log that was not written gives an empty string, not an error; a check that something is
    // absent would pass on it, so such checks stand beside ones that need a line to be there.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The local hall and the probe client in a folder of their own, with a hall key.
class HallConversationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The process id keeps test programs running side by side apart, while tests within one
        // process share the folder.
        m_root = std::string(temp) + "vorn-hall-talk-" + std::to_string(::GetCurrentProcessId()) + "\\";
        ::CreateDirectoryA(m_root.c_str(), nullptr);
        // FALSE lets the copy replace the one an earlier test left. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_TRUE(::CopyFileA(VORN_HALL, (m_root + "vorn-hall.exe").c_str(), FALSE));
        ASSERT_TRUE(::CopyFileA(VORN_HALL_PROBE, (m_root + "probe.exe").c_str(), FALSE));
        const std::string deploy = m_root + "deploy.ini";
        ::WritePrivateProfileStringA("GameHall", "HallKey", "8c1d2e3f405162738495a6b7c8d9eaf0", deploy.c_str());
        ::SetEnvironmentVariableA("VORN_DEPLOY_SETTINGS", deploy.c_str());
    }

    // Runs the hall, which runs the probe; the probe's log.
    std::string Talk(const char* signMode, const char* blockMode)
    {
        // Without these deletions a second Talk in the same folder, as in the loop over refused
        // modes, could read the log of the first.
        const std::string ini = m_root + "hall.ini";
        ::DeleteFileA(ini.c_str());
        ::DeleteFileA((m_root + "probe.log").c_str());
        ::WritePrivateProfileStringA("Hall", "User", "501", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Table", "3", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Chair", "2", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Players", "777,east,1", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "JoinWatcher", "888,watcher", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "PlayerQuit", "777,,1", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Sign", "abc123xyz", ini.c_str());
        ::WritePrivateProfileStringA("Hall", "SignMode", signMode, ini.c_str());
        ::WritePrivateProfileStringA("Hall", "BlockMode", blockMode, ini.c_str());
        ::WritePrivateProfileStringA("Hall", "Client", (m_root + "probe.exe").c_str(), ini.c_str());
        ::WritePrivateProfileStringA("Hall", "PageBase", "http://127.0.0.1:8087", ini.c_str());
        // Both paths are quoted because the temporary folder may have blanks in its name.
        std::string line = "\"" + m_root + "vorn-hall.exe\" \"" + ini + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        // The null environment argument makes the hall inherit this process's variables, among
        // them the one set in SetUp.
        if (!::CreateProcessA((m_root + "vorn-hall.exe").c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                              m_root.c_str(), &startup, &process))
            return "hall not started";
        ::CloseHandle(process.hThread);
        // A hall still running after 60 seconds is ended; what the probe logged until then is
        // returned all the same, so a failed check can print it.
        const DWORD waited = ::WaitForSingleObject(process.hProcess, 60000);
        if (waited != WAIT_OBJECT_0)
            ::TerminateProcess(process.hProcess, 1);
        ::CloseHandle(process.hProcess);
        return ReadAll(m_root + "probe.log");
    }

    std::string m_root;
};
}  // namespace

TEST_F(HallConversationTest, EnterDataWatcherDepartureAndSignatureReachTheClient)
{
    const std::string log = Talk("answer", "");
    EXPECT_NE(std::string::npos, log.find("key=1")) << log;
    EXPECT_NE(std::string::npos, log.find("announced=1")) << log;
    EXPECT_NE(std::string::npos, log.find("enter=1 players=2 seat1=777")) << log;
    // The local server's starting figures, and the page service for the web panes.
    EXPECT_NE(std::string::npos,
              log.find("seat1 score=1000 silver=10000 pages=http://127.0.0.1:8087 notices=http://127.0.0.1:8087"))
        << log;
    EXPECT_NE(std::string::npos, log.find("watcher slot=0")) << log;
    // The departure is reported on behalf of the one who left.
    EXPECT_NE(std::string::npos, log.find("quit act=1 leave=1 user=777 chair=1")) << log;
    // The Sign written to the ini, "abc123xyz", is nine characters long.
    EXPECT_NE(std::string::npos, log.find("sign=9 chars")) << log;
    EXPECT_NE(std::string::npos, log.find("ended")) << log;
}

TEST_F(HallConversationTest, RefusedSignaturesLeaveTheSignEmpty)
{
    for (const char* mode : {"wrong-user", "unknown-reference"})
    {
        const std::string log = Talk(mode, "");
        // The enter data must still arrive, so the refusal touches the signature alone.
        EXPECT_NE(std::string::npos, log.find("enter=1")) << mode << log;
        EXPECT_NE(std::string::npos, log.find("sign=0 chars")) << mode << log;
    }
}

TEST_F(HallConversationTest, BlocksCutShortAreDropped)
{
    const std::string log = Talk("answer", "short");
    // A cut enter data may still pass the size check; the store then refuses it.
    EXPECT_EQ(std::string::npos, log.find("enter=1")) << log;
    EXPECT_NE(std::string::npos, log.find("dropped kind=4")) << log;
    // The signing mode is the one that gives 9 characters in the first test; the block mode is
    // what differs.
    EXPECT_NE(std::string::npos, log.find("sign=0 chars")) << log;
}

TEST_F(HallConversationTest, BlocksFromAnotherWindowOfTheHallAreTaken)
{
    // The sender is checked by its process, not by one window handle.
    const std::string log = Talk("answer", "other-window");
    EXPECT_NE(std::string::npos, log.find("enter=1 players=2 seat1=777")) << log;
    EXPECT_NE(std::string::npos, log.find("watcher slot=0")) << log;
    EXPECT_EQ(std::string::npos, log.find("dropped kind=")) << log;
    EXPECT_NE(std::string::npos, log.find("sign=9 chars")) << log;
}

#endif

#pragma once
// One case of the whole start: the local hall and the test game copied into
// folders of their own under the temporary folder, the hall's settings
// written key by key, the hall run until its client has ended, and both
// logs read back. The local server runs around the test program
// (with-framework-server); players that sit at the table before the client
// comes are real connections to it.
// The connection brings the socket headers, which come before <windows.h>.
#include "framework/net/game_connection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/win/socket_window.h"
#include "tests/common/win/notify_thread.h"

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Waits for a process for at most ms; true when it ended.
inline bool WaitFor(HANDLE process, DWORD ms)
{
    return ::WaitForSingleObject(process, ms) == WAIT_OBJECT_0;
}

inline HANDLE StartProcess(const std::string& path, const char* commandLine)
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

class HallStartTest : public ::testing::Test
{
protected:
    static constexpr int kRoom = 1;
    static constexpr int kTable = 3;

    static void SetUpTestSuite()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }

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
        ASSERT_TRUE(::CopyFileA(Windows(VORN_HALL).c_str(), HallExe().c_str(), FALSE));
        ASSERT_TRUE(::CopyFileA(Windows(VORN_TEST_GAME).c_str(), ClientExe().c_str(), FALSE));
        const char* port = std::getenv("VORN_SERVER_PORT");
        ASSERT_NE(nullptr, port) << "run beside the local server (with-framework-server)";
        m_serverPort = port;
        Set("Host", "127.0.0.1");
        Set("Port", m_serverPort);
        Set("User", "501");
        Set("Room", std::to_string(kRoom));
        Set("Table", std::to_string(kTable));
        Set("Chair", "2");
        Set("Title", "测试房间");
        Set("Client", ClientExe());
    }

    void TearDown() override
    {
        for (auto& seated : m_seated)
            seated->Close();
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

    // A user at the hall's table of the local server before the client comes:
    // connected and entered until the case ends.
    void SeatAtTable(int userId, int chair, bool watching)
    {
        const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
        ASSERT_NE(nullptr, settings);
        auto connection = std::make_unique<CGameConnection>(nullptr, 0, 0, 0);
        ASSERT_TRUE(connection->LoadPacketKey(settings));
        ASSERT_TRUE(connection->SetCipherKey());
        connection->SetNotifyThread(m_notify.Id());
        RequestContext context;
        context.head = RequestHead{userId, kRoom, kTable, chair};
        context.watching = watching;
        context.hasOwnPlayer = true;
        context.ownPlayer.SetUserId(userId);
        connection->SetRequestContext(context);
        int proxyFailed = 0;
        ASSERT_TRUE(connection->Connect("", "127.0.0.1", std::atoi(m_serverPort.c_str()), &proxyFailed));
        CString text;
        ASSERT_TRUE(connection->EnterGame(text)) << text.GetString();
        m_seated.push_back(std::move(connection));
    }

    // Runs the hall, which ends when its client has.
    void RunHall()
    {
        HANDLE hall = StartProcess(HallExe(), ("\"" + HallExe() + "\" " + m_hall + "hall.ini").c_str());
        ASSERT_NE(nullptr, hall);
        const bool ended = WaitFor(hall, 90000);
        if (!ended)
            ::TerminateProcess(hall, 1);
        ::CloseHandle(hall);
        ASSERT_TRUE(ended) << "the hall did not end; its log:\n" << HallLog();
    }

    static std::string Windows(const char* path)
    {
        std::string text = path;
        for (char& c : text)
        {
            if (c == '/')
                c = '\\';
        }
        return text;
    }

    std::string m_root, m_hall, m_client, m_serverPort;
    CNotifyThread m_notify;
    std::vector<std::unique_ptr<CGameConnection>> m_seated;
};

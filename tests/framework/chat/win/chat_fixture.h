#pragma once
// A chat pane on a real application object whose connection sits at table 4
// of the local server, beside a second client at the same table that sees
// what the pane sends.
#include "framework/app/game_app.h"

#include "tests/common/win/notify_thread.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/views/chat_view.h"
#include "framework/views/common/chat_send_guard.h"

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    CGameConnection* GetConnection() override { return &m_connection; }
    GameTableInfo* GetGameTableInfo() override { return m_tableInfo; }
    LaunchRecord& Launch() { return m_launch; }
    CGameConnection m_connection{nullptr, 0, 0, 0};
    GameTableInfo* m_tableInfo = nullptr;
};

class ChatViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The pane under test, made with new (it deletes itself with its window).
    virtual CGameChatView* MakeView() { return new CGameChatView(IDD_CHAT_VIEW); }

    // Runs the thread's messages, through the windows' PreTranslateMessage
    // as the application's loop does, until done() or a bound that only a
    // failure reaches.
    bool Pump(const std::function<bool()>& done, DWORD limitMs = 30000);
    void PumpFor(DWORD ms);
    std::string ChatText() const;
    // The chat lines the peer received, as texts.
    std::vector<std::string> PeerLines(std::size_t count, int ms);
    // Types into the input box and presses Enter in it.
    void TypeAndEnter(const char* text);
    // Whether all since start fits in the chat's send interval: a second
    // send in that time is surely held back. A stalled machine may take
    // longer, and then the send may rightly go out.
    static bool WithinSendInterval(DWORD start) { return ::GetTickCount() - start < CHAT_SEND_INTERVAL_MS; }

    CProbeApp m_app;
    CNotifyThread m_ownNotify;
    CNotifyThread m_peerNotify;
    CGameConnection m_peer{nullptr, 0, 0, 0};
    static CWnd* s_frame;
    CGameChatView* m_view = nullptr;
};

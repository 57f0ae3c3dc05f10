// The smallest game on the framework: it starts as the game will, makes the
// framework's main frame its main window and announces it. The hall's enter
// data, watchers and departures, the entered table, the pulses and the
// server's messages are written to the log; the frame closes
// itself after a while when nothing else closes it, through its exit sequence.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <cstring>

#include "framework/app/common/hall_records.h"
#include "framework/app/hall_link.h"
#include "framework/net/game_notify_handler.h"
#include "support/log.h"

namespace
{
const UINT_PTR IDT_TEST_CLOSE = 100;

class CTestFrame : public CGameFrameWnd
{
protected:
    int OnCreate(CREATESTRUCTA* cs) override
    {
        if (CGameFrameWnd::OnCreate(cs) == -1)
            return -1;
        SetTimer(IDT_TEST_CLOSE, 8000);
        return 0;
    }

    void OnTimer(UINT_PTR id) override
    {
        if (id == IDT_TEST_CLOSE)
        {
            KillTimer(IDT_TEST_CLOSE);
            PostMessage(WM_CLOSE);
        }
        CGameFrameWnd::OnTimer(id);
    }

    // A pulse every second, so that a short run shows the way there and back.
    void StartPulse() override { StartPulseTimer(1); }

    void OnServerNotification(std::int32_t id, const unsigned char* body, int length) override
    {
        LogWrite("server message %d of %d bytes", id, length);
        CGameFrameWnd::OnServerNotification(id, body, length);
    }

    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_ENTER_DATA_READY)
            LogTables();
        else if (msg == WM_TABLE_ENTERED)
        {
            LogWriteLine("table entered");
            // The first other player's details, as the player list asks for them.
            const int other = GetGameApp()->GetTables().seats[0].GetUserId();
            if (other)
                CHallLink::Instance().PostShowPlayer(m_hWnd, other);
        }
        else if (msg == WM_SHOW_PLAYER_INFO)
        {
            PlayerEntry details;
            const size_t size = static_cast<size_t>(lp);
            if (wp && size >= PLAYER_ENTRY_SIZE)
                std::memcpy(details.m_bytes, reinterpret_cast<const void*>(wp), PLAYER_ENTRY_SIZE);
            LogWrite("player details: %u bytes, user %d", static_cast<unsigned>(size), details.GetUserId());
        }
        return CGameFrameWnd::WindowProc(msg, wp, lp);
    }

    void OnWatcherAdded(int slot) override
    {
        LogWrite("watcher joined: slot=%d user=%d", slot, GetGameApp()->GetTables().watchers[slot].GetUserId());
        CGameFrameWnd::OnWatcherAdded(slot);
    }

    void OnPlayerExited(const PlayerQuitNotice& notice) override
    {
        LogWrite("player left: user=%d chair=%d", notice.userId, notice.chair);
        CGameFrameWnd::OnPlayerExited(notice);
    }

private:
    static void LogTables()
    {
        const EnterTables& tables = GetGameApp()->GetTables();
        CString line = "enter data: seats";
        for (int chair = 0; chair < MAX_SEATS; ++chair)
            line.AppendFormat(" %d", tables.seats[chair].GetUserId());
        line += " watchers";
        for (const PlayerEntry& watcher : tables.watchers)
        {
            if (watcher.GetUserId())
                line.AppendFormat(" %d", watcher.GetUserId());
        }
        LogWriteLine(line);
    }
};

class CTestConnection : public CGameConnection
{
public:
    CTestConnection() : CGameConnection(nullptr, 0, 0, 0) {}

    int SendPulse() override
    {
        const int sent = CGameConnection::SendPulse();
        LogWrite("pulse sent: %d", sent);
        return sent;
    }
};

class CTestGameApp : public CGameApp
{
public:
    CTestGameApp() : CGameApp("Vorn", 31377, 4, 1) {}

    CGameConnection* GetConnection() override { return &m_connection; }
    CGameNotifyHandler* GetNotifyHandler() override { return &m_notifyHandler; }

    BOOL InitInstance() override
    {
        if (!CGameApp::InitInstance())
            return FALSE;
        LogWrite("controls: container %d, 3-D %d; rich edit 1.0 %d, 2.0 %d", AfxControlContainerEnabled() ? 1 : 0,
                 Are3dControlsEnabled() ? 1 : 0, ::GetModuleHandleA("riched32.dll") ? 1 : 0,
                 ::GetModuleHandleA("riched20.dll") ? 1 : 0);
        const bool created = m_frame.CreateFrame(GetWindowTitle());
        LogWrite("main window created: %d", created ? 1 : 0);
        if (!created)
            return FALSE;
        m_pMainWnd = &m_frame;
        AnnounceMainWindow(&m_frame);
        return TRUE;
    }

private:
    CTestConnection m_connection;
    CGameNotifyHandler m_notifyHandler;
    CTestFrame m_frame;
};

CTestGameApp theApp;
}

// The library's WinMain sits in a static library that the start-up code
// would look for only after it; this program names its own.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow)
{
    return AfxWinMain(instance, previous, cmdLine, cmdShow);
}

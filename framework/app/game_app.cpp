/*
 * Runs the client from start to exit and supplies the defaults that a game overrides. InitInstance
 * goes from log and skin through the launch record, sockets and communication thread to the server
 * connection, and stops at the first step that fails. ExitInstance takes these down again and may
 * start a new process. The launch record feeds the connection, the exit report and the context
 * built for requests. The connection, skin and table getters return null here, so their callers
 * check for that.
 */
#include "framework/app/game_app.h"

#include "framework/app/game_comm_thread.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/app/machine_settings.h"
#include "framework/controls/chat_rich_edit.h"
#include "framework/views/game_table_view.h"
#include "framework/views/skin_settings.h"
#include "platform/mfc/async_socket.h"
#include "support/log.h"
#include "support/win/socket_window.h"

namespace
{
const unsigned kLogFlags = 0xA001D;
const DWORD kFailureShowMs = 3000;
}

CGameApp::CGameApp(const char* appName, int defaultPort, int versionMajor, int versionMinor)
    : CWinApp(appName), m_versionMajor(versionMajor), m_versionMinor(versionMinor), m_defaultPort(defaultPort),
      m_appName(appName)
{
    m_portraits32.Create(32, 32, 0xFF, 4, 1);
    m_portraits16.Create(16, 16, 0xFF, 4, 1);
    // True for screens up to 600 pixels high.
    m_smallScreen = ::GetSystemMetrics(SM_CYSCREEN) < 601;
}

CGameApp::~CGameApp() = default;

BOOL CGameApp::InitInstance()
{
    // The log opens first because the later steps write their failures to it.
    LogInit("Game", kLogFlags);
    if (!LoadSkin())
        return FALSE;
    // The record has to be parsed before the connection starts, which takes its host and port from
    // it.
    if (!ParseLaunchRecord())
        return FALSE;
    AfxEnableControlContainer();
    Enable3dControls();
    RegisterSocketWindowClass();
    if (!AfxSocketInit())
    {
        ::MessageBoxA(nullptr, "Windows通信端口初始化失败。", m_appName, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // A chat view without it shows no text; the start goes on either way.
    EnsureRichEdit2();
    // The thread must run before ConnectGameServer, which gives its id to the connection for
    // notifications.
    if (!StartCommThread())
        return FALSE;
    return ConnectGameServer();
}

int CGameApp::ExitInstance()
{
    UnloadSkin();
    // Stopped before the log closes, so that a forced end is on record.
    StopCommThread();
    // The relaunch happens here, while the application is still whole.
    if (m_restartOnExit)
        RestartWithLaunchRecord();
    // The log closes after the relaunch, which writes to it as well.
    LogShutdown();
    UnregisterSocketWindowClass();
    return CWinApp::ExitInstance();
}

BOOL CGameApp::ConnectGameServer()
{
    CGameConnection* connection = GetConnection();
    ShowWaitText("正在连接游戏服务器......", TRUE);
    // The base GetConnection returns null, so a game that does not override it ends its start
    // here.
    if (!connection)
    {
        LogWriteLine("no game-server connection to connect");
        FailStartup("无法连接游戏服务器，请稍后再试。");
        return FALSE;
    }
    // Proxy settings, keys and the thread to notify are all set before Connect.
    connection->LoadProxySettings(GetHallIniPath());
    connection->LoadPacketKey(GetDeploySettingsPath());
    connection->SetCipherKey();
    connection->SetNotifyThread(GetCommThread() ? GetCommThread()->m_nThreadID : 0);
    // Connect sets this to 1 when the proxy was the obstacle, which selects the message that names
    // the proxy host.
    int proxyFailed = 0;
    if (!connection->Connect("", m_launch.serverHost, GetServerPort(), &proxyFailed))
    {
        CString text;
        if (proxyFailed == 1)
            text.Format("无法连接代理服务器【%s】，请检查设置是否正确。", connection->GetProxyHost().GetString());
        else
            text = "无法连接游戏服务器，请稍后再试。";
        LogWrite("connecting to %s:%d failed", m_launch.serverHost, GetServerPort());
        FailStartup(text);
        return FALSE;
    }
    CString text;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!connection->CheckVersion(text, &major, &minor))
    {
        // Stored before FailStartup, since the exit report sent from there carries the server's
        // version to the hall. After a successful check both members stay as they were.
        m_serverVersionMajor = major;
        m_serverVersionMinor = minor;
        LogWrite("version check failed (server %d.%d)", major, minor);
        FailStartup(text);
        return FALSE;
    }
    ShowWaitText(nullptr, FALSE);
    return TRUE;
}

// Blocks the calling thread while the text is shown, then reports with no sender window. It does
// not end the program: the caller still has to return FALSE.
void CGameApp::FailStartup(const char* text)
{
    ShowWaitText(text, TRUE);
    ::Sleep(kFailureShowMs);
    ReportToHall(nullptr);
}

void CGameApp::CloseConnection()
{
    if (CGameConnection* connection = GetConnection())
        connection->Close();
}

void CGameApp::LeaveGameAndDisconnect()
{
    if (CGameConnection* connection = GetConnection())
    {
        // The leave request needs the open connection, so it comes before Close.
        connection->LeaveGame(m_launch.userId, m_launch.chairNo);
        connection->Close();
    }
}

// Collects the values afresh at each call, because seat, room and player data change while the
// client runs. Only the machine id is kept between calls.
RequestContext CGameApp::BuildRequestContext()
{
    RequestContext context;
    context.head.userId = m_launch.userId;
    context.head.roomId = m_launch.roomId;
    context.head.tableNo = m_launch.tableNo;
    context.head.chairNo = m_launch.chairNo;
    context.versionMajor = m_versionMajor;
    context.versionMinor = m_versionMinor;
    context.watching = m_launch.lookOn != 0;
    context.gameId = m_launch.gameId;
    context.enterParam = GetEnterParam();
    context.randomSeatRoom = IsRandomSeatRoom() != 0;
    context.canUseSafeBox = CanUseSafeBox() != 0;
    context.windowTitle = m_launch.title;
    context.roomEnterValue = GetRoomEnterParam();
    // Until the enter data holds the own entry, hasOwnPlayer is not set here, and the name and
    // silver are not filled in.
    if (const PlayerEntry* own = FindPlayerEntry(m_launch.userId))
    {
        context.hasOwnPlayer = true;
        PlayerEntryToInfoRecord(&context.ownPlayer, *own);
        context.userName = own->GetName();
        context.silverInGame = own->GetSilver();
    }
    // Every request carries it; the adapters are read once.
    if (m_machineId.IsEmpty())
    {
        // The zeroed buffer gives an empty id when nothing is written to it; the id then stays
        // empty and the next call reads again.
        char machineId[32] = {};
        GetMachineId(machineId);
        m_machineId = machineId;
    }
    context.machineId = m_machineId.GetString();
    return context;
}

BOOL CGameApp::LoadSkin()
{
    if (CSkinSettings* skin = GetSkinSettings())
        skin->LoadSkin();
    return TRUE;
}

void CGameApp::UnloadSkin()
{
    if (CSkinSettings* skin = GetSkinSettings())
        skin->UnloadSkin();
}

// Returns the table view's clock timer value as the answer, so nonzero means running. Without a
// main frame of the expected type or without a table view it is 0.
int CGameApp::IsGameRunning()
{
    CGameFrameWnd* frame = dynamic_cast<CGameFrameWnd*>(m_pMainWnd);
    CGameTableView* table = frame ? frame->GetTableView() : nullptr;
    return table ? static_cast<int>(table->GetGameClockTimer()) : 0;
}

CGameNotifyHandler* CGameApp::GetNotifyHandler()
{
    return nullptr;
}

CSkinSettings* CGameApp::GetSkinSettings()
{
    return nullptr;
}

CGameConnection* CGameApp::GetConnection()
{
    return nullptr;
}

int CGameApp::GetEnterParam()
{
    return 0;
}

GameTableInfo* CGameApp::GetGameTableInfo()
{
    return nullptr;
}

void CGameApp::PlayGameSound(int, int)
{
}

int CGameApp::GetChairCount()
{
    return MAX_SEATS;
}

// The cast is unchecked: the application object must be a CGameApp or derived from it.
CGameApp* GetGameApp()
{
    return static_cast<CGameApp*>(AfxGetApp());
}

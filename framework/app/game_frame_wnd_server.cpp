// The server's messages on the main frame, the lost connection and the exit sequence.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include "framework/app/comm_forward.h"
#include "framework/net/game_connection.h"
#include "framework/net/game_notify_handler.h"
#include "support/log.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

// Owns both records and frees them at the end on every path, dropped messages included, so nothing
// called from here may keep the body pointer. A closed or failed channel goes to
// OnServerDisconnected, any other message to OnServerNotification.
void CGameFrameWnd::OnServerMessage(MessageEnvelope* envelope, NetMessage* message)
{
    CGameApp* app = GetGameApp();
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    // A message of an earlier connection is dropped.
    if (envelope && message && connection && envelope->connectionId == connection->GetConnectionId())
    {
        const std::int32_t id = message->header.id;
        if (id == NET_EVENT_CLOSED || id == NET_EVENT_ERROR)
            OnServerDisconnected();
        else
            OnServerNotification(id, message->body, message->body ? message->bodyLength : 0);
    }
    FreeNetMessageRecords(reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));
}

void CGameFrameWnd::OnServerNotification(std::int32_t id, const unsigned char* body, int length)
{
    CGameApp* app = GetGameApp();
    if (CGameNotifyHandler* handler = app ? app->GetNotifyHandler() : nullptr)
        handler->Dispatch(id, body, length);
}

void CGameFrameWnd::OnServerDisconnected()
{
    CGameApp* app = GetGameApp();
    if (!app)
        return;
    // Read before the connection is closed and the table reset, so that the flag and the text
    // below describe the game as it was when the line dropped.
    const int running = app->IsGameRunning();
    app->m_droppedWhilePlaying = running;
    app->CloseConnection();
    CString text = "与服务器连接断开。";
    int extraHeight = 0;
    // Only a player in a running game is told to come back, with the area and room to find; a
    // watcher gets the short text.
    if (running && !app->IsWatching())
    {
        text.Format("断线了！请尽快重入房间续玩。\r\n\r\n您的位置【%s_%s】。", app->GetAreaName().GetString(),
                    app->GetRoomName().GetString());
        extraHeight = 16;
    }
    LogWrite("connection lost: %s", text.GetString());
    ResetTableView();
    if (AfxGetMainWnd())
        app->MessageBoxModeless(text, "确定", "取消", 30, 65, extraHeight);
}

// TRUE lets OnClose go on. In a no-quit room the box only informs, and the answer is FALSE
// whatever is pressed.
BOOL CGameFrameWnd::ConfirmExit()
{
    CGameApp* app = GetGameApp();
    if (!app)
        return TRUE;
    int seconds = 5;
    if (app->IsNoQuitRoom())
    {
        app->MessageBoxModal("生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)",
                             "确定", "取消", &seconds, 0);
        return FALSE;
    }
    const int choice = app->MessageBoxModal("游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？", "确定",
                                            "取消", &seconds, 33);
    // Only result 2, the value of IDCANCEL, keeps the game open; any other counts as consent.
    return choice != 2;
}

void CGameFrameWnd::OnClose()
{
    CGameApp* app = GetGameApp();
    if (app)
    {
        CGameConnection* connection = app->GetConnection();
        // The user is asked only when there is a connection, he is not watching and QueryPlaying
        // says that a game is on.
        if (connection && !app->IsWatching() && connection->QueryPlaying() && !ConfirmExit())
            return;
        if (connection && app->IsRandomSeatRoom())
        {
            CString text;
            // A true result keeps the window open: the text is shown and the close ends here.
            if (connection->LeaveRandomSeat(text, app->GetUserId(), app->GetChairNo()))
            {
                int seconds = 5;
                app->MessageBoxModal(text, "确定", "取消", &seconds, 0);
                return;
            }
        }
        else if (connection)
        {
            connection->LeaveGame(app->GetUserId(), app->GetChairNo());
        }
        // The hall is told while m_hWnd is still valid, and the communication thread is stopped
        // before the window it forwards messages to is destroyed.
        app->ReportToHall(m_hWnd);
        app->StopCommThread();
    }
    LogWriteLine("main window closed");
    DestroyWindow();
}

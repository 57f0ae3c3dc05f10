// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include "framework/app/hall_link.h"
#include "framework/net/game_connection.h"
#include "platform/mfc/menu.h"
#include "support/log.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

CGameFrameWnd::CGameFrameWnd() = default;

bool CGameFrameWnd::CreateFrame(const char* title)
{
    const RECT rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 800, CW_USEDEFAULT + 600};
    return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, rect, nullptr, 0);
}

int CGameFrameWnd::OnCreate(CREATESTRUCTA* cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_hallWatchTimer = SetTimer(IDT_HALL_WATCH, 1000);
    return 0;
}

void CGameFrameWnd::OnDestroy()
{
    for (UINT_PTR* timer : {&m_hallWatchTimer, &m_noticeTimer, &m_closeDelayTimer, &m_pulseTimer})
    {
        if (*timer)
            KillTimer(*timer);
        *timer = 0;
    }
    CWnd::OnDestroy();
    CGameApp* app = GetGameApp();
    if (app && app->m_pMainWnd == this)
        ::PostQuitMessage(0);
}

void CGameFrameWnd::CheckHallAlive()
{
    // The hall is gone: end at once, without the exit sequence.
    if (CHallLink::Instance().IsHallAlive())
        return;
    LogWriteLine("the hall window is gone; ending");
    KillTimer(IDT_HALL_WATCH);
    m_hallWatchTimer = 0;
    ::PostQuitMessage(0);
}

void CGameFrameWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case IDT_HALL_WATCH:
        CheckHallAlive();
        break;
    case IDT_CLOSE_DELAY:
        KillTimer(IDT_CLOSE_DELAY);
        m_closeDelayTimer = 0;
        if (m_autoClose == 1 && AfxGetMainWnd())
            PostMessage(WM_CLOSE);
        break;
    case IDT_PULSE:
        if (CGameApp* app = GetGameApp())
        {
            if (CGameConnection* connection = app->GetConnection())
                connection->SendPulse();
        }
        break;
    default:
        break;
    }
    CWnd::OnTimer(id);
}

void CGameFrameWnd::StartPulseTimer(int seconds)
{
    if (m_pulseTimer)
        KillTimer(IDT_PULSE);
    m_pulseTimer = SetTimer(IDT_PULSE, static_cast<UINT>(seconds) * 1000);
}

LRESULT CGameFrameWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_NET_MESSAGE:
        OnServerMessage(reinterpret_cast<MessageEnvelope*>(wp), reinterpret_cast<NetMessage*>(lp));
        return 0;
    case WM_ENTER_DATA_READY:
        OnEnterDataReady();
        return 0;
    case WM_ENTER_GAME:
        OnEnterGame();
        return 0;
    default:
        return CWnd::WindowProc(msg, wp, lp);
    }
}

void CGameFrameWnd::OnMeasureItem(int id, MEASUREITEMSTRUCT* mis)
{
    if (!CMenu::DispatchMeasureItem(mis))
        CWnd::OnMeasureItem(id, mis);
}

void CGameFrameWnd::OnDrawItem(int id, DRAWITEMSTRUCT* dis)
{
    if (!CMenu::DispatchDrawItem(dis))
        CWnd::OnDrawItem(id, dis);
}

// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include "framework/app/app_messages.h"
#include "framework/app/comm_forward.h"
#include "framework/app/comm_messages.h"
#include "framework/app/hall_link.h"
#include "framework/app/notice_download.h"
#include "framework/net/game_connection.h"
#include "framework/views/game_table_view.h"
#include "framework/views/skin_settings.h"
#include "platform/mfc/menu.h"
#include "framework/app/skin_library_calls.h"
#include "support/log.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

namespace
{
const DWORD kSkinMainWindow = 128;
}

IMPLEMENT_DYNCREATE(CGameFrameWnd, CFrameWnd)

CGameFrameWnd::CGameFrameWnd() = default;

CGameFrameWnd::~CGameFrameWnd() = default;

bool CGameFrameWnd::CreateFrame(const char* title)
{
    // Only the differences matter for the size, 800 by 600; the default marker on the left leaves
    // the position to the system.
    const RECT rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 800, CW_USEDEFAULT + 600};
    return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, rect, nullptr, 0);
}

BOOL CGameFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The title is the launch record's alone.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return TRUE;
}

void CGameFrameWnd::ActivateFrame(int cmdShow)
{
    // SetMenu with null only detaches the menu, and a detached menu is no longer destroyed with
    // its window, so it is destroyed by hand.
    if (::GetMenu(m_hWnd))
    {
        HMENU menu = ::GetMenu(m_hWnd);
        ::SetMenu(m_hWnd, nullptr);
        ::DestroyMenu(menu);
    }
    CFrameWnd::ActivateFrame(cmdShow);
}

int CGameFrameWnd::OnCreate(CREATESTRUCTA* cs)
{
    // The skin and the timer need a window that was created successfully; returning -1 makes the
    // creation fail.
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    SkinLibrarySkinMainWindow(m_hWnd, kSkinMainWindow);
    // One tick a second, each of which leads to CheckHallAlive.
    m_hallWatchTimer = SetTimer(IDT_HALL_WATCH, 1000);
    return 0;
}

void CGameFrameWnd::OnDestroy()
{
    // The timers held in members are stopped while the window still exists, and zeroed so that
    // none is taken for running afterwards.
    for (UINT_PTR* timer : {&m_hallWatchTimer, &m_noticeTimer, &m_closeDelayTimer, &m_pulseTimer})
    {
        if (*timer)
            KillTimer(*timer);
        *timer = 0;
    }
    CFrameWnd::OnDestroy();
    CGameApp* app = GetGameApp();
    // Only the end of the main window ends the message loop; another frame can be destroyed
    // without quitting the program.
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

// SetTimer repeats until the timer is killed, so the cases meant to run once, the close delay, the
// skin and the start deadline, kill theirs first. The base class sees each id afterwards as well.
void CGameFrameWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case IDT_HALL_WATCH:
        CheckHallAlive();
        break;
    case IDT_NOTICE:
        StartNotifyDownload();
        break;
    case IDT_CLOSE_DELAY:
        KillTimer(IDT_CLOSE_DELAY);
        m_closeDelayTimer = 0;
        // The flag is tested when the delay is over, so a change of m_autoClose in the meantime
        // can still call off the close.
        if (m_autoClose == 1 && AfxGetMainWnd())
            PostMessage(WM_CLOSE);
        break;
    case IDT_APPLY_SKIN:
        KillTimer(IDT_APPLY_SKIN);
        // The path is read when the timer fires, so the skin current at that moment is applied.
        if (CSkinSettings* skins = GetGameApp() ? GetGameApp()->GetSkinSettings() : nullptr)
            ApplySkin(skins->m_currentSkinPath);
        break;
    case IDT_PULSE:
        if (CGameApp* app = GetGameApp())
        {
            if (CGameConnection* connection = app->GetConnection())
                connection->SendPulse();
        }
        break;
    case IDT_START_DEADLINE:
        OnStartDeadline();
        break;
    default:
        break;
    }
    CFrameWnd::OnTimer(id);
}

// Clears the table view's countdown and shows a final notice for 10 seconds. The box is modeless,
// so the timer handler does not block, and the main window closes when the box goes.
void CGameFrameWnd::OnStartDeadline()
{
    KillTimer(IDT_START_DEADLINE);
    if (CGameTableView* table = GetTableView())
        table->ClearNoStartCountdownTimer();
    if (CGameApp* app = GetGameApp())
        app->MessageBoxModeless("由于您长时间没有开始，系统请您离开游戏！", "确定", "取消", 10, 65);
}

void CGameFrameWnd::ResetTableView()
{
    if (CGameTableView* table = GetTableView())
        table->ResetTable();
}

// A running timer is replaced, so the pulse can be given a new interval: 30 seconds become 30000
// milliseconds. Pass at least 1, since 0 would tick at the shortest interval the system allows.
void CGameFrameWnd::StartPulseTimer(int seconds)
{
    if (m_pulseTimer)
        KillTimer(IDT_PULSE);
    m_pulseTimer = SetTimer(IDT_PULSE, static_cast<UINT>(seconds) * 1000);
}

int CGameFrameWnd::GetPlayerListHeight()
{
    CGameApp* app = GetGameApp();
    if (!app)
        return 0;
    // At most four chairs count. Three chairs give 16 * 3 + 56 = 104 on a small screen and 32 * 3
    // + 72 = 168 otherwise; six chairs count as four and give 120 or 200.
    const int chairs = app->GetChairCount() < 4 ? app->GetChairCount() : 4;
    const bool small = app->IsSmallScreen() != 0;
    // These heights equal the one-chair results of the formula below, 16 + 56 and 32 + 72. Someone
    // watching gets the full height even when table numbers are hidden.
    if (app->IsTableNumberHidden() && !app->IsWatching())
        return small ? 72 : 104;
    return small ? 16 * chairs + 56 : 32 * chairs + 72;
}

BOOL CGameFrameWnd::OnSize(UINT type, int cx, int cy)
{
    OSVERSIONINFOA version = {};
    // The system requires the structure's size to be set before the version call, which otherwise
    // fails.
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Major version 6 begins with Windows Vista; Windows XP, with 5, keeps the size the system
    // chose.
    const bool newer = ::GetVersionExA(&version) && version.dwMajorVersion > 5;
#pragma GCC diagnostic pop
    // Maximised, the frame's borders lie outside the work area.
    if (type == SIZE_MAXIMIZED && newer)
    {
        RECT work = {};
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        // The window is moved out by one border on each side. With a work area of 1920 by 1040 at
        // 0,0 and borders of 8, it goes to -8,-8 with a size of 1936 by 1056, so its inside fills
        // the work area.
        const int bx = ::GetSystemMetrics(SM_CXFRAME);
        const int by = ::GetSystemMetrics(SM_CYFRAME);
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, work.left - bx, work.top - by, work.right - work.left + 2 * bx,
                       work.bottom - work.top + 2 * by, 0);
    }
    CFrameWnd::OnSize(type, cx, cy);
    return TRUE;
}

// The program's own messages are handled here and answered with 0, without reaching the base
// class; all others go on to it.
LRESULT CGameFrameWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_NET_MESSAGE:
        // Pointer messages are acted on only when this process posted them.
        if (TakePostedRecord(msg, wp, lp))
            OnServerMessage(reinterpret_cast<MessageEnvelope*>(wp), reinterpret_cast<NetMessage*>(lp));
        return 0;
    case WM_ENTER_DATA_READY:
        OnEnterDataReady();
        return 0;
    case WM_ENTER_GAME:
        OnEnterGame();
        return 0;
    case WM_SKIN_MENU:
        if (TakePostedRecord(msg, wp, lp))
            OnSkinMenu(reinterpret_cast<const RECT*>(wp));
        return 0;
    case WM_SKIN_SELECT:
        // The choice travels by value in wParam, so there is no record to take or free.
        OnSkinSelect(static_cast<UINT>(wp));
        return 0;
    case WM_NOTICE_DOWNLOADED:
        OnNoticeDownloaded(reinterpret_cast<NotifyJob*>(wp));
        return 0;
    case WM_BROWSER_DONE:
        if (TakePostedRecord(msg, wp, lp))
            OnBrowserDone(reinterpret_cast<BrowserJob*>(wp));
        return 0;
    default:
        return CFrameWnd::WindowProc(msg, wp, lp);
    }
}

// Frees the finished job, which this window owns once its record is taken, and then hides the wait
// text.
void CGameFrameWnd::OnBrowserDone(BrowserJob* job)
{
    delete job;
    if (CGameApp* app = GetGameApp())
        app->ShowWaitText(nullptr, FALSE);
}

void CGameFrameWnd::OnMeasureItem(int id, MEASUREITEMSTRUCT* mis)
{
    // Menu items are offered to CMenu first; what it does not handle goes to the base class.
    if (!CMenu::DispatchMeasureItem(mis))
        CFrameWnd::OnMeasureItem(id, mis);
}

void CGameFrameWnd::OnDrawItem(int id, DRAWITEMSTRUCT* dis)
{
    // Drawing uses the same order as measuring, so an item is drawn by the side that measured it.
    if (!CMenu::DispatchDrawItem(dis))
        CFrameWnd::OnDrawItem(id, dis);
}

// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/main_frame.h"

#include <cstring>
#include <memory>

#include "game/app/card_game_app.h"
#include "game/views/advert_view.h"
#include "game/views/card_game_chat_view.h"
#include "game/views/operate_view.h"
#include "game/views/operate_view_ids.h"
#include "game/views/player_view.h"
#include "game/views/score_panel_switch.h"
#include "game/views/table_view.h"
#include "game/views/top_advert_view.h"
#include "support/log.h"

IMPLEMENT_DYNCREATE(CMainFrame, CGameFrameWnd)

namespace
{
// Top-aligned, bottom border, tool tips, fly-by.
constexpr UINT MAIN_DIALOG_BAR_STYLE = 0x2830;

// A heap copy (new[]) that the receiver of the posted message frees.
char* HeapCopy(const CString& text)
{
    // The count includes the closing zero: "abc" takes 4 bytes.
    const size_t n = std::strlen(text.GetString()) + 1;
    char* copy = new char[n];
    std::memcpy(copy, text.GetString(), n);
    return copy;
}

void PostAddress(CWnd* pane, const CString& address)
{
    if (!pane || !pane->GetSafeHwnd())
        return;
    char* copy = HeapCopy(address);
    // The receiver owns the copy only if the message was queued. After a failed post nobody else
    // will free it, so that is done here.
    if (!pane->PostMessage(WM_TABLE_ENTERED, reinterpret_cast<WPARAM>(copy), 0))
        delete[] copy;
}

// Sent, so each pane has finished with the message before the next one gets it. It carries no
// address; wParam is 0, unlike in the posts of PostAddress.
void SendEntered(CWnd* pane)
{
    if (pane && pane->GetSafeHwnd())
        pane->SendMessage(WM_TABLE_ENTERED, 0, 0);
}
} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CREATESTRUCTA* cs)
{
    if (CGameFrameWnd::OnCreate(cs) == -1)
        return -1;
    // The base class has to succeed first. The template's number also serves as the bar's child
    // window id.
    if (!m_wndDialogBar.Create(this, IDD_MAIN_DIALOG_BAR, MAIN_DIALOG_BAR_STYLE, IDD_MAIN_DIALOG_BAR))
    {
        LogWriteLine("the dialog bar could not be created");
        return -1;
    }
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;
}

void CMainFrame::OnDestroy()
{
    // A window gets WM_DESTROY before its children do, so the handler and the connection give up
    // their pane pointers while the panes still exist.
    HandOutPanes(false);
    m_pPlayerInfoDlg = nullptr;
    CGameFrameWnd::OnDestroy();
}

CWnd* CMainFrame::GetDialogBar()
{
    // Null until OnCreate has made the bar, so that callers need not test its window themselves.
    return m_wndDialogBar.GetSafeHwnd() ? &m_wndDialogBar : nullptr;
}

CGameChatView* CMainFrame::GetChatView()
{
    return m_pChatView;
}

CGamePlayerView* CMainFrame::GetPlayerView()
{
    return m_pPlayerView;
}

CCardGameChatPane* CMainFrame::GetChatPane() const
{
    return m_pChatView;
}

CCardGameSkinSettings* CMainFrame::GetSkinSettings()
{
    CCardGameApp* app = GetCardGameApp();
    return app ? &app->GetCardSkinSettings() : nullptr;
}

CCardGameNotifyHandler* CMainFrame::GetNotifyHandler()
{
    CCardGameApp* app = GetCardGameApp();
    return app ? &app->GetCardNotifyHandler() : nullptr;
}

CCardGameConnection* CMainFrame::GetConnection()
{
    CCardGameApp* app = GetCardGameApp();
    return app ? &app->GetCardConnection() : nullptr;
}

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_TABLE_ENTERED:
        return OnTableEntered();
    case WM_SHOW_PLAYER_INFO:
        // The bytes belong to the sender; OnShowPlayerInfo checks the count before it reads them.
        return OnShowPlayerInfo(reinterpret_cast<const unsigned char*>(wp), static_cast<int>(lp));
    default:
        return CGameFrameWnd::WindowProc(msg, wp, lp);
    }
}

BOOL CMainFrame::OnCommand(WPARAM wp, LPARAM lp)
{
    switch (LOWORD(wp))
    {
    case IDC_OPERATE_RULES:
        OnRulesPage();
        return TRUE;
    case IDC_OPERATE_SETTINGS:
        OnSettings();
        return TRUE;
    case IDC_OPERATE_SKIN:
        // The command counts as handled even when there is no operation pane to open the menu.
        if (m_pOperateView)
            m_pOperateView->OpenSkinMenu(this);
        return TRUE;
    case IDC_OPERATE_EXIT:
        // The exit button thus takes the same way as any other WM_CLOSE to the frame, and whatever
        // is done on closing is done here too.
        SendMessage(WM_CLOSE);
        return TRUE;
    default:
        return CGameFrameWnd::OnCommand(wp, lp);
    }
}

// The score panel comes first, then the chat, operation, player and table panes one after another,
// each finished before the next. The two advert panes get their addresses by posted messages,
// which they handle only after control is back in the message loop. Without an application the
// score panel and the adverts are left out, but the other panes are still told.
LRESULT CMainFrame::OnTableEntered()
{
    CCardGameApp* app = GetCardGameApp();
    if (app)
        ShowScorePanelIfPlaying(&app->GetGameState());
    SendEntered(m_pChatView);
    SendEntered(m_pOperateView);
    SendEntered(m_pPlayerView);
    SendEntered(GetTableWnd());
    if (app)
    {
        PostAddress(m_pAdHistoryView, app->GetWindowAdvertUrl());
        PostAddress(m_pTopAdvertView, app->GetBannerAdvertUrl());
    }
    return 0;
}

void CMainFrame::HandOutPanes(bool present)
{
    CCardGameApp* app = GetCardGameApp();
    if (!app)
        return;
    // When the panes are going, this set is passed on as it was made, with no pane filled in, and
    // so replaces the pointers given out earlier.
    CardGamePanes panes;
    if (present)
    {
        panes.table = GetTablePane();
        panes.chat = m_pChatView;
        panes.player = m_pPlayerView;
        panes.advert = m_pAdHistoryView;
    }
    app->GetCardNotifyHandler().SetPanes(panes);
    app->GetCardConnection().SetPanes(panes);
    // The chat window is null in two cases: when the panes go, and when the blank pane took the
    // chat's place, as m_pChatView is null then.
    app->SetChatViewWindow(present && m_pChatView ? m_pChatView->m_hWnd : nullptr);
    if (!present)
        return;
    // The table view must exist by now, since AttachGameToTable and ApplyPlaySettings quietly do
    // nothing without one. OnCreateClient therefore makes both columns before it calls this
    // method.
    AttachGameToTable(&app->GetGameState(), &app->GetCardConnection());
    const GameSettings& settings = app->GetGameSettings();
    ApplyPlaySettings(settings.SortFlag, settings.SelectSame != 0);
    if (m_pAdHistoryView)
        m_pAdHistoryView->SetGameState(&app->GetGameState());
    // The chat's "成为会员" link opens the play area's purchase popup.
    if (m_pChatView)
        m_pChatView->SetMembershipOffer([this] {
            if (m_pTableView)
                m_pTableView->ShowBuyMembership();
        });
}

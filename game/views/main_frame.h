#pragma once
// CMainFrame: the game's main window. Three skinned splitters divide it
// into six panes: the top advert over the play area on the left; the
// operation pane, the advert and score pane, the player list and the chat
// on the right. It keeps the panes for the rest of the program, hands them
// to the game's notification handler and connection, passes the table
// entry on to them, asks before a running game is left and shows the
// player-details popup. Made by the document template (dynamic creation).
#include "framework/app/game_frame_wnd.h"
#include "records/player_entry.h"
#include "framework/controls/skin_splitter_wnd.h"
#include "game/views/main_frame_ids.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/gdi_object.h"

class CAdHistoryView;
class CCardGameConnection;
class CCardGameNotifyHandler;
class CCardGameSkinSettings;
class CCardGameChatPane;
class CCardGameState;
class CCardGameTablePane;
class CChatView;
class COperateView;
class CPlayerInfoDlg;
class CPlayerView;
class CTableView;
class CTopAdvertView;

class CMainFrame : public CGameFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    CWnd* GetDialogBar() override;
    CGameTableView* GetTableView() override;
    // Null when the blank pane stands in the chat pane's place.
    CGameChatView* GetChatView() override;
    CGamePlayerView* GetPlayerView() override;
    // The splitters' bars from the skin again; the play area and the
    // operation pane reload theirs.
    void OnSkinChanged() override;
    // TRUE: the player may leave the running game.
    BOOL ConfirmExit() override;

    // The application's game objects.
    virtual CCardGameSkinSettings* GetSkinSettings();
    virtual CCardGameNotifyHandler* GetNotifyHandler();
    virtual CCardGameConnection* GetConnection();

    // The panes as the game's own classes (null before the client area is
    // made; the chat pane also when the blank pane stands there).
    CTableView* GetGameTableView() const { return m_pTableView; }
    CChatView* GetGameChatView() const { return m_pChatView; }
    CPlayerView* GetGamePlayerView() const { return m_pPlayerView; }
    CAdHistoryView* GetAdHistoryView() const { return m_pAdHistoryView; }
    CTopAdvertView* GetTopAdvertView() const { return m_pTopAdvertView; }
    COperateView* GetOperateView() const { return m_pOperateView; }
    // The chat pane as the game's requests and notifications see it.
    CCardGameChatPane* GetChatPane() const;
    // Cards left in the own hand; 0 without a play area.
    int GetOwnHandCount() const;
    // Null until the first player record came.
    CPlayerInfoDlg* GetPlayerInfoDlg() const { return m_pPlayerInfoDlg; }
    CSkinSplitterWnd& GetOuterSplitter() { return m_wndSplitter; }
    CSkinSplitterWnd& GetLeftSplitter() { return m_wndLeftSplitter; }
    CSkinSplitterWnd& GetRightSplitter() { return m_wndRightSplitter; }

    // The hall's record of a player in the details popup, left of the
    // player list; a watcher's record also names the chair he watches.
    void ShowPlayerInfo(const PlayerEntry& record);
    // The rules page in the browser; the settings dialog.
    void OnRulesPage();
    void OnSettings();

protected:
    BOOL OnCreateClient(CREATESTRUCTA* cs, CCreateContext* context) override;
    int OnCreate(CREATESTRUCTA* cs) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

    LRESULT OnTableEntered();
    // wParam of WM_SHOW_PLAYER_INFO: the record's bytes, lParam their count.
    LRESULT OnShowPlayerInfo(const unsigned char* bytes, int size);

private:
    // The play area's parts; its header and the application's can't meet
    // in one source file.
    CWnd* GetTableWnd() const;
    CCardGameTablePane* GetTablePane() const;
    void AttachGameToTable(CCardGameState* state, CCardGameConnection* connection);
    void ApplyPlaySettings(int sortFlag, bool selectSame);
    void ReloadTableSkin();

    bool CreateLeftPanes(CCreateContext* context, int leftWidth, int screenHeight);
    bool CreateRightPanes(CCreateContext* context, int leftWidth, int playerHeight);
    // The panes to the game's handler, connection and chat text; cleared
    // when they go.
    void HandOutPanes(bool present);

    CTableView* m_pTableView = nullptr;
    CAdHistoryView* m_pAdHistoryView = nullptr;
    CTopAdvertView* m_pTopAdvertView = nullptr;
    CPlayerView* m_pPlayerView = nullptr;
    CChatView* m_pChatView = nullptr;
    CPlayerInfoDlg* m_pPlayerInfoDlg = nullptr;
    COperateView* m_pOperateView = nullptr;
    CDialogBar m_wndDialogBar;
    CSkinSplitterWnd m_wndSplitter;
    CSkinSplitterWnd m_wndRightSplitter;
    CSkinSplitterWnd m_wndLeftSplitter;
    // The splitters' bar bitmaps: the skin hands out copies, the frame frees them.
    CBitmap m_splitterVertical;
    CBitmap m_splitterHorizontal;
};

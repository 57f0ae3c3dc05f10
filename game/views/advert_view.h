#pragma once
// CAdHistoryView: the pane under the player list. Under a two-tab strip it
// shows a web page of the platform or the table's score board; a tab the
// player picks falls back to the default 5 seconds after the mouse left.
#include <vector>

#include "framework/views/game_form_view.h"
#include "game/common/advert_tabs.h"
#include "game/common/score_board.h"
#include "game/controls/skin_tab_ctrl.h"
#include "game/net/card_game_panes.h"
#include "game/views/ad_html_ctrl.h"

class CCardGameState;

// wParam: a heap copy of a new page address (new[]), which the view frees.
constexpr UINT WM_ADVERT_URL = 0x85BA;

class CAdHistoryView : public CGameFormView, public CCardGameAdvertPane
{
    DECLARE_DYNCREATE(CAdHistoryView)

public:
    CAdHistoryView();

    void OnInitialUpdate() override;
    // Make a tab the default and show it.
    void ShowScoreBoard(int tab);
    int GetShownTab() const { return m_tabs.Shown(); }
    int GetDefaultTab() const { return m_tabs.Default(); }
    CAdHtmlCtrl& GetWebControl() { return m_web; }
    CCustomTabCtrl& GetTabStrip() { return m_strip; }
    // The game state whose scores the board shows (the application's).
    void SetGameState(const CCardGameState* state) { m_gameState = state; }

    // What the game's notifications tell the pane.
    void ReloadPage() override;
    void RefreshOnResult(const unsigned char* record, int size) override;
    // Posts WM_ADVERT_URL with a heap copy; OnAdvertUrl frees it.
    void PostAdvertUrl(const char* url) override;
    void Invalidate() override { CWnd::Invalidate(); }

protected:
    // The board's rows: the seated chairs' names and scores.
    virtual std::vector<ScoreBoardRow> GetBoardRows();

    void OnDraw(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void OnNavigateUrl(char* address);
    void OnAdvertUrl(char* address);
    void OnTabChanged(int index);
    RECT BoardArea();
    void PlaceWebControl(const RECT& place);
    void DrawBoard(CDC* dc, const RECT& area);

    CAdHtmlCtrl m_web;
    CCustomTabCtrl m_strip;
    CAdvertTabs m_tabs;
    CFont m_boardFont;
    const CCardGameState* m_gameState = nullptr;
};

#pragma once
// CGamePlayerView: the player list pane. One report list with a row per
// seated player and per watcher (name and portrait, level, score, silver,
// the player watched), kept in step with the application's seat and
// watcher tables through the notification operations; a context menu per
// player, a click addresses the player in the chat input, a double-click
// asks the hall for his details. The game derives its own and adds the
// watch-permission item.
#include <set>

#include "framework/controls/icon_menu.h"
#include "framework/controls/report_list_ctrl.h"
#include "framework/net/game_notify_handler_panes.h"
#include "framework/views/game_form_view.h"
#include "framework/views/player_list_view_ids.h"

class CGamePlayerView : public CGameFormView, public CGamePlayerNotifyPane
{
    DECLARE_DYNAMIC(CGamePlayerView)

public:
    explicit CGamePlayerView(UINT templateId);
    ~CGamePlayerView() override;

    void OnInitialUpdate() override;

    // A watcher the hall announced.
    virtual void OnWatcherJoined(const PlayerEntry& entry);
    // Deletes the row, drops the watch permission and frees the watcher slot.
    void OnWatcherLeft(PlayerEntry& entry) override;
    // The seats' level, score and silver after a round (the result record's
    // table part, which the game hands on).
    virtual void UpdateSeatScores(const unsigned char* result, int size);
    void AddPlayer(const PlayerEntry& entry) override;
    void RemovePlayer(const PlayerEntry& entry) override;
    void OnPlayersUpdated(const unsigned char* body, int size) override;
    void OnRandomTableAssigned() override;
    void OnMovedToTable(const unsigned char* body, int size) override;
    void OnSilverChanged(const unsigned char* body, int size) override;
    virtual void CreateFonts();
    virtual void OnPlayerClicked(int row);
    virtual void OnPlayerDoubleClicked(int row);
    virtual void ShowPlayerMenu(int row, CPoint point);
    // The game's items go in here; the menu is shown right after.
    virtual void OnBuildPlayerMenu(int row, CIconMenu* menu);
    virtual BOOL CreateList();
    virtual void SetColumns();

    BOOL IsWatchAllowed(int userId) const { return m_watchAllowed.count(userId) != 0; }
    void AllowWatch(int userId, BOOL allow);
    void EnableColoring(BOOL on) { m_coloring = on; }
    void ShowWatchRequest(int userId);

    CReportListCtrl& GetList() { return m_list; }
    int GetRememberedRow() const { return m_rememberedRow; }
    int GetRememberedUserId() const { return m_rememberedUserId; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    int OnCreate(CREATESTRUCTA* cs) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void FitColumns();
    BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* mis) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* dis) override;

    // Every row again from the seats, then (on entering) the watchers.
    void RebuildRows(bool withWatchers);
    void OnContextMenu(CPoint point);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW* draw);
    // The remembered user's row, or -1 when it is gone.
    int RememberedRowNow() const;
    void PutIntoChatInput(const char* name);
    void PostShowPlayer(int userId);
    void CallRememberedPlayer();
    void SetCell(int row, const char* caption, const char* text);
    CString Cell(int row, const char* caption) const;
    // A player who hides the table from himself sees only the own row.
    bool IsHiddenTablePlayer();

    COLORREF m_knownColour = 0;
    COLORREF m_friendColour = 0;
    COLORREF m_unwelcomeColour = 0;
    BOOL m_coloring = FALSE;
    CFont m_normalFont;
    CFont m_boldFont;
    int m_rememberedRow = 0;
    int m_rememberedUserId = 0;
    CReportListCtrl m_list;
    std::set<int> m_watchAllowed;
};

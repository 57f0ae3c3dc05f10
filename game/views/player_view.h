#pragma once
// CPlayerView: the game's player list. The framework's list with the
// watch-permission item in the player menu (who may see my cards), the
// quit-request popups of the other players and the answers to them.
#include "framework/views/player_list_view.h"
#include "game/net/card_game_panes.h"

// wParam: the watcher's user id, lParam: 1 allow, 0 forbid.
constexpr UINT WM_WATCH_PERMISSION = 0x867A;

class CPlayerView : public CGamePlayerView, public CCardGamePlayerPane
{
    DECLARE_DYNCREATE(CPlayerView)

public:
    CPlayerView();

    void OnInitialUpdate() override;
    void OnBuildPlayerMenu(int row, CIconMenu* menu) override;
    // A quit-request popup for another player's request.
    void ShowQuitRequest(int requesterUserId, const char* reason) override;
    void OnWatchPermissionChange(int watcherUserId, BOOL allow);
    void OnQuitReply(int requesterUserId, BOOL agree);
    void OnMenuWatchPermission();

    // The game's handler reaches the list through the game's pane; each
    // of these is the framework list's own.
    void OnSilverChanged(const unsigned char* body, int size) override;
    void OnMovedToTable(const unsigned char* body, int size) override;
    void OnRandomTableAssigned() override;
    void OnPlayersUpdated(const unsigned char* body, int size) override;
    void OnWatcherLeft(PlayerEntry& entry) override;
    void AddPlayer(const PlayerEntry& entry) override;
    void RemovePlayer(const PlayerEntry& entry) override;
    void UpdateSeatScores(const unsigned char* result, int size) override;
    void ShowWatchRequest(int watcherUserId) override;
    bool HasRow(int userId) override;
    void SetRowLevelScore(int userId, const char* levelName, int score) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
    // Cards left in the own hand; 0 without a play area.
    int OwnHandCount();
};

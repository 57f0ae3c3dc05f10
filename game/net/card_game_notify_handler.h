#pragma once
// The game's server notifications: start and result of a game, throws,
// passes, points, reveals, watch requests and permissions, quit requests and
// replies, time-outs, presence, member switches and bonuses, level and
// score, table layout, the waiting animation and the advert address. They
// update the game state and tell the panes; everything else goes to the
// framework's dispatcher. The one instance lives in the application object.
#include <string>

#include "framework/net/game_notify_handler.h"
#include "game/net/card_game_panes.h"

class CCardGameState;

class CCardGameNotifyHandler : public CGameNotifyHandler
{
public:
    ~CCardGameNotifyHandler() override;

    void Dispatch(int id, const unsigned char* body, int size) override;
    void OnPlayersUpdated(const unsigned char* body, int size) override;
    void OnGameAborted(const unsigned char* body, int size) override;
    void OnChat(const unsigned char* body, int size) override;
    void OnAssignedTableStart(const unsigned char* start, int size) override;
    virtual void OnWaitForPlayers(const unsigned char* body, int size);
    virtual void OnAdvertUrl(const unsigned char* body, int size);

    // The table view also calls this with its own head record after its
    // start request went out, as if the server had reported it.
    void OnPlayerReady(const unsigned char* body, int size);
    void OnGameStart(const unsigned char* body, int size);
    void OnGameResult(const unsigned char* body, int size);
    void OnPointsTaken(const unsigned char* body, int size);
    void OnWatchRequest(const unsigned char* body, int size);
    void OnWatchPermission(const unsigned char* body, int size);
    void OnCardsThrown(const unsigned char* body, int size);
    void OnCardsRevealed(const unsigned char* body, int size);
    void OnHandShown(const unsigned char* body, int size);
    void OnPassed(const unsigned char* body, int size);
    void OnPlayerOnline(const unsigned char* body, int size);
    void OnQuitRequest(const unsigned char* body, int size);
    void OnQuitReply(const unsigned char* body, int size);
    void OnPlayerTimedOut(const unsigned char* body, int size);
    void OnTableLayout(const unsigned char* body, int size);
    void OnMemberBonus(const unsigned char* body, int size);
    void OnMemberSwitches(const unsigned char* body, int size);
    void OnPlayerLevelScore(const unsigned char* body, int size);

    // The application's game state; the main frame's panes (set when they
    // exist, cleared when they go); the setting that turns watch requests
    // away (RejectKanPaiAsk), read at every request.
    void SetGameState(CCardGameState* state) { m_state = state; }
    void SetPanes(const CardGamePanes& panes) { m_panes = panes; }
    void SetRejectWatchRequests(const int* setting) { m_rejectWatch = setting; }
    // The advert page's address; empty until the server sends one.
    const std::string& GetAdvertUrl() const { return m_advertUrl; }

protected:
    CGameChatNotifyPane* GetChatPane() override { return m_panes.chat; }
    CGamePlayerNotifyPane* GetPlayerPane() override { return m_panes.player; }
    CGameTableNotifyPane* GetTablePane() override { return m_panes.table; }
    // A line of chat mark-up in the chat pane.
    virtual void AppendChat(const char* text);
    // The main window in front (the game ended because a player left).
    virtual void BringMainWindowToFront();

private:
    void ReloadAdvertPage();

    CCardGameState* m_state = nullptr;
    CardGamePanes m_panes;
    const int* m_rejectWatch = nullptr;
    std::string m_advertUrl;
};

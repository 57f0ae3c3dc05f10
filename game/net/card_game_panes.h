#pragma once
// What the game's requests and notifications tell the panes of the main
// window. The panes derive from these and override what they show; until a
// pane is wired, its calls go nowhere. A body is the server's and lives only
// for the call, so a pane copies what it keeps; the handler has checked each
// body's size and ranges before it reaches a pane. The framework's pane
// interfaces are virtual bases, so that a view deriving from the framework's
// view and from these holds one of each.
#include "framework/net/game_notify_handler_panes.h"

struct CheckInState;

// The play area.
class CCardGameTablePane : public virtual CGameTableNotifyPane
{
public:
    // The entry into the table.
    virtual void ShowMemberIcon(int seat, bool show) {}
    virtual void ArmNoStartCountdown() {}
    // A chair that was ready when the own player came: its plate lit.
    virtual void HighlightReadyChair(int chair) {}

    // The game's notifications, in the play flow.
    virtual void MarkPlayerReady(const unsigned char*, int) {}
    virtual void OnGameStart() {}
    virtual void OnGameResult(const unsigned char*, int) {}
    virtual void OnPointsTaken(const unsigned char*, int) {}
    virtual void StartWaitAnimation() {}
    virtual void OnWatchPermission(const unsigned char*, int) {}
    virtual void OnCardsThrown(const unsigned char*, int) {}
    virtual void OnCardsRevealed(const unsigned char*, int) {}
    virtual void OnHandShown(const unsigned char*, int) {}
    virtual void OnPassed(const unsigned char*, int) {}
    virtual void OnTableLayout(const unsigned char*, int) {}
    virtual void ShowMemberBonus(const unsigned char*, int) {}

    // The start button (1046), after the server ended the game.
    virtual void DisableStartButton() {}
    // The view's check-in state (none: nothing is offered) and its button (1218).
    virtual CheckInState* GetCheckInState() { return nullptr; }
    virtual void ShowCheckInButton(bool show) {}
    virtual void RepaintCheckInButton() {}
};

// The chat pane. The base is shared with the framework's chat pane, which
// the game's chat view also derives from.
class CCardGameChatPane : public virtual CGameChatNotifyPane
{
public:
    virtual void AddReadyLine(const unsigned char*, int) {}
    virtual void AddRoundStartLine() {}
    virtual void AddWatchPermissionLine(const unsigned char*, int) {}
};

// The player list.
class CCardGamePlayerPane : public virtual CGamePlayerNotifyPane
{
public:
    virtual void UpdateSeatScores(const unsigned char*, int) {}
    virtual void ShowWatchRequest(int watcherUserId) {}
    // reason: the request's 64-byte field, zero-terminated.
    virtual void ShowQuitRequest(int requesterUserId, const char* reason) {}
    // The row of a user, and its level name and score columns.
    virtual bool HasRow(int userId) { return false; }
    virtual void SetRowLevelScore(int userId, const char* levelName, int score) {}
};

// The advert and score pane.
class CCardGameAdvertPane
{
public:
    virtual ~CCardGameAdvertPane() = default;
    // The page reloaded completely.
    virtual void ReloadPage() {}
    virtual void RefreshOnResult(const unsigned char*, int) {}
    // A new advert address; the pane posts itself a copy.
    virtual void PostAdvertUrl(const char* url) {}
    virtual void Invalidate() {}
};

// The panes the main frame has; null where it has none.
struct CardGamePanes
{
    CCardGameTablePane* table = nullptr;
    CCardGameChatPane* chat = nullptr;
    CCardGamePlayerPane* player = nullptr;
    CCardGameAdvertPane* advert = nullptr;
};

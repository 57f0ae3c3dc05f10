#pragma once
// The dispatcher from the server's table notifications to handlers that keep
// the application's seat and watcher tables current and tell the panes. The
// game derives its own, overriding handlers and adding its own ids.
#include "framework/net/game_notify_handler_panes.h"

class CGameApp;
class CGameFrameWnd;

class CGameNotifyHandler
{
public:
    virtual ~CGameNotifyHandler() = default;

    // The body belongs to the caller and lives only for the call; an unknown id is logged.
    virtual void Dispatch(int id, const unsigned char* body, int size);

    virtual void OnPlayersUpdated(const unsigned char* body, int size);
    virtual void OnGameAborted(const unsigned char* body, int size);
    virtual void OnChat(const unsigned char* body, int size);
    virtual void OnSystemChat(const unsigned char* body, int size);
    virtual void OnCallPlayer(const unsigned char* body, int size);
    virtual void OnHallForward(const unsigned char* body, int size);
    virtual void OnWatcherLeft(const unsigned char* body, int size);
    virtual void OnSilverExhausted(const unsigned char* body, int size);
    virtual void OnScoreTooLow(const unsigned char* body, int size);
    virtual void OnScoreTooHigh(const unsigned char* body, int size);
    virtual void OnPlayerRoundsLimit(const unsigned char* body, int size);
    virtual void OnTableRoundsLimit(const unsigned char* body, int size);
    virtual void OnOutOfOpenHours(const unsigned char* body, int size);
    virtual void OnServerNotice(const unsigned char* body, int size);
    virtual void OnMatchResult(const unsigned char* body, int size);
    virtual void OnSilverChanged(const unsigned char* body, int size);
    virtual void OnMovedToTable(const unsigned char* body, int size);
    virtual void OnAmuletUsed(const unsigned char* body, int size);
    virtual void OnNamesChanged(const unsigned char* body, int size);
    virtual void OnTableNotice(const unsigned char* body, int size);
    virtual void OnClothingChanged(const unsigned char* body, int size);
    virtual void OnMemberChanged(const unsigned char* body, int size);
    virtual void OnLotteryState(const unsigned char* body, int size);
    virtual void OnLotteryStateChanged(const unsigned char* body, int size);
    virtual void OnLotteryDraw(const unsigned char* body, int size);
    virtual void OnLotteryBroadcast(const unsigned char* body, int size);
    virtual void OnPlayerSatDown(const unsigned char* body, int size);
    virtual void OnPlayerLeft(const unsigned char* body, int size);
    virtual void OnTableAssigned(const unsigned char* body, int size);
    // The start record behind a table assignment; the game starts its game here.
    virtual void OnAssignedTableStart(const unsigned char* start, int size);

    // The current thread's main window as the framework's frame, or null.
    static CGameFrameWnd* GetMainFrame();

protected:
    // The main frame's panes; null for a pane the frame does not have.
    virtual CGameChatNotifyPane* GetChatPane();
    virtual CGamePlayerNotifyPane* GetPlayerPane();
    virtual CGameTableNotifyPane* GetTablePane();
    // The frame closes itself after a game unless told otherwise.
    virtual void ClearFrameAutoClose();
    // The box of a match result: the message, and the page behind its first button.
    virtual void ShowMatchResultBox(const char* message, const char* link);

    CGameApp* App() const;
    // A modeless framework box while the client has a main window.
    void ShowBox(const char* text, int seconds, int extraHeight = 0) const;
};

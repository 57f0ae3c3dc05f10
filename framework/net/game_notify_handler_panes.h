#pragma once
// What the notification handler tells the three framework panes. The panes
// derive from these and override what they show; a body is the server's and
// lives only for the call, so a pane copies what it keeps and checks sizes.
#include "records/player_entry.h"

class CGameNotifyPane
{
public:
    virtual ~CGameNotifyPane() = default;
    virtual void OnSilverChanged(const unsigned char*, int) {}
    virtual void OnMovedToTable(const unsigned char*, int) {}
    virtual void OnClothingChanged(const unsigned char*, int) {}
    virtual void OnMemberChanged(const unsigned char*, int) {}
    virtual void OnLotteryState(const unsigned char*, int) {}
    virtual void OnLotteryStateChanged(const unsigned char*, int) {}
    virtual void OnLotteryDraw(const unsigned char*, int) {}
    virtual void OnLotteryBroadcast(const unsigned char*, int) {}
    virtual void OnRandomTableAssigned() {}
};

class CGameChatNotifyPane : public CGameNotifyPane
{
public:
    virtual void OnChatMessage(const unsigned char*, int) {}
    virtual void OnSystemChat(const unsigned char*, int) {}
    virtual void OnPlayerCalled(const unsigned char*, int) {}
    virtual void OnWatcherLeft(const PlayerEntry&) {}
    virtual void OnAmuletUsed(const unsigned char*, int) {}
    virtual void OnNamesChanged() {}
    virtual void OnPlayerSatDown(const PlayerEntry&) {}
    virtual void OnPlayerLeft(const PlayerEntry&) {}
};

class CGamePlayerNotifyPane : public CGameNotifyPane
{
public:
    virtual void OnPlayersUpdated(const unsigned char*, int) {}
    // The list also frees the watcher's slot.
    virtual void OnWatcherLeft(PlayerEntry&) {}
    virtual void AddPlayer(const PlayerEntry&) {}
    virtual void RemovePlayer(const PlayerEntry&) {}
};

class CGameTableNotifyPane : public CGameNotifyPane
{
public:
    virtual void ResetTable() {}
    virtual void OnAmuletUsed(const unsigned char*, int) {}
    virtual void OnNamesChanged() {}
    virtual void OnTableNotice(const unsigned char*, int) {}
    virtual void OnPlayerSatDown(const PlayerEntry&) {}
    virtual void OnPlayerLeft(const PlayerEntry&) {}
};

#pragma once
// The game's chat pane: the framework's chat pane with the game's own lines
// (a round starting, a player ready, a watch permission), its own echo of a
// sent line and its own handling of clicked links. CChatView2 is the blank
// pane the main frame puts in its place when it cannot be made.
#include <functional>

#include "framework/views/chat_view.h"
#include "game/net/card_game_panes.h"
#include "records/game_table_info.h"

class CChatView : public CGameChatView, public CCardGameChatPane
{
    DECLARE_DYNCREATE(CChatView)

public:
    CChatView();

    void OnInitialUpdate() override;
    void SendChatText() override;
    // The member feature is announced by the roll bar instead.
    void OnAmuletUsed(const unsigned char*, int) override {}

    // From the start of a game, once the start record is in the table record.
    void AddRoundStartLine() override;
    void AddRoundStartLine(const GameTableInfo& info);
    // The ready notification: the user id first.
    void AddReadyLine(const unsigned char* record, int size) override;
    // Ten words: the deciding player, room, table, his chair, the watcher,
    // allow (1) or forbid (0), four zeros.
    void AddWatchPermissionLine(const unsigned char* record, int size) override;

    // What opens the membership offer (the table view's purchase popup).
    void SetMembershipOffer(std::function<void()> open) { m_openMembership = std::move(open); }

protected:
    LRESULT OnChatLinkClicked(WPARAM wp, LPARAM lp) override;

private:
    std::function<void()> m_openMembership;
};

class CChatView2 : public CGameFormView
{
    DECLARE_DYNCREATE(CChatView2)

public:
    CChatView2();

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
};

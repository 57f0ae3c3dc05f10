// The notifications that only the panes read.
#include "framework/net/game_notify_handler.h"

#include "framework/app/game_app.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_records.h"
#include "support/log.h"

// Passes chat lines, calls, amulets, table notices and lottery news on to the panes as raw bytes,
// without changing the seat tables. A missing pane is skipped and the others are still told. Only
// a call to a player is decoded here, because the sound depends on whom it names. The lottery
// notifications go to all three panes through one helper.
void CGameNotifyHandler::OnChat(const unsigned char* body, int size)
{
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnChatMessage(body, size);
}

void CGameNotifyHandler::OnSystemChat(const unsigned char* body, int size)
{
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnSystemChat(body, size);
}

void CGameNotifyHandler::OnCallPlayer(const unsigned char* body, int size)
{
    std::int32_t called = 0;
    std::string error;
    // Decoding comes before the chat is told, so a call without a readable user id is neither
    // shown nor heard.
    if (!ReadCalledUserId(body, size > 0 ? static_cast<std::size_t>(size) : 0, &called, &error))
    {
        LogWrite("notification call player refused: %s", error.c_str());
        return;
    }
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnPlayerCalled(body, size);
    // The chat gets each accepted call, but the sound is for the called player alone: with the own
    // id 1001, a call for 1002 stays silent.
    if (called == App()->GetUserId())
        App()->PlayGameSound(SOUND_CALLED, 1);
}

void CGameNotifyHandler::OnAmuletUsed(const unsigned char* body, int size)
{
    if (CGameChatNotifyPane* chat = GetChatPane())
        chat->OnAmuletUsed(body, size);
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnAmuletUsed(body, size);
}

void CGameNotifyHandler::OnTableNotice(const unsigned char* body, int size)
{
    if (CGameTableNotifyPane* table = GetTablePane())
        table->OnTableNotice(body, size);
}

namespace
{
// Table view, player list, chat view: each pane's operation of the same name.
template <class Op>
void TellLottery(CGameTableNotifyPane* table, CGamePlayerNotifyPane* list, CGameChatNotifyPane* chat, Op op)
{
    // The three pane types meet in their common base here, so op can use only what CGameNotifyPane
    // declares. The array's order is the order of telling, and a missing pane stays null in it.
    CGameNotifyPane* panes[] = {table, list, chat};
    for (CGameNotifyPane* pane : panes)
    {
        if (pane)
            op(pane);
    }
}
}

void CGameNotifyHandler::OnLotteryState(const unsigned char* body, int size)
{
    // Capturing body and size by reference is enough, because TellLottery runs the lambda before
    // it returns.
    TellLottery(GetTablePane(), GetPlayerPane(), GetChatPane(),
                [&](CGameNotifyPane* p) { p->OnLotteryState(body, size); });
}

void CGameNotifyHandler::OnLotteryStateChanged(const unsigned char* body, int size)
{
    TellLottery(GetTablePane(), GetPlayerPane(), GetChatPane(),
                [&](CGameNotifyPane* p) { p->OnLotteryStateChanged(body, size); });
}

void CGameNotifyHandler::OnLotteryDraw(const unsigned char* body, int size)
{
    TellLottery(GetTablePane(), GetPlayerPane(), GetChatPane(),
                [&](CGameNotifyPane* p) { p->OnLotteryDraw(body, size); });
}

void CGameNotifyHandler::OnLotteryBroadcast(const unsigned char* body, int size)
{
    TellLottery(GetTablePane(), GetPlayerPane(), GetChatPane(),
                [&](CGameNotifyPane* p) { p->OnLotteryBroadcast(body, size); });
}

// The lottery lines go to the main frame's chat view through the
// application's chat service.
// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/chat_view.h"

#include "framework/views/common/chat_notice_texts.h"
#include "support/log.h"

namespace
{
// The record readers compare an unsigned length with their minimum, and a negative int cast
// straight to std::size_t would become huge and pass. Zero and below therefore give 0: -1 gives 0,
// 40 gives 40.
std::size_t BodySize(int size)
{
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// The four handlers below post through AppendChatText instead of this view's AppendLine, and an
// empty text adds no line at all.
void AppendLottery(const std::string& line)
{
    if (!line.empty())
        AppendChatText(line.c_str());
}

// Falls back to 0 while there is no application object, so the state texts can still be built.
std::int32_t OwnUserId()
{
    const CGameApp* app = GetGameApp();
    return app ? app->GetUserId() : 0;
}
}

void CGameChatView::OnLotteryState(const unsigned char* body, int size)
{
    LotteryState state;
    std::string error;
    // The state is used only after the reader returned true; a refused body leaves a log line with
    // the reason and nothing in the chat.
    if (ReadLotteryState(body, BodySize(size), &state, &error))
        AppendLottery(ChatLotteryStateText(OwnUserId(), state));
    else
        LogWrite("lottery state refused: %s", error.c_str());
}

void CGameChatView::OnLotteryStateChanged(const unsigned char* body, int size)
{
    LotteryState state;
    std::string error;
    if (ReadLotteryStateChanged(body, BodySize(size), &state, &error))
        AppendLottery(ChatLotteryStateChangedText(OwnUserId(), state));
    else
        LogWrite("lottery change refused: %s", error.c_str());
}

void CGameChatView::OnLotteryDraw(const unsigned char* body, int size)
{
    LotteryDraw draw;
    std::string error;
    if (ReadLotteryDraw(body, BodySize(size), &draw, &error))
        AppendLottery(ChatLotteryDrawText(draw));
    else
        LogWrite("lottery draw refused: %s", error.c_str());
}

void CGameChatView::OnLotteryBroadcast(const unsigned char* body, int size)
{
    LotteryBroadcast broadcast;
    std::string error;
    if (ReadLotteryBroadcast(body, BodySize(size), &broadcast, &error))
        AppendLottery(ChatLotteryBroadcastText(broadcast));
    else
        LogWrite("lottery broadcast refused: %s", error.c_str());
}

/*
 * Picks the question a player meets on leaving a running game, and words the chat line that
 * reports an answered quit request. QuitRequestsMade supplies the count that ChooseLeaveQuestion
 * weighs.
 */
#include "game/common/leave_rules.h"

#include "framework/views/common/chat_plain_text.h"
#include "game/common/quit_request.h"
#include "records/game_table_info.h"

const char* const LEAVE_REFUSAL_TEXT =
    "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)";
const char* const LEAVE_QUESTION_TEXT = "游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？";

int QuitRequestsMade(const GameTableInfo& info, int chair)
{
    if (chair < 0 || chair >= GAME_CHAIRS)
        return QUIT_REQUESTS_PER_GAME;
    return info.quitRequests[chair];
}

LeaveQuestion ChooseLeaveQuestion(int requestsMade, bool configBit1, bool noQuitRoom)
{
    // The request dialog takes precedence over noQuitRoom: with 1 request made and the bit clear
    // it is asked even there. With 2 made, or the bit set, noQuitRoom decides.
    if (requestsMade < QUIT_REQUESTS_PER_GAME && !configBit1)
        return LEAVE_ASK_QUIT_REQUEST;
    return noQuitRoom ? LEAVE_REFUSE : LEAVE_ASK_CONFIRM;
}

std::string QuitReplyChatLine(const std::string& ownName, bool agree, const std::string& requesterName)
{
    // Only the names go through ChatPlainText; filtering the whole line would also blank the
    // brackets of its own colour tag.
    return " <c=" + std::to_string(QUIT_REPLY_CHAT_COLOUR) + ">" + ChatPlainText(ownName) + (agree ? "答应" : "拒绝") +
           ChatPlainText(requesterName) + "的退出请求 \r\n";
}

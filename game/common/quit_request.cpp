#include "game/common/quit_request.h"

#include <cstdio>

#include "framework/views/common/chat_plain_text.h"
#include "game/common/game_state.h"

std::string QuitRequestButtonText(int requestsMade)
{
    // The count is the server's: below 0 reads as none made.
    int made = requestsMade < 0 ? 0 : requestsMade;
    if (made > QUIT_REQUESTS_PER_GAME)
        made = QUIT_REQUESTS_PER_GAME;
    char text[32];
    std::snprintf(text, sizeof text, "请求退出(%d)", QUIT_REQUESTS_PER_GAME - made);
    return text;
}

bool CanRequestQuit(int requestsMade)
{
    return requestsMade < QUIT_REQUESTS_PER_GAME;
}

QuitButtonPlaces PlaceQuitButtons(bool noForceQuit)
{
    if (noForceQuit)
        return {false, {62, 115, 82, 25}, {127, 115, 80, 25}, {187, 115, 80, 25}};
    return {true, {22, 115, 82, 25}, {127, 115, 80, 25}, {227, 115, 80, 25}};
}

std::string QuitRequestChatLine(const std::string& ownName)
{
    // The name is the hall's.
    return " <c=" + std::to_string(QUIT_REQUEST_CHAT_COLOUR) + ">" + ChatPlainText(ownName) + "请求退出 \r\n";
}

bool CountQuitRequest(CCardGameState* state, int chair)
{
    if (chair < 0 || chair >= GAME_CHAIRS)
        return false;
    // Through the record's checked form, so the state stays one the server could send.
    GameTableInfo info = state->GetTableInfo();
    if (info.quitRequests[chair] < QUIT_REQUESTS_PER_GAME)
        info.quitRequests[chair]++;
    uint8_t record[GAME_TABLE_INFO_SIZE];
    return WriteGameTableInfo(info, record, GAME_TABLE_INFO_SIZE) &&
           state->SetTableInfo(record, GAME_TABLE_INFO_SIZE, nullptr);
}

// The quit request dialog's decisions: the request button's count, where the
// buttons go, and the chat line of a sent request.
#pragma once

#include <string>

constexpr int QUIT_REQUESTS_PER_GAME = 2;
constexpr int QUIT_REASON_MAX_BYTES = 60;
constexpr int QUIT_REQUEST_CHAT_COLOUR = 2906200;

// "请求退出(n)" with the requests left (never below 0).
std::string QuitRequestButtonText(int requestsMade);
bool CanRequestQuit(int requestsMade);

struct QuitButtonRect
{
    int x;
    int y;
    int width;
    int height;
};

// Pixels at 96 dots per inch. Where forcing is refused the force button is
// hidden and the other two close up.
struct QuitButtonPlaces
{
    bool showForce;
    QuitButtonRect request;
    QuitButtonRect force;
    QuitButtonRect cancel;
};
QuitButtonPlaces PlaceQuitButtons(bool noForceQuit);

// The chat line that tells the player his request went out.
std::string QuitRequestChatLine(const std::string& ownName);

class CCardGameState;

// One more request of the chair in the local table record; false for a
// chair outside 0..3.
bool CountQuitRequest(CCardGameState* state, int chair);

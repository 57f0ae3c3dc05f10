#pragma once
// Leaving the table while the own game runs: which question the player
// gets and its texts; the chat line of an answer to another's quit request.
#include <string>

struct GameTableInfo;

constexpr int SOUND_EXIT_PROMPT = 29015;
constexpr int LEAVE_BOX_SECONDS = 5;
constexpr int LEAVE_REFUSAL_STYLE = 0;
constexpr int LEAVE_QUESTION_STYLE = 33;
constexpr int QUIT_REPLY_CHAT_COLOUR = 2906200;

enum LeaveQuestion
{
    // The quit request dialog; only its force button lets the player go.
    LEAVE_ASK_QUIT_REQUEST,
    // A room where leaving is refused: the refusal, and the player stays.
    LEAVE_REFUSE,
    // The exit question; only its cancel answer keeps the player.
    LEAVE_ASK_CONFIRM,
};

// Requests the chair made in this game; a chair outside 0..3 counts as
// having made them all, so it never gets the dialog.
int QuitRequestsMade(const GameTableInfo& info, int chair);

// configBit1: the room's configuration bit 1; noQuitRoom: leaving refused.
LeaveQuestion ChooseLeaveQuestion(int requestsMade, bool configBit1, bool noQuitRoom);

extern const char* const LEAVE_REFUSAL_TEXT;
extern const char* const LEAVE_QUESTION_TEXT;

// " <c=colour>me答应him的退出请求 \r\n" ("拒绝" when refused). The names are
// the hall's: angle brackets in them become blanks so they open no tag.
std::string QuitReplyChatLine(const std::string& ownName, bool agree, const std::string& requesterName);

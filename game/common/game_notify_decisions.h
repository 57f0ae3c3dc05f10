#pragma once
// What the game's notification handler writes and decides, as functions of
// the records and the application's values.
#include <cstdint>
#include <string>

#include "game/common/game_notify_records.h"

// Chat lines (mark-up); empty when the record asks for none.
std::string OnlineStatusLine(std::int32_t status, const std::string& chairName);
std::string TimedOutLine(std::int32_t flag, const std::string& chairName);
std::string QuitRequestLine(const std::string& requesterName);
std::string QuitReplyLine(const std::string& answererName, bool agree, const std::string& requesterName);

// The box of a game the server ended because a player left.
std::string GameAbortedText(const GameAbortedNotice& notice, const std::string& leaverDisplayName);

// Where a player's level and score go: the chair's seat entry and the row of
// a user in the player list. In a room that hides table numbers a playing
// user hears only of the own values, whatever chair and user the record names.
struct LevelScoreTarget
{
    bool apply = false;
    int chair = -1;
    std::int32_t rowUserId = 0;
    bool ownRowOnly = false;   // nothing at all when the own user has no row
};
LevelScoreTarget DecideLevelScoreTarget(const LevelScoreNotice& notice, bool tableNumbersHidden, bool watching,
                                        int ownChair, std::int32_t ownUserId);

/*
 * Rules for the player list's menu and row colours, worked out from small fact records that the
 * caller fills in. The text functions accept a null cell and then show the label with nothing in
 * place of the value.
 */
#include "framework/views/common/player_list_menu.h"

const char* const PLAYER_COLOURS_SECTION = "PLAYER";
const char* const PLAYER_FRIEND_COLOUR_KEY = "FriendColor";
const char* const PLAYER_KNOWN_COLOUR_KEY = "KnowColor";
const char* const PLAYER_UNWELCOME_COLOUR_KEY = "UnwelcomeColor";

bool IsCallItemEnabled(const PlayerMenuFacts& facts)
{
    return facts.targetUserId != facts.ownUserId && !facts.ownWatching && !facts.targetIsWatcher;
}

std::string MenuLevelText(const char* level)
{
    return std::string("级别：") + (level ? level : "");
}

std::string MenuScoreText(const char* score)
{
    return std::string("积分：") + (score ? score : "") + "分";
}

std::string MenuSilverText(const char* silver)
{
    return std::string("银子：") + (silver ? silver : "") + "两";
}

PlayerRowPaint PickRowPaint(const PlayerRowFacts& facts)
{
    // The order of the tests is the priority: the own row wins even with colouring on, and a
    // friend who is also unwelcome is painted as a friend.
    if (facts.own)
        return ROW_PAINT_OWN;
    if (!facts.colouring)
        return ROW_PAINT_PLAIN;
    if (facts.isFriend)
        return ROW_PAINT_FRIEND;
    if (facts.known)
        return ROW_PAINT_KNOWN;
    if (facts.unwelcome)
        return ROW_PAINT_UNWELCOME;
    return ROW_PAINT_PLAIN;
}

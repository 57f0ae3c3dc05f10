#pragma once
// What the player list's context menu shows, and how rows are painted.
#include <cstdint>
#include <string>

#include "records/player_entry.h"

// Calling is for another seated player, and only when the own user plays.
struct PlayerMenuFacts
{
    int32_t ownUserId = 0;
    bool ownWatching = false;
    int32_t targetUserId = 0;
    bool targetIsWatcher = false;
};
bool IsCallItemEnabled(const PlayerMenuFacts& facts);

// The level, score and silver items, from the row's cells.
std::string MenuLevelText(const char* level);
std::string MenuScoreText(const char* score);
std::string MenuSilverText(const char* silver);

// The own row is bold and never coloured; with colouring on, another row
// takes the first of friend, known and unwelcome that the user is.
enum PlayerRowPaint
{
    ROW_PAINT_OWN,
    ROW_PAINT_PLAIN,
    ROW_PAINT_FRIEND,
    ROW_PAINT_KNOWN,
    ROW_PAINT_UNWELCOME,
};
struct PlayerRowFacts
{
    bool own = false;
    bool colouring = false;
    bool isFriend = false;
    bool known = false;
    bool unwelcome = false;
};
PlayerRowPaint PickRowPaint(const PlayerRowFacts& facts);

// The three colours of the per-user file ([PLAYER]) and their defaults.
extern const char* const PLAYER_COLOURS_SECTION;
extern const char* const PLAYER_FRIEND_COLOUR_KEY;
extern const char* const PLAYER_KNOWN_COLOUR_KEY;
extern const char* const PLAYER_UNWELCOME_COLOUR_KEY;
constexpr uint32_t PLAYER_FRIEND_COLOUR_DEFAULT = 8421440;
constexpr uint32_t PLAYER_KNOWN_COLOUR_DEFAULT = 10715996;
constexpr uint32_t PLAYER_UNWELCOME_COLOUR_DEFAULT = 3158064;

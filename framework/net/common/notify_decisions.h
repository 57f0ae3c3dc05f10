#pragma once
// What the framework's notification handlers decide, apart from windows:
// the texts of their boxes and the seat-table updates.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/app/common/enter_data.h"
#include "framework/net/common/notify_records.h"

// The boxes that end the table for one user's reason.
enum NotifyLimit
{
    LIMIT_SILVER_EXHAUSTED,
    LIMIT_SCORE_TOO_LOW,
    LIMIT_SCORE_TOO_HIGH,
    LIMIT_PLAYER_ROUNDS,
};
// The name's box text; the limit is used by LIMIT_PLAYER_ROUNDS only.
std::string LimitBoxText(NotifyLimit limit, const char* name, std::int32_t rounds);
std::string TableRoundsLimitText(std::int32_t rounds);
std::string SeatLeftWatchEndText(const char* name);

// The closed-hours text with one line per open period.
std::string OpenHoursText(const OpenHours& hours);

// The message before the first '|' and the link after it; without a '|'
// the message is empty and the whole text is the link.
struct MatchResultText
{
    std::string message;
    std::string link;
};
MatchResultText SplitMatchResult(const std::string& text);

// A change worth telling the panes: a kind other than 0 for an occupied seat.
bool IsSilverChangeShown(const EnterTables& tables, const SilverChange& change);

// The seated or watching entry of the user when it sits at that table and chair.
PlayerEntry* FindLeavingPlayer(EnterTables* tables, const PlayerLeftNotice& notice);

// Score, silver and level of every known user in the body; the number of
// entries updated, or -1 with *error (nothing changed).
int ApplyPlayerUpdates(EnterTables* tables, const unsigned char* body, std::size_t size, std::string* error);

// The seat of the record's chair, cleared and filled from the record; none
// for a chair outside 0..7.
PlayerEntry* SeatPlayer(EnterTables* tables, const PlayerInfoRecord& record);

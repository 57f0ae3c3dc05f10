#pragma once
// The player-details popup's texts from the hall's 320-byte player record,
// and the watched chair's name that the main frame writes into the
// record's reserved part for it.
#include <string>

#include "records/player_entry.h"

// The watching text's place in the reserved part of the record.
constexpr int PLAYER_INFO_WATCHING_OFFSET = 192;
constexpr int PLAYER_INFO_WATCHING_SIZE = PLAYER_ENTRY_SIZE - PLAYER_INFO_WATCHING_OFFSET;

struct PlayerInfoTexts
{
    std::string name;
    std::string nickname;
    std::string wealthTitle;
    std::string silver;
    std::string levelName;
    std::string score;
    std::string experience;
    std::string disconnectRate;
    std::string netSpeed;
    std::string wins;
    std::string losses;
    std::string draws;
    std::string winRate;
    std::string isFriend;
    std::string isUnwelcome;
    std::string watching;
};

// Texts of a record whose text fields may be unterminated (read within
// their fields). No games: disconnect rate "0.00%", win rate "100%".
PlayerInfoTexts MakePlayerInfoTexts(const PlayerEntry& record);

// The watched chair's name into the reserved part, cut to fit whole.
void SetPlayerInfoWatching(PlayerEntry* record, const char* name);

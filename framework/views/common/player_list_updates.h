#pragma once
// The server records that change the player list's rows: a round's result,
// the players-updated notice and a silver change. All are outside data:
// sizes, counts and chairs are checked and nothing is read past the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/common/enter_data.h"
#include "framework/views/common/player_list_rows.h"

// One chair's standing after a round, from the table layer's part of the
// result: level and title after settlement, score and silver before it plus
// the deltas.
struct SeatScore
{
    int32_t chair = -1;
    int32_t levelIndex = 0;
    std::string levelName;
    int32_t score = 0;
    int32_t silver = 0;
};
constexpr size_t RESULT_TABLE_PART_SIZE = 560;
// Every chair below the result's chair count; a hidden-table player gets
// only the own chair, and none when it is not below the count. False with
// *error for a short result or a chair count outside 0..8.
bool ReadSeatScores(const unsigned char* result, size_t size, const PlayerListViewer& viewer, int32_t ownChair,
                    std::vector<SeatScore>* out, std::string* error);
// The seat's level, title, score and silver.
void ApplySeatScore(EnterTables* tables, const SeatScore& score);

// The users whose rows a players-updated notice rewrites, in body order; a
// hidden-table player only the entry at the own chair's index, when it is
// his own. False with *error when the body is refused.
bool PlayersUpdatedUsers(const unsigned char* body, size_t size, const PlayerListViewer& viewer, int32_t ownChair,
                         std::vector<int32_t>* users, std::string* error);

// 211420 as the list reads it: the user at 0, the chair at 4 (0..7), the new balance at 16.
struct SilverBalance
{
    int32_t userId = 0;
    int32_t chair = -1;
    int32_t balance = 0;
};
constexpr size_t SILVER_BALANCE_SIZE = 20;
bool ReadSilverBalance(const unsigned char* body, size_t size, SilverBalance* out, std::string* error);

/*
 * Turns raw server records into values for the player list. Each reader checks the record's length
 * and its count or chair before it uses them, and on refusal returns false with a text in error.
 * Two readers clear their output list first and cut it down to the viewer's own chair in
 * hidden-table rooms. Reading and storing are separate steps: ReadSeatScores only produces
 * SeatScore values, and ApplySeatScore later writes one of them into the seats of the tables.
 */
#include "framework/views/common/player_list_updates.h"

#include <cstring>

#include "framework/net/common/notify_records.h"
#include "support/le_int32.h"

namespace
{
// Byte offsets into the result. Each number field is a run of 8 four-byte values, one per chair,
// so the scores at 160 end where the deposits at 192 begin. The last title ends at 416 + 16 * 8 =
// 544, inside the 560 bytes that ReadSeatScores demands.
constexpr size_t RESULT_CHAIR_COUNT = 8;
constexpr size_t RESULT_SCORES = 160;
constexpr size_t RESULT_DEPOSITS = 192;
constexpr size_t RESULT_SCORE_DELTAS = 288;
constexpr size_t RESULT_DEPOSIT_DELTAS = 320;
constexpr size_t RESULT_LEVELS = 384;
constexpr size_t RESULT_TITLES = 416;
constexpr size_t RESULT_TITLE_SIZE = 16;

// Does no range check of its own: callers pass a chair already known to be below the chair count.
// Chair 3 of the scores lies at 160 + 4 * 3 = 172.
int32_t At(const unsigned char* base, size_t offset, int32_t chair)
{
    return GetInt32LE(base + offset + 4 * static_cast<size_t>(chair));
}

// Wrap-around sums: the server's numbers, however large, never trap.
int32_t Sum(int32_t a, int32_t b)
{
    // Added as unsigned because signed overflow is undefined; 2147483647 + 1 comes out as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

SeatScore ScoreOf(const unsigned char* result, int32_t chair)
{
    SeatScore s;
    s.chair = chair;
    s.levelIndex = At(result, RESULT_LEVELS, chair);
    const char* title = reinterpret_cast<const char*>(result + RESULT_TITLES + RESULT_TITLE_SIZE * size_t(chair));
    // A title may fill all 16 bytes without a terminator, so the length is bounded by the field.
    s.levelName.assign(title, strnlen(title, RESULT_TITLE_SIZE));
    s.score = Sum(At(result, RESULT_SCORES, chair), At(result, RESULT_SCORE_DELTAS, chair));
    s.silver = Sum(At(result, RESULT_DEPOSITS, chair), At(result, RESULT_DEPOSIT_DELTAS, chair));
    return s;
}
}

bool ReadSeatScores(const unsigned char* result, size_t size, const PlayerListViewer& viewer, int32_t ownChair,
                    std::vector<SeatScore>* out, std::string* error)
{
    out->clear();
    if (result == nullptr || size < RESULT_TABLE_PART_SIZE)
    {
        *error = "result of " + std::to_string(size) + " bytes is too short";
        return false;
    }
    const int32_t count = GetInt32LE(result + RESULT_CHAIR_COUNT);
    // A count of 0 is valid and gives an empty list with true.
    if (count < 0 || count > MAX_SEATS)
    {
        *error = "result chair count " + std::to_string(count) + " out of range";
        return false;
    }
    if (viewer.hiddenTablePlayer)
    {
        // An own chair outside the count, such as -1 for no seat, is not an error: the list stays
        // empty.
        if (ownChair >= 0 && ownChair < count)
            out->push_back(ScoreOf(result, ownChair));
        return true;
    }
    for (int32_t chair = 0; chair < count; ++chair)
        out->push_back(ScoreOf(result, chair));
    return true;
}

void ApplySeatScore(EnterTables* tables, const SeatScore& score)
{
    // Also drops a default SeatScore, whose chair is -1, before it can index the seats.
    if (score.chair < 0 || score.chair >= MAX_SEATS)
        return;
    PlayerEntry& seat = tables->seats[score.chair];
    seat.SetLevelIndex(score.levelIndex);
    seat.SetLevelName(score.levelName.c_str());
    seat.SetScore(score.score);
    seat.SetSilver(score.silver);
}

bool PlayersUpdatedUsers(const unsigned char* body, size_t size, const PlayerListViewer& viewer, int32_t ownChair,
                         std::vector<int32_t>* users, std::string* error)
{
    users->clear();
    const int count = CountPlayerUpdates(body, size, error);
    if (count < 0)
        return false;
    if (viewer.hiddenTablePlayer)
    {
        if (ownChair >= 0 && ownChair < count)
        {
            // The body index is taken as the chair here, so the user id is compared too: an entry
            // of somebody else at that index is not listed.
            const PlayerUpdate update = ReadPlayerUpdate(body, ownChair);
            if (update.userId == viewer.ownUserId)
                users->push_back(update.userId);
        }
        return true;
    }
    for (int i = 0; i < count; ++i)
        users->push_back(ReadPlayerUpdate(body, i).userId);
    return true;
}

bool ReadSilverBalance(const unsigned char* body, size_t size, SilverBalance* out, std::string* error)
{
    if (body == nullptr || size < SILVER_BALANCE_SIZE)
    {
        *error = "silver change of " + std::to_string(size) + " bytes is too short";
        return false;
    }
    const int32_t chair = GetInt32LE(body + 4);
    if (chair < 0 || chair >= MAX_SEATS)
    {
        *error = "silver change for chair " + std::to_string(chair);
        return false;
    }
    // The output is written only after all checks, so a refused record leaves it as it was. The
    // balance at 16 fills the last four of the 20 bytes.
    out->userId = GetInt32LE(body);
    out->chair = chair;
    out->balance = GetInt32LE(body + 16);
    return true;
}

// A game table as the local server plays it: the game's rules object, its
// clock and random source, the seating of the players through the table's
// own fields, and the handling of throws and passes. Everything runs in
// process; the network requests that will drive it arrive in a later step.
#pragma once

#include "rules/card_game_rules.h"
#include "rules/game_result_info.h"

#include <array>
#include <cstdint>
#include <vector>

enum ThrowAnswer
{
    THROW_REFUSED,     // not this chair's turn, cards it does not hold, no unit, does not beat
    THROW_ACCEPTED,
    THROW_ROUND_OVER,  // accepted, and it ended the round
};

struct RoundOutcome
{
    int flags = 0;
    std::array<std::vector<uint8_t>, GAME_CHAIRS> results;   // one record per viewer
};

class CGameTable
{
public:
    explicit CGameTable(uint64_t seed, int chairFlags = 0);

    // Seats a player; the one place where users reach the table's chairs.
    int Seat(int chair, int userId, int score, int deposit, int userFlags = 0);
    int Start(int* offender);
    // Readiness between the rounds of a set.
    void SetAllReady();

    // cards: 64 entries, card ids padded with -1.
    ThrowAnswer Throw(int chair, const int* cards);
    ThrowAnswer Pass(int chair);

    const RoundOutcome& GetLastOutcome() const { return m_outcome; }
    CCardGameRules& Rules() { return m_rules; }
    CManualTickSource& Clock() { return m_clock; }
    StartValues& Values() { return m_values; }

private:
    void AfterTurn();
    void EndRound();

    CManualTickSource m_clock;
    CRandomSource m_random;
    CCardGameRules m_rules;
    StartValues m_values;
    RoundOutcome m_outcome;
};

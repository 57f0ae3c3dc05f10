// Whole games played by four automatic players through the engine alone,
// with the invariants checked on every step and every round.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SelfPlaySummary
{
    int games = 0;            // whole games: a set, or one round in the one-round mode
    int rounds = 0;
    int64_t throws = 0;
    int64_t passes = 0;
    int partnersFirstTwo = 0;
    int thirdPartnerOfFirst = 0;
    int thirdPartnerOfSecond = 0;
    std::vector<std::string> failures;   // the first few broken invariants, with their seed

    void Add(const SelfPlaySummary& other);
    std::string Text() const;
};

struct GameResultInfo;

// One game from a seed; odd seeds play the one-round mode, even seeds sets.
// last receives the result record of the game's last round.
SelfPlaySummary PlaySelfGame(uint64_t seed, GameResultInfo* last = nullptr);
// count games from the first seed on.
SelfPlaySummary PlaySelfGames(uint64_t firstSeed, int count);

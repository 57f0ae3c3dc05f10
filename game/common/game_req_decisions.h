#pragma once
// What the game's requests send and what the client makes of their replies,
// as functions of the request's inputs and the reply's code and body.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/game_req_records.h"

// The own throw: the cards of a 41-entry selection (entries that are -1 are
// left out wherever they stand), their type as the rules analyse them, the
// own user and chair acting for themselves.
ThrowRequest MakeOwnThrow(const RequestHead& own, const char* machineId, const int* selection);

// A late player's throw (no cards) or pass, sent on that player's behalf.
ActionRecord MakeAutoAction(const RequestHead& own, const char* machineId, std::int32_t chairUserId,
                            std::int32_t chair);

struct TurnDecision
{
    bool ok = false;
    TurnReply turn;
    bool refusedWithCards = false;         // the server named the cards to throw
    std::vector<std::int32_t> refusedCards;
    std::string problem;                   // why a reply was not taken, for the log
};

// replied: the request envelope's answer. A throw refused with a card list
// hands the cards back; anything else that is not a sound REQ_RESULT_OK
// reply fails with nothing handed back.
TurnDecision DecideThrowReply(bool replied, std::int32_t code, const unsigned char* body, std::size_t length);
TurnDecision DecidePassReply(bool replied, std::int32_t code, const unsigned char* body, std::size_t length);

struct CardGameEnterDecision
{
    bool ok = false;
    bool armNoStartCountdown = false;
    bool setJoinedRunningGame = false;
    bool joinedRunningGame = false;
    bool storeTableData = false;    // the body is the running game's table record
    bool applyTableEnter = false;   // the body is the table-enter record
    std::vector<int> readyChairs;   // chairs to light: ready before the own player came
    bool showMemberIcons = false;   // the seats' member icons follow their members
};

CardGameEnterDecision DecideCardGameEnter(bool replied, std::int32_t code, const unsigned char* body,
                                          std::size_t length, bool watching);

#pragma once
// One trick that holds points, as the server tells it: chair 1 leads a five
// and a ten (15 points lie on the table, chair 0 is next), then takes them.
#include "game/common/game_notify_records.h"

#include <vector>

inline std::vector<unsigned char> FifteenPointsLed()
{
    CardsThrownNotice thrown;
    thrown.chair = 1;
    thrown.nextChair = 0;
    thrown.cardsLeft = 38;
    thrown.type = 2;
    thrown.newTrick = 1;
    thrown.pointsInPlay = 15;
    thrown.cards = {4, 10};
    return WriteCardsThrown(thrown);
}

inline std::vector<unsigned char> FifteenPointsTaken()
{
    PointsTakenNotice taken;
    taken.chair = 1;
    taken.pointsWon[1] = 15;
    std::vector<unsigned char> body(POINTS_NOTICE_SIZE);
    WritePointsTaken(body.data(), taken);
    return body;
}

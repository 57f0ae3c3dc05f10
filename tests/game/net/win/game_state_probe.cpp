/*
 * Hands out heap-allocated game states, reads single values of their table info as ints, and packs
 * fixed start and result records into byte strings of the full record size. The header only
 * forward-declares the state class, so a state made by NewGameState goes back through
 * DeleteGameState, which is compiled where the class is complete.
 */
#include "tests/game/net/win/game_state_probe.h"

#include "game/common/game_state.h"

CCardGameState* NewGameState()
{
    return new CCardGameState;
}

void DeleteGameState(CCardGameState* state)
{
    delete state;
}

int StateStatus(CCardGameState* state)
{
    return state->GetTableInfo().status;
}

int StateTeamPoints(CCardGameState* state, int chair)
{
    return state->GetTableInfo().teamPoints[chair];
}

int StateSwitch(CCardGameState* state, int which)
{
    const GameTableInfo& info = state->GetTableInfo();
    // Any selector other than 0 or 1 falls through to the check-in switch.
    return which == 0 ? info.doubleScoreOn : which == 1 ? info.waiveLossOn : info.checkInOn;
}

int StateHandCard(CCardGameState* state, int index)
{
    return state->GetTableInfo().hand[index];
}

std::string StartRecord(int doubleScore, int waiveLoss, int checkIn)
{
    GameStartInfo start;
    start.baseScore = 10;
    start.currentChair = 1;
    start.firstDealChair = 1;
    start.firstPlayer = 1;
    start.banker = 0;
    start.turnSeconds = 30;
    // Each card id equals its index, so a hand read back from slot 40 must give 40.
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        start.hand[i] = i;
    start.teamPoints[0] = 5;
    start.teamPoints[2] = 15;
    start.doubleScoreOn = doubleScore;
    start.waiveLossOn = waiveLoss;
    start.checkInOn = checkIn;
    std::string bytes(GAME_START_INFO_SIZE, '\0');
    WriteGameStartInfo(start, reinterpret_cast<uint8_t*>(&bytes[0]), GAME_START_INFO_SIZE);
    return bytes;
}

std::string ResultRecord()
{
    GameResultInfo result;
    result.chairCount = 4;
    const int points[4] = {100, 20, 30, 40};
    for (int c = 0; c < 4; ++c)
        result.teamPoints[c] = points[c];
    std::string bytes(GAME_RESULT_INFO_SIZE, '\0');
    WriteGameResultInfo(result, reinterpret_cast<uint8_t*>(&bytes[0]), GAME_RESULT_INFO_SIZE);
    return bytes;
}

int StateCurrentChair(CCardGameState* state)
{
    return state->GetTableInfo().currentChair;
}

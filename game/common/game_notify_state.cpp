/*
 * Passes notification bodies on to the game state. The start record is decoded here and handed
 * over as fields, while results and points go in as raw bytes for the state to read, its verdict
 * being returned.
 */
#include "game/common/game_notify_state.h"

#include "game/common/game_state.h"

namespace
{
// Refuses a null state before the body is looked at.
bool NoState(std::string* error)
{
    if (error)
        *error = "no game state";
    return false;
}
}  // namespace

bool ApplyGameStart(CCardGameState* state, const unsigned char* body, int size, std::string* error)
{
    if (!state)
        return NoState(error);
    GameStartInfo start;
    if (!ReadGameStartInfo(body, size, &start, error))
        return false;
    // Reached only once the whole record has been read, so a bad one changes nothing.
    state->OnGameStart(start);
    state->SetMemberSwitches(start.doubleScoreOn, start.waiveLossOn, start.checkInOn);
    return true;
}

bool CheckGameResult(const unsigned char* body, int size, std::string* error)
{
    // The decoded result is dropped; only whether it could be read matters.
    GameResultInfo result;
    return ReadGameResultInfo(body, size, &result, error);
}

bool ApplyGameResult(CCardGameState* state, const unsigned char* body, int size, std::string* error)
{
    if (!state)
        return NoState(error);
    return state->SetSeatScores(body, size, error);
}

bool ApplyPointsTaken(CCardGameState* state, const unsigned char* body, int size, std::string* error)
{
    if (!state)
        return NoState(error);
    return state->SetChairPoints(body, size, error);
}

void ApplyMemberSwitches(CCardGameState* state, int doubleScore, int waiveLoss, int checkIn)
{
    // Without a state the switches are silently dropped.
    if (state)
        state->SetMemberSwitches(doubleScore, waiveLoss, checkIn);
}

#pragma once
// The client game state as the play area uses it, for code that also sees
// the framework's records: the rules engine's headers stay in one file.
class CCardGameState;
struct GameTableInfo;
struct PanelFigures;

const GameTableInfo* StateTableInfo(CCardGameState* state);
bool StateIsThrowing(CCardGameState* state);
bool StateIsBeforePlay(CCardGameState* state);
int StateTurnSeconds(CCardGameState* state);
void StateSetPlayStarted(CCardGameState* state);
// A player has left: every chair's score deltas and totals go.
void StateClearSeatScores(CCardGameState* state);
// The record cleared for the next round after a result with these flags.
void StateResetRound(CCardGameState* state, int resultFlags, int roomOptions);
// The score panel's numbers for the own chair; false while it is hidden.
bool StatePanelFigures(CCardGameState* state, int ownChair, PanelFigures* figures);

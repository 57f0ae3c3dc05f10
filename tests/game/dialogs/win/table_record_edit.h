#pragma once
// Changes to the game state's table record as the server would send them, in
// a file of their own: the rules engine's names clash with the framework's.
class CCardGameState;

void SetNoForceQuit(CCardGameState* state, int noForceQuit);

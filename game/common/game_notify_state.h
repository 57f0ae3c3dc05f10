#pragma once
// The game's notifications into the game state. A header of its own, free of
// the rules engine's names, so that Windows code that also sees the
// framework's records can call it. Each checks the record first; a refused
// record leaves the state as it was and says why.
#include <string>

class CCardGameState;

// The start record (424 bytes): its fields, playing, the panel shown, and
// its three member switches.
bool ApplyGameStart(CCardGameState* state, const unsigned char* body, int size, std::string* error);
// Whether a result record (1132 bytes) can be read, before anyone is told.
bool CheckGameResult(const unsigned char* body, int size, std::string* error);
bool ApplyGameResult(CCardGameState* state, const unsigned char* body, int size, std::string* error);
bool ApplyPointsTaken(CCardGameState* state, const unsigned char* body, int size, std::string* error);
void ApplyMemberSwitches(CCardGameState* state, int doubleScore, int waiveLoss, int checkIn);

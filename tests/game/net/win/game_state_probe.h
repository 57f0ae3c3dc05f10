// The game state seen through plain values, for tests that also see the
// framework's application records (whose names the rules engine's would clash
// with in one file).
#pragma once

#include <string>

class CCardGameState;

CCardGameState* NewGameState();
void DeleteGameState(CCardGameState* state);
int StateStatus(CCardGameState* state);
int StateTeamPoints(CCardGameState* state, int chair);
int StateSwitch(CCardGameState* state, int which);   // 0 double score, 1 waived loss, 2 check-in
int StateHandCard(CCardGameState* state, int index);
// A start record: base score 10, chair 1 current, the viewer's hand 0..40,
// team points {5, 0, 15, 0} and the three member switches.
std::string StartRecord(int doubleScore, int waiveLoss, int checkIn);
// A result record with team points {100, 20, 30, 40}.
std::string ResultRecord();
int StateCurrentChair(CCardGameState* state);

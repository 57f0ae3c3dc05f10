#pragma once
// The score panel on when a game runs at the table just entered. Apart, as
// the rules engine's names clash with the framework's.
class CCardGameState;

void ShowScorePanelIfPlaying(CCardGameState* state);

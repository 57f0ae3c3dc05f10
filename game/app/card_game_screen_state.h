#pragma once
// The game state the application holds: its score panel changes repaint
// the panel of the play area through repaintPanel.
#include "game/common/game_state_owner.h"

CardGameStatePtr MakeScreenGameState(void (*repaintPanel)());

// Sound resource ids that more than one part of the game plays or gates.
#pragma once

constexpr int SOUND_PASS = 2012;  // the pass knock, silenced on its own by a setting

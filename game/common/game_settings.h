// The five game settings of the GAMESET section, their file form and the
// sounds they silence.
#pragma once

#include <string>

#include "game/common/game_sounds.h"

class CIniFile;

// The settings dialog copies this block in and out whole.
struct GameSettings
{
    int Silence = 0;          // no game sound at all
    int SilenceForPass = 0;   // no pass knock
    int RejectKanPaiAsk = 0;  // watchers' requests to see the cards are ignored
    int SortFlag = 0;         // hand sort mode 0, 1 or 2
    int SelectSame = 0;       // one click selects the group of equal cards
};

constexpr int SORT_FLAG_MODES = 3;

// Missing keys read as 0; a sort mode the hand cannot be sorted by reads as 0.
GameSettings ReadGameSettings(const CIniFile& ini);
// The five keys as decimal text, in the order the file has always had.
void WriteGameSettings(CIniFile* ini, const GameSettings& settings);
bool LoadGameSettingsFile(const std::string& path, GameSettings* settings);
bool SaveGameSettingsFile(const std::string& path, const GameSettings& settings);

// Whether a game sound plays under these settings.
bool IsGameSoundAllowed(const GameSettings& settings, int soundId);

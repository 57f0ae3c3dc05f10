#include "game/common/game_settings.h"

#include "support/ini_file.h"

namespace
{
const char* const kSection = "GAMESET";
}

GameSettings ReadGameSettings(const CIniFile& ini)
{
    GameSettings settings;
    settings.Silence = ini.GetInt(kSection, "Silence", 0);
    settings.SilenceForPass = ini.GetInt(kSection, "SilenceForPass", 0);
    settings.RejectKanPaiAsk = ini.GetInt(kSection, "RejectKanPaiAsk", 0);
    settings.SortFlag = ini.GetInt(kSection, "SortFlag", 0);
    settings.SelectSame = ini.GetInt(kSection, "SelectSame", 0);
    if (settings.SortFlag < 0 || settings.SortFlag >= SORT_FLAG_MODES)
        settings.SortFlag = 0;
    return settings;
}

void WriteGameSettings(CIniFile* ini, const GameSettings& settings)
{
    ini->SetInt(kSection, "Silence", settings.Silence);
    ini->SetInt(kSection, "SelectSame", settings.SelectSame);
    ini->SetInt(kSection, "RejectKanPaiAsk", settings.RejectKanPaiAsk);
    ini->SetInt(kSection, "SilenceForPass", settings.SilenceForPass);
    ini->SetInt(kSection, "SortFlag", settings.SortFlag);
}

bool LoadGameSettingsFile(const std::string& path, GameSettings* settings)
{
    CIniFile ini;
    const bool found = ini.Load(path);
    *settings = ReadGameSettings(ini);
    return found;
}

bool SaveGameSettingsFile(const std::string& path, const GameSettings& settings)
{
    // The rest of the file (the skin, the adverts) stays as it is. A file
    // that holds these values already is not written again: on a busy disk
    // a write can take a second.
    CIniFile ini;
    const bool found = ini.Load(path);
    const CIniFile before = ini;
    WriteGameSettings(&ini, settings);
    return (found && ini == before) || ini.Save(path);
}

bool IsGameSoundAllowed(const GameSettings& settings, int soundId)
{
    if (settings.Silence)
        return false;
    return !(soundId == SOUND_PASS && settings.SilenceForPass);
}

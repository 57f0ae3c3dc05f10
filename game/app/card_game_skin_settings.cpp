/*
 * Each getter loads the ini file at the current skin path afresh and reads one key from it, so a
 * changed path takes effect at the next call with no cache to refresh.
 */
#include "game/app/card_game_skin_settings.h"

#include "framework/views/common/skin_settings_values.h"
#include "support/ini_file.h"

namespace
{
int ReadCurrentSkinInt(const CString& skinIniPath, const SkinIntKey& key)
{
    CIniFile ini;
    // An empty path leaves ini empty, so the key counts as missing.
    if (!skinIniPath.IsEmpty())
        ini.Load(skinIniPath.GetString());
    return ReadSkinInt(ini, key);
}
}

CCardGameSkinSettings::~CCardGameSkinSettings() = default;

int CCardGameSkinSettings::GetButtonTopOffset()
{
    return ReadCurrentSkinInt(m_currentSkinPath, SKIN_BUTTON_TOP_OFFSET);
}

int CCardGameSkinSettings::GetButtonInterval()
{
    return ReadCurrentSkinInt(m_currentSkinPath, SKIN_BUTTON_INTERVAL);
}

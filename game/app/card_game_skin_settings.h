#pragma once
// The game's skin settings: the framework's, plus the operation pane's
// button placement from the current skin.ini.
#include "framework/views/skin_settings.h"

class CCardGameSkinSettings : public CSkinSettings
{
public:
    ~CCardGameSkinSettings() override;

    // "DLGBAR" "BTNTopOffset", 0 when missing.
    int GetButtonTopOffset();
    // "DLGBAR" "BTNInterval", 4 when missing.
    int GetButtonInterval();
};

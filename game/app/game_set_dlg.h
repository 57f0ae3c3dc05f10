#pragma once
// The settings dialog: four check boxes over a copy of the game settings.
#include "game/common/game_settings.h"
#include "platform/mfc/dialog.h"

class CGameSetDlg : public CDialog
{
public:
    explicit CGameSetDlg(const GameSettings& settings, CWnd* parent = nullptr);

    // The copy, with the check boxes' states after IDOK.
    const GameSettings& GetSettings() const { return m_settings; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    GameSettings m_settings;
};

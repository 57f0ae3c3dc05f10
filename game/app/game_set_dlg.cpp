/*
 * The dialog edits its own copy of the settings. One table pairs check boxes with fields;
 * OnInitDialog copies fields to boxes and OnOK copies boxes back, so a cancelled dialog leaves the
 * copy as it was passed in.
 */
#include "game/app/game_set_dlg.h"

#include "game/app/game_set_dlg_ids.h"

namespace
{
struct CheckBinding
{
    int id;
    int GameSettings::*value;
};

const CheckBinding kChecks[] = {
    {IDC_SET_SILENCE, &GameSettings::Silence},
    {IDC_SET_SILENCE_PASS, &GameSettings::SilenceForPass},
    {IDC_SET_REJECT_KANPAI, &GameSettings::RejectKanPaiAsk},
    {IDC_SET_SELECT_SAME, &GameSettings::SelectSame},
};
}

CGameSetDlg::CGameSetDlg(const GameSettings& settings, CWnd* parent)
    : CDialog(IDD_GAME_SET, parent), m_settings(settings)
{
}

BOOL CGameSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const CheckBinding& check : kChecks)
        ::CheckDlgButton(m_hWnd, check.id, m_settings.*check.value ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CGameSetDlg::OnOK()
{
    // Fields come back as 0 or 1 even if another non-zero value had ticked the box.
    for (const CheckBinding& check : kChecks)
        m_settings.*check.value = ::IsDlgButtonChecked(m_hWnd, check.id) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

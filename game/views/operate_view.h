#pragma once
// COperateView: the pane above the advert pane with four command buttons
// (rules page, settings, a spare one, leaving) over the skin's tiled
// background with its top-right corner piece.
#include "framework/views/game_form_view.h"
#include "platform/mfc/button.h"

class COperateView : public CGameFormView
{
    DECLARE_DYNCREATE(COperateView)

public:
    COperateView();

    // The background, the corner and the buttons' size from the skin.
    void LoadSkin();
    // The buttons spread over cx with equal gaps, centred in cy.
    void LayoutButtons(int cx, int cy);

    // The skin menu below the skin button, through the main window's WM_SKIN_MENU.
    void OpenSkinMenu(CWnd* main);

    CButton& GetButton(int index) { return m_buttons[index]; }
    int GetButtonWidth() const { return m_buttonWidth; }
    int GetButtonHeight() const { return m_buttonHeight; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    CBitmap m_background;
    CBitmap m_corner;
    int m_buttonWidth = 0;
    int m_buttonHeight = 0;
    int m_buttonTopOffset = 0;
    int m_buttonInterval = 4;
    CButton m_buttons[4];
};

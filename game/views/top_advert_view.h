#pragma once
// CTopAdvertView: the banner pane over the play area, one web page that
// fills it. The table entry brings the banner's address.
#include "framework/views/game_form_view.h"
#include "framework/views/html_ctrl.h"

class CTopAdvertView : public CGameFormView
{
    DECLARE_DYNCREATE(CTopAdvertView)

public:
    CTopAdvertView();

    void OnInitialUpdate() override;
    CHtmlCtrl& GetWebControl() { return m_web; }

protected:
    void OnDraw(CDC*) override {}
    BOOL OnSize(UINT type, int cx, int cy) override;
    // WM_TABLE_ENTERED: wParam a heap copy (new[]) of the address, freed here.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    CHtmlCtrl m_web;
};

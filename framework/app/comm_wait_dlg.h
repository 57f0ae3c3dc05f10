#pragma once
// The communication thread's wait dialog: a text and the wait bar, drawn by
// that thread so that they stay on screen while the user-interface thread
// is blocked. It also receives the hall's signature replies (kind 14).
#include <string>

#include "framework/app/wait_bar.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_object.h"

class CCommWaitDlg : public CDialog
{
public:
    CCommWaitDlg();

    // Modeless from template 142; the skin.ini path may be empty.
    bool Create(CWnd* parent, const char* skinIniPath);
    // Shows the text; seconds > 0 hide the dialog again after that time.
    void ShowText(const char* text, int seconds);
    void Hide();
    // Background bitmap and bar colours from the current skin.ini.
    void LoadSkin();
    CWaitBar& GetWaitBar() { return m_waitBar; }
    bool HasBackground() const { return m_background.GetSafeHandle() != nullptr; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data) override;

private:
    void OnSkinSelect(char* path);
    void DrawBackground(CDC* dc, const RECT& rect);

    UINT_PTR m_hideTimer = 0;
    CBitmap m_background;
    CWaitBar m_waitBar;
    std::string m_skinIniPath;
    std::string m_initialSkin;
};

#pragma once
// Base of the check-in pop-ups: a modeless dialog shaped and painted by a
// named skin bitmap (the key colour left out), dragged by any point of its
// client area, with the pop-ups' text font.
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_object.h"

class CSkinPopupDlg : public CDialog
{
public:
    CSkinPopupDlg(UINT templateId, const char* backgroundName);
    ~CSkinPopupDlg() override;

    // Nothing when the window exists; else made hidden from the template.
    bool CreateHidden(CWnd* parent);
    // The current skin's background again, after a skin switch.
    void ReloadSkin()
    {
        if (!IsWindow())
            return;
        SetUp();
        Invalidate(FALSE);
    }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    // After the background; the default draws nothing more.
    virtual void PaintContent(CDC*) {}
    // After creation: font, background, region.
    virtual void SetUp();
    // Moved to the background's size centred on (x, y), without repaint.
    void CentreOn(int x, int y);
    bool HideIfVisible();

    CBitmap m_background;
    int m_width = 0;
    int m_height = 0;
    CFont m_font;

private:
    const char* m_backgroundName;
};

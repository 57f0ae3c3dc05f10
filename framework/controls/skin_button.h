#pragma once
// The owner-drawn push button: flat with hover lighting or classic raised,
// an icon left of the caption with a grey twin, a check-box mode, a default
// frame, six colours and a tooltip.
#include "platform/mfc/button.h"
#include "platform/mfc/tooltip_ctrl.h"

enum
{
    BTN_COLOR_HOT_BK = 0,
    BTN_COLOR_HOT_TEXT = 1,
    BTN_COLOR_BK = 2,
    BTN_COLOR_TEXT = 3,
    BTN_COLOR_FOCUS_BK = 4,
    BTN_COLOR_FOCUS_TEXT = 5,
    BTN_COLOR_COUNT = 6
};

enum
{
    BTN_OK = 0,
    BTN_ERR_ICON = 1,
    BTN_ERR_COLOR_INDEX = 3,
    BTN_ERR_COLOR_OFFSET = 5,
    BTN_ERR_PRESSED_STYLE = 6
};

// SetPressedStyle: how far image and caption move while pressed.
enum
{
    BTN_PRESSED_RIGHT_DOWN = 0,  // (1, 1)
    BTN_PRESSED_DOWN = 1         // (0, 2)
};

// Passed as the out icon: a grey copy of the in icon.
#define BTN_GRAY_ICON (reinterpret_cast<HICON>(static_cast<INT_PTR>(-2)))

class CSkinButton : public CButton
{
public:
    CSkinButton();
    ~CSkinButton() override;

    // The button owns both icons from here on (one handle used twice is
    // destroyed once). Out icon null: the in icon in every state.
    int SetIcon(HICON in, HICON out);
    // Resource ids of this program's module; out 0 = none, -2 = grey copy.
    int LoadIcons(int inId, int outId);
    int SetFlat(bool flat, bool repaint = true);
    int SetPressedStyle(int style, bool repaint = true);
    // Opened with the shell's "open" when the click has nothing else to do;
    // null clears it. At most 259 bytes are kept.
    void SetURL(const char* url);
    const char* GetURL() const { return m_url; }
    void SetCheck(int check, bool repaint = true);
    int GetCheck() const { return m_checked; }
    int SetDefaultColors(bool repaint = true);
    int SetColor(int index, COLORREF colour, bool repaint = true);
    int OffsetColor(int index, int offset, bool repaint = true);
    COLORREF GetColor(int index) const { return index >= 0 && index < BTN_COLOR_COUNT ? m_colors[index] : 0; }
    int SetTooltipText(const char* text, bool activate = true);
    // A grey copy with the icon's own mask; null when it cannot be made.
    static HICON CreateGrayIcon(HICON icon);

    void DrawItem(DRAWITEMSTRUCT* dis) override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual int DrawBackground(CDC* dc, CRect* rect);
    virtual int DrawBorder(CDC* dc, CRect* rect);
    virtual void DrawIconImage(CDC* dc, bool hasCaption, const CRect* item, CRect* caption, bool pressed,
                               bool disabled);
    virtual void DrawCaption(CDC* dc, const CString& text, const CRect* item, CRect* caption, bool pressed,
                             bool disabled);

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    struct Icon
    {
        HICON handle = nullptr;
        int width = 0;
        int height = 0;
    };
    void FreeImages();
    static bool ReadIconSize(HICON icon, Icon* out);
    const Icon& ChosenIcon() const;
    void CancelHover();
    void OnClicked();
    void Repaint(bool repaint);

    bool m_flat = true;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_focused = false;
    bool m_disabled = false;
    bool m_default = false;
    bool m_checkBox = false;
    bool m_checked = false;
    int m_pressedX = 1;
    int m_pressedY = 1;
    char m_url[260] = {};
    COLORREF m_colors[BTN_COLOR_COUNT] = {};
    CToolTipCtrl m_tooltip;
    Icon m_in;
    Icon m_out;
};

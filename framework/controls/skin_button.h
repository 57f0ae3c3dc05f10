#pragma once
// The owner-drawn push button: flat with hover lighting or classic raised,
// an icon or masked bitmap beside or above the caption (a grey twin for the
// icon), a check-box mode, a default frame, six colours, a tooltip, a
// drop-down menu, hover and click sounds, its own cursor and a look that
// shows the parent's background.
#include "framework/controls/common/button_layout.h"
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
    // Frees all images first; the button owns both bitmaps from here on (one
    // handle used twice is deleted once). Pixels of the transparent colour
    // let the background through. Out bitmap null: the in bitmap always. A
    // bitmap that cannot be read leaves no images: BTN_ERR_ICON.
    int SetBitmaps(HBITMAP in, COLORREF inTransparent, HBITMAP out = nullptr, COLORREF outTransparent = 0);
    // A disabled button draws its bitmap embossed (on by default).
    void SetDisabledBitmapEffect(bool on, bool repaint = true);
    // BUTTON_IMAGE_LEFT, _ABOVE or _RIGHT; anything else is refused.
    bool SetImageAlignment(int align, bool repaint = true);
    int SetFlat(bool flat, bool repaint = true);
    // The flat look: DrawBorder while lit or pressed (on by default), and the
    // focus rectangle too (off by default).
    void SetDrawBorder(bool on, bool repaint = true);
    void SetFlatFocus(bool on, bool repaint = true);
    // Off: the flat look lights only while a window of this program is active.
    void SetHoverWhenInactive(bool on);
    // Copies the parent's background under the button instead of filling it.
    void SetTransparent(bool transparent, bool repaint = true);
    // The button owns the menu from here on; its first submenu opens below
    // the button on click and the chosen command goes to owner as WM_COMMAND.
    // Null removes the menu.
    void SetDropDownMenu(HMENU menu, HWND owner, bool repaint = true);
    // Sent to wnd with the submenu and param just before the menu opens.
    void SetMenuNotification(HWND wnd, UINT msg, LPARAM param);
    // Shown while the mouse is over the button; the button owns it. Null: the
    // usual cursor.
    void SetButtonCursor(HCURSOR cursor);
    // A wave file, or with a module a wave resource of that module (a number as
    // "#id"); played asynchronously without the default sound. Null clears.
    void SetHoverSound(const char* sound, HMODULE module = nullptr);
    void SetClickSound(const char* sound, HMODULE module = nullptr);
    // Where the sounds go: ::PlaySoundA unless replaced. Returns the one before.
    using SoundPlayer = BOOL(WINAPI*)(LPCSTR sound, HMODULE module, DWORD flags);
    static SoundPlayer SetSoundPlayer(SoundPlayer player);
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
    virtual void DrawBitmapImage(CDC* dc, bool hasCaption, const CRect* item, CRect* caption, bool pressed,
                                 bool disabled);
    virtual void DrawCaption(CDC* dc, const CString& text, const CRect* item, CRect* caption, bool pressed,
                             bool disabled);

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* newWnd) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    struct Icon
    {
        HICON handle = nullptr;
        int width = 0;
        int height = 0;
    };
    struct Bitmap
    {
        HBITMAP handle = nullptr;
        int width = 0;
        int height = 0;
        HBITMAP mask = nullptr;
    };
    struct Sound
    {
        char name[260] = {};
        HMODULE module = nullptr;
        DWORD flags = 0;
    };
    void FreeImages();
    static bool ReadIconSize(HICON icon, Icon* out);
    static bool ReadBitmap(HBITMAP bitmap, COLORREF transparent, Bitmap* out);
    // The in image while lit, pressed or checked; else the out image if any.
    bool InImageChosen(bool hasOut) const;
    ButtonImagePlace PlaceImage(bool hasCaption, const CRect* item, bool pressed, int width, int height) const;
    void DrawParentBackground(CDC* dc, const CRect& item);
    void DropBackgroundCache();
    static void KeepSound(Sound* sound, const char* name, HMODULE module);
    static void Play(const Sound& sound, DWORD extraFlags);
    void OpenDropDownMenu();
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
    bool m_drawBorder = true;
    bool m_flatFocus = false;
    bool m_hoverInactive = true;
    bool m_transparent = false;
    bool m_disabledBitmapEffect = true;
    BYTE m_align = BUTTON_IMAGE_LEFT;
    int m_marginX = 3;
    int m_marginY = 3;
    int m_pressedX = 1;
    int m_pressedY = 1;
    char m_url[260] = {};
    COLORREF m_colors[BTN_COLOR_COUNT] = {};
    CToolTipCtrl m_tooltip;
    Icon m_in;
    Icon m_out;
    Bitmap m_inBitmap;
    Bitmap m_outBitmap;
    HWND m_menuOwner = nullptr;
    bool m_menuShown = false;
    HMENU m_menu = nullptr;
    HWND m_notifyWnd = nullptr;
    UINT m_notifyMsg = 0;
    LPARAM m_notifyParam = 0;
    HCURSOR m_cursor = nullptr;
    HDC m_cacheDc = nullptr;
    HBITMAP m_cacheBitmap = nullptr;
    HGDIOBJ m_cacheOld = nullptr;
    Sound m_hoverSound;
    Sound m_clickSound;
};

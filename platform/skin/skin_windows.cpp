/*
 * Subclasses windows and draws their caption, background or button face from the skin. The public
 * functions enter a window in g_windows through Attach and set what it is; SkinProc looks the
 * window up at each message, acts on those settings and passes the rest down the subclass chain.
 * Detach undoes both the entry and the subclass, when the window dies or when all skinning ends.
 * The map has no lock and a window can be subclassed only from its own thread, so all calls belong
 * on the user-interface thread.
 */
#include "platform/skin/skin_windows.h"

#include "platform/skin/skin_button.h"
#include "platform/skin/skin_caption.h"
#include "platform/skin/skin_draw.h"
#include "platform/skin/skin_library.h"

#include <commctrl.h>

#include <map>
#include <vector>

namespace
{
// What is drawn for one window. The flags are independent, so one window may have several roles.
// The entry owns background, but no destructor frees it: whoever replaces or erases it must delete
// the bitmap.
struct SkinnedWindow
{
    bool mainFrame = false;
    bool dialogErase = false;
    bool control = false;
    bool button = false;
    bool hot = false;
    std::string picture;
    std::string caption;
    HBITMAP background = nullptr;
    SIZE backgroundSize = {0, 0};
};

const UINT_PTR kSubclassId = 0x5D1;
// A map keeps its entries in place while others come and go, so a pointer from Attach holds until
// that window itself is detached.
std::map<HWND, SkinnedWindow> g_windows;

LRESULT CALLBACK SkinProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// Answers the existing entry on a repeated call, so a new role is added to the earlier ones. Null
// means that the window is gone or could not be subclassed.
SkinnedWindow* Attach(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    auto it = g_windows.find(window);
    if (it != g_windows.end())
        return &it->second;
    // The subclass comes first, so a failure leaves no entry behind.
    if (!SetWindowSubclass(window, SkinProc, kSubclassId, 0))
        return nullptr;
    return &g_windows[window];
}

void Detach(HWND window)
{
    auto it = g_windows.find(window);
    if (it == g_windows.end())
        return;
    if (it->second.background)
        DeleteObject(it->second.background);
    g_windows.erase(it);
    RemoveWindowSubclass(window, SkinProc, kSubclassId);
}

// A control shows the part of its parent's kept picture that lies under it.
bool EraseFromParent(HWND window, HDC dc)
{
    // Only a parent that is itself attached and has a kept picture will do; otherwise the caller
    // must erase in another way.
    auto parent = g_windows.find(GetParent(window));
    if (parent == g_windows.end() || !parent->second.background)
        return false;
    POINT origin = {0, 0};
    // The control's corner in the parent's client area is where copying starts: a control at (40,
    // 20) shows the picture from (40, 20).
    MapWindowPoints(window, parent->first, &origin, 1);
    RECT client = {};
    GetClientRect(window, &client);
    DrawBitmap(dc, parent->second.background, 0, 0, client.right, client.bottom, origin.x, origin.y, client.right,
               client.bottom);
    return true;
}

void EraseUnderButton(HWND button, HDC dc)
{
    if (EraseFromParent(button, dc))
        return;
    RECT client = {};
    GetClientRect(button, &client);
    // With no kept picture the parent is asked for its button brush, and the system's face colour
    // is the last resort.
    HBRUSH brush = (HBRUSH)SendMessageA(GetParent(button), WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)button);
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

// Disabled wins over pressed, and pressed over hot.
SkinButtonState StateOf(HWND button, const SkinnedWindow& state)
{
    if (!IsWindowEnabled(button))
        return SKIN_BUTTON_DISABLED;
    if (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED)
        return SKIN_BUTTON_PRESSED;
    return state.hot ? SKIN_BUTTON_HOT : SKIN_BUTTON_NORMAL;
}

// The button's own drawing on a change of state is kept off the screen;
// the skin's picture is drawn instead.
LRESULT ChangeButtonState(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Turning redraw off clears WS_VISIBLE and turning it on sets it, so doing this to a hidden
    // button would make it appear.
    const bool visible = (GetWindowLongPtrA(button, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visible)
        DefSubclassProc(button, WM_SETREDRAW, FALSE, 0);
    LRESULT result = DefSubclassProc(button, message, wParam, lParam);
    // The message may have led to the button's destruction.
    if (visible && IsWindow(button))
    {
        DefSubclassProc(button, WM_SETREDRAW, TRUE, 0);
        // No erasing is asked for, as WM_PAINT lays the background itself.
        InvalidateRect(button, nullptr, FALSE);
    }
    return result;
}

// True means that result is the final answer; false lets SkinProc go on with the message. The
// state must not be touched after DefSubclassProc, because a handler may destroy the window and
// its entry with it.
bool ButtonMessage(HWND window, SkinnedWindow& state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        PaintSkinButton(window, dc, CSkinLibrary::Instance().ButtonPicture(state.picture), state.caption,
                        StateOf(window, state), EraseUnderButton);
        EndPaint(window, &ps);
        result = 0;
        return true;
    }
    // Reported as done, since the paint puts the background under the picture through
    // EraseUnderButton.
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_MOUSEMOVE:
        if (!state.hot)
        {
            state.hot = true;
            // A leave request is used up by one WM_MOUSELEAVE, so it is made anew at the first
            // move after each entry; the hot flag keeps later moves from repeating it.
            TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
        }
        result = ChangeButtonState(window, message, wParam, lParam);
        return true;
    case WM_MOUSELEAVE:
        state.hot = false;
        result = ChangeButtonState(window, message, wParam, lParam);
        return true;
    case WM_LBUTTONUP:
    case WM_KEYUP:
        // These send the click: the parent must see the button as it is
        // (redraw off hides it), and may hide it in its handler. The state
        // changes they make pass through here as messages of their own.
        result = DefSubclassProc(window, message, wParam, lParam);
        // The click may have closed the dialog and destroyed this button.
        if (IsWindow(window))
            InvalidateRect(window, nullptr, FALSE);
        return true;
    // A standard button may draw itself directly on these messages, outside WM_PAINT, so they go
    // through ChangeButtonState.
    case BM_SETSTATE:
    case BM_SETCHECK:
    case BM_SETSTYLE:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
        result = ChangeButtonState(window, message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

// The window's own kept picture comes first, then the parent's for a control. False leaves the
// erasing to the default procedure.
bool Erase(HWND window, const SkinnedWindow& state, HDC dc)
{
    if (state.background)
    {
        DrawBitmap(dc, state.background, 0, 0, state.backgroundSize.cx, state.backgroundSize.cy, 0, 0,
                   state.backgroundSize.cx, state.backgroundSize.cy);
        return true;
    }
    if (state.control && EraseFromParent(window, dc))
        return true;
    return false;
}

// Static texts of a skinned dialog show the skin's tile behind them, unless
// the dialog chose its own brush for them.
LRESULT StaticOverSkin(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = DefSubclassProc(dialog, message, wParam, lParam);
    // The system hands out one shared brush for a colour, so comparing handles tells the default
    // answer from a brush of the dialog's own.
    if (result != (LRESULT)GetSysColorBrush(COLOR_BTNFACE))
        return result;
    HDC dc = (HDC)wParam;
    POINT origin = {0, 0};
    MapWindowPoints((HWND)lParam, dialog, &origin, 1);
    SetBkMode(dc, TRANSPARENT);
    // A text at (30, 50) gets the brush origin (-30, -50), which is the dialog's corner seen from
    // the text.
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr); // the tile lines up with the dialog's
    return (LRESULT)CSkinLibrary::Instance().DialogBrush();
}

LRESULT CALLBACK SkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    auto it = g_windows.find(window);
    // Attach subclasses before it adds the entry and Detach erases the entry first, so a message
    // arriving in between finds none and just passes through.
    if (it == g_windows.end())
        return DefSubclassProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (it->second.button && ButtonMessage(window, it->second, message, wParam, lParam, result))
        return result;
    switch (message)
    {
    case WM_ERASEBKGND:
        if (Erase(window, it->second, (HDC)wParam))
            return 1;
        break;
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_SETTEXT:
        if (it->second.mainFrame)
        {
            // The system draws its frame first; the skin's caption then covers the title bar.
            LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            HDC dc = GetWindowDC(window);
            PaintCaption(window, dc);
            ReleaseDC(window, dc);
            return result;
        }
        break;
    case WM_PRINT:
        // Printing goes into the DC that came with the message, not to the screen.
        if (it->second.mainFrame && (lParam & PRF_NONCLIENT))
        {
            LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            PaintCaption(window, (HDC)wParam);
            return result;
        }
        break;
    case WM_CTLCOLORDLG:
        // the dialog's default erasing fills with this brush; a dialog that
        // erases by itself keeps its own look
        if (it->second.dialogErase && CSkinLibrary::Instance().IsLoaded())
            return (LRESULT)CSkinLibrary::Instance().DialogBrush();
        break;
    case WM_CTLCOLORSTATIC:
        if (it->second.dialogErase && CSkinLibrary::Instance().IsLoaded())
            return StaticOverSkin(window, message, wParam, lParam);
        break;
    case WM_NCDESTROY:
        // This is the window's last message, so the subclass must go now. The iterator is dead
        // afterwards, but the message still has to be passed on.
        Detach(window);
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
}

bool SkinMainFrame(HWND window)
{
    SkinnedWindow* state = Attach(window);
    if (!state)
        return false;
    state->mainFrame = true;
    // Nothing moves or changes size; SWP_FRAMECHANGED makes the system work out and redraw the
    // frame, so the skin's caption shows at once.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool SkinControl(HWND window)
{
    SkinnedWindow* state = Attach(window);
    if (!state)
        return false;
    // An owner-drawn control draws itself over the parent's background; a
    // button look it got at its creation no longer applies.
    state->control = true;
    state->button = false;
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

bool SkinButton(HWND button, const std::string& picture, const std::string& caption)
{
    SkinnedWindow* state = Attach(button);
    if (!state)
        return false;
    state->button = true;
    state->picture = picture;
    state->caption = caption;
    return true;
}

bool SetDialogErase(HWND dialog, bool on)
{
    SkinnedWindow* state = on ? Attach(dialog) : nullptr;
    // Switching off never attaches a window: one without an entry is already off, which counts as
    // success.
    if (!on)
    {
        auto it = g_windows.find(dialog);
        if (it == g_windows.end())
            return true;
        state = &it->second;
    }
    if (!state)
        return false;
    state->dialogErase = on;
    InvalidateRect(dialog, nullptr, TRUE);
    return true;
}

// Copies what dc shows at this moment, so the background must be drawn into it before the call,
// with dc starting at the client area's corner.
bool KeepBackground(HWND window, HDC dc)
{
    RECT client = {};
    if (!dc || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    SkinnedWindow* state = Attach(window);
    if (!state)
        return false;
    // Made from dc, not from the memory DC, which starts out monochrome and would give a bitmap
    // without colours.
    HBITMAP copy = CreateCompatibleBitmap(dc, client.right, client.bottom);
    if (!copy)
        return false;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, copy);
    BitBlt(mem, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    // The old picture goes only once the new one exists, so a failed call keeps it.
    if (state->background)
        DeleteObject(state->background);
    state->background = copy;
    state->backgroundSize = {client.right, client.bottom};
    return true;
}

// The window stays attached with its other roles, and no repaint is asked for.
void DropBackground(HWND window)
{
    auto it = g_windows.find(window);
    if (it == g_windows.end() || !it->second.background)
        return;
    DeleteObject(it->second.background);
    it->second.background = nullptr;
}

void RepaintSkinnedWindows()
{
    // This only marks the windows, so no painting runs while the map is being walked.
    for (const auto& entry : g_windows)
        RedrawWindow(entry.first, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void UnskinAllWindows()
{
    // Detach erases from the map, which would break a loop over it, so the handles are copied
    // first.
    std::vector<HWND> windows;
    for (const auto& entry : g_windows)
        windows.push_back(entry.first);
    for (HWND window : windows)
    {
        Detach(window);
        // Asked for after detaching, so the window repaints without the skin.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

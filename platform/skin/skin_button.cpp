/*
 * Skins push buttons at creation and paints them. While the thread's CBT hook is installed, a new
 * child push button whose control id has a look in the skin library is passed to SkinButton.
 * PaintSkinButton composes background, picture and caption in memory, then copies the finished
 * image to the target.
 */
#include "platform/skin/skin_button.h"

#include "platform/skin/skin_library.h"
#include "platform/skin/skin_windows.h"

#include <algorithm>

namespace
{
const int kMargin = 6; // corners kept unstretched

HHOOK g_hook = nullptr;

void Blit(HDC dc, HDC src, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    // Pieces without area are skipped, as happens when the margins use up the whole width. Pixels
    // of the transparent colour leave the erased background visible.
    if (w > 0 && h > 0 && sw > 0 && sh > 0)
        GdiTransparentBlt(dc, x, y, w, h, src, sx, sy, sw, sh, RGB(255, 0, 255));
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND)
    {
        HWND window = (HWND)wParam;
        const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        char cls[16] = {};
        // A longer class name is cut to 15 characters and so cannot match "Button".
        GetClassNameA(window, cls, sizeof cls);
        LONG type = cs->style & BS_TYPEMASK;
        std::string picture, caption;
        // For a child window hMenu carries the control id, so WS_CHILD is tested before it is used
        // for the lookup.
        if (lstrcmpiA(cls, "Button") == 0 && (cs->style & WS_CHILD) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
            CSkinLibrary::Instance().GetButtonLook(int(reinterpret_cast<INT_PTR>(cs->hMenu)), picture, caption))
            SkinButton(window, picture, caption);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}
}

void PaintSkinButton(HWND button, HDC dc, HBITMAP picture, const std::string& caption, SkinButtonState state,
                     void (*erase)(HWND, HDC))
{
    RECT r = {};
    GetClientRect(button, &r);
    const int w = r.right, h = r.bottom;
    if (w <= 0 || h <= 0)
        return;
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP canvas = CreateCompatibleBitmap(dc, w, h);
    HGDIOBJ oldCanvas = SelectObject(mem, canvas);
    // The new bitmap has undefined contents, so erase has to fill it before anything transparent
    // is drawn on top.
    erase(button, mem);

    BITMAP info = {};
    if (picture && GetObjectA(picture, sizeof info, &info))
    {
        // The four states lie side by side: in a picture 80 wide each cell is 20, and state 2
        // starts at x 40.
        const int cw = info.bmWidth / 4, ch = std::abs(info.bmHeight), sx = cw * int(state);
        // Halving keeps opposite corners from overlapping: a button 8 high gets a margin of at
        // most 4.
        const int m = std::min({kMargin, cw / 2, ch / 2, w / 2, h / 2});
        HDC src = CreateCompatibleDC(dc);
        HGDIOBJ oldSrc = SelectObject(src, picture);
        // corners, edges, middle
        const int xs[3][2] = {{0, 0}, {m, cw - m}, {cw - m, cw}}, ys[3][2] = {{0, 0}, {m, ch - m}, {ch - m, ch}};
        const int xd[3][2] = {{0, 0}, {m, w - m}, {w - m, w}}, yd[3][2] = {{0, 0}, {m, h - m}, {h - m, h}};
        // With a cell 20 wide, a margin of 6 and a button 100 wide, source columns 6 to 14 stretch
        // over 6 to 94, while the corners keep their size.
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
            {
                int sx0 = i == 0 ? 0 : xs[i][0], sx1 = i == 0 ? m : xs[i][1];
                int sy0 = j == 0 ? 0 : ys[j][0], sy1 = j == 0 ? m : ys[j][1];
                int dx0 = i == 0 ? 0 : xd[i][0], dx1 = i == 0 ? m : xd[i][1];
                int dy0 = j == 0 ? 0 : yd[j][0], dy1 = j == 0 ? m : yd[j][1];
                Blit(mem, src, dx0, dy0, dx1 - dx0, dy1 - dy0, sx + sx0, sy0, sx1 - sx0, sy1 - sy0);
            }
        SelectObject(src, oldSrc);
        DeleteDC(src);
    }

    char own[256] = {};
    GetWindowTextA(button, own, sizeof own);
    // The window's own text wins; the skin's caption is used only when that is empty.
    const std::string text = own[0] ? std::string(own) : caption;
    if (!text.empty())
    {
        const CSkinLibrary& skin = CSkinLibrary::Instance();
        HGDIOBJ font = (HGDIOBJ)SendMessageA(button, WM_GETFONT, 0, 0);
        HGDIOBJ oldFont = SelectObject(mem, font ? font : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(mem, TRANSPARENT);
        SetTextColor(mem, state == SKIN_BUTTON_DISABLED ? skin.GetColor("ButtonTextDisabled", RGB(150, 150, 150))
                                                        : skin.GetColor("ButtonText", RGB(250, 244, 226)));
        RECT t = r;
        if (state == SKIN_BUTTON_PRESSED)
            OffsetRect(&t, 1, 1);
        DrawTextA(mem, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(mem, oldFont);
    }
    BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(mem, oldCanvas);
    DeleteObject(canvas);
    DeleteDC(mem);
}

void StartSkinningButtons()
{
    // A repeated start keeps the existing hook, since overwriting its handle would leave the first
    // one impossible to remove.
    if (!g_hook)
        g_hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

void StopSkinningButtons()
{
    if (g_hook)
        UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
}

/*
 * Draws a window's title bar over the one the system drew: the end pictures at their own width,
 * the middle picture tiled between them, then the window's text. Pictures and text colour come
 * from the loaded skin and stay the library's. Without a middle picture or the WS_CAPTION style,
 * nothing is drawn.
 */
#include "platform/skin/skin_caption.h"

#include "platform/skin/skin_draw.h"
#include "platform/skin/skin_library.h"

// The system's buttons stay as they are.
void PaintCaption(HWND window, HDC dc)
{
    const CSkinLibrary& skin = CSkinLibrary::Instance();
    if (!skin.Caption() || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_CAPTION))
        return;
    TITLEBARINFO bar = {};
    bar.cbSize = sizeof bar;
    RECT win = {};
    if (!GetTitleBarInfo(window, &bar) || !GetWindowRect(window, &win))
        return;
    RECT r = bar.rcTitleBar;
    // The title bar comes in screen coordinates, but dc starts at the window's corner: a bar at
    // 108 in a window at 100 lies at 8.
    OffsetRect(&r, -win.left, -win.top);
    r.right -= 3 * GetSystemMetrics(SM_CXSIZE); // minimise, maximise and close
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    RECT middle = r;
    SIZE left = SizeOf(skin.CaptionLeft()), right = SizeOf(skin.CaptionRight());
    if (left.cx > 0)
    {
        DrawBitmap(dc, skin.CaptionLeft(), r.left, r.top, left.cx, r.bottom - r.top, 0, 0, left.cx, left.cy);
        middle.left += left.cx;
    }
    if (right.cx > 0)
    {
        DrawBitmap(dc, skin.CaptionRight(), r.right - right.cx, r.top, right.cx, r.bottom - r.top, 0, 0, right.cx,
                   right.cy);
        middle.right -= right.cx;
    }
    TileAcross(dc, skin.Caption(), middle);

    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    HFONT font = SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)
                     ? CreateFontIndirectA(&metrics.lfCaptionFont)
                     : nullptr;
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, skin.GetColor("CaptionText", RGB(250, 244, 226)));
    RECT text = middle;
    text.left += 6;
    DrawTextA(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (font)
    {
        // A font still selected into a DC must not be deleted, so the old one goes back first.
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
}

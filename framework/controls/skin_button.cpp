#include "framework/controls/skin_button.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "framework/controls/common/button_colors.h"
#include "framework/controls/common/button_layout.h"

namespace
{
const int TOOLTIP_WIDTH = 400;

CSkinButton::SoundPlayer g_soundPlayer = ::PlaySoundA;

CtlRect ToCtl(const RECT& r)
{
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
            static_cast<int>(r.bottom)};
}

CRect ToRect(const CtlRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

void Line(CDC* dc, COLORREF colour, const POINT* points, int count)
{
    CPen pen(PS_SOLID, 1, colour);
    HGDIOBJ old = dc->SelectObject(&pen);
    dc->MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; i++)
        dc->LineTo(points[i].x, points[i].y);
    dc->SelectObject(old);
}

// Image where the mask is clear, the destination where it is set; the
// destination's text colour must be black and its background white.
void DrawMasked(HDC dst, int x, int y, int w, int h, HDC image, HDC mask)
{
    ::BitBlt(dst, x, y, w, h, image, 0, 0, SRCINVERT);
    ::BitBlt(dst, x, y, w, h, mask, 0, 0, SRCAND);
    ::BitBlt(dst, x, y, w, h, image, 0, 0, SRCINVERT);
}

void Frame(CDC* dc, const CRect& r, COLORREF colour)
{
    CBrush brush(colour);
    dc->FrameRect(r, &brush);
}
}

CSkinButton::CSkinButton()
{
    SetDefaultColors(false);
}

CSkinButton::~CSkinButton()
{
    DropBackgroundCache();
    FreeImages();
    if (m_cursor)
        ::DestroyCursor(m_cursor);
    if (m_menu)
        ::DestroyMenu(m_menu);
}

void CSkinButton::Repaint(bool repaint)
{
    if (repaint && IsWindow())
        Invalidate();
}

bool CSkinButton::ReadIconSize(HICON icon, Icon* out)
{
    ICONINFO info = {};
    if (!::GetIconInfo(icon, &info))
        return false;
    if (info.hbmMask)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    out->handle = icon;
    out->width = static_cast<int>(info.xHotspot) * 2;
    out->height = static_cast<int>(info.yHotspot) * 2;
    return true;
}

bool CSkinButton::ReadBitmap(HBITMAP bitmap, COLORREF transparent, Bitmap* out)
{
    out->handle = bitmap;
    BITMAP info = {};
    if (!::GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    out->width = info.bmWidth;
    out->height = info.bmHeight;
    // One bit a pixel, set where the transparent colour lets the background through.
    out->mask = ::CreateBitmap(out->width, out->height, 1, 1, nullptr);
    HDC screen = ::GetDC(nullptr);
    HDC src = ::CreateCompatibleDC(screen);
    HDC dst = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    const bool made = out->mask && src && dst;
    if (made)
    {
        HGDIOBJ oldSrc = ::SelectObject(src, bitmap);
        HGDIOBJ oldDst = ::SelectObject(dst, out->mask);
        ::SetBkColor(src, transparent);
        ::BitBlt(dst, 0, 0, out->width, out->height, src, 0, 0, SRCCOPY);
        ::SelectObject(src, oldSrc);
        ::SelectObject(dst, oldDst);
    }
    if (src)
        ::DeleteDC(src);
    if (dst)
        ::DeleteDC(dst);
    return made;
}

void CSkinButton::FreeImages()
{
    if (m_in.handle)
        ::DestroyIcon(m_in.handle);
    if (m_out.handle && m_out.handle != m_in.handle)
        ::DestroyIcon(m_out.handle);
    m_in = Icon();
    m_out = Icon();
    for (Bitmap* b : {&m_inBitmap, &m_outBitmap})
        if (b->mask)
            ::DeleteObject(b->mask);
    if (m_inBitmap.handle)
        ::DeleteObject(m_inBitmap.handle);
    if (m_outBitmap.handle && m_outBitmap.handle != m_inBitmap.handle)
        ::DeleteObject(m_outBitmap.handle);
    m_inBitmap = Bitmap();
    m_outBitmap = Bitmap();
}

int CSkinButton::SetBitmaps(HBITMAP in, COLORREF inTransparent, HBITMAP out, COLORREF outTransparent)
{
    FreeImages();
    if (in)
    {
        // Owned from here, so that a failure below frees them.
        m_inBitmap.handle = in;
        m_outBitmap.handle = out;
        if (!ReadBitmap(in, inTransparent, &m_inBitmap) || (out && !ReadBitmap(out, outTransparent, &m_outBitmap)))
        {
            FreeImages();
            Repaint(true);
            return BTN_ERR_ICON;
        }
    }
    Repaint(true);
    return BTN_OK;
}

void CSkinButton::SetDisabledBitmapEffect(bool on, bool repaint)
{
    m_disabledBitmapEffect = on;
    Repaint(repaint);
}

bool CSkinButton::SetImageAlignment(int align, bool repaint)
{
    if (align != BUTTON_IMAGE_LEFT && align != BUTTON_IMAGE_ABOVE && align != BUTTON_IMAGE_RIGHT)
        return false;
    m_align = static_cast<BYTE>(align);
    Repaint(repaint);
    return true;
}

void CSkinButton::SetTransparent(bool transparent, bool repaint)
{
    m_transparent = transparent;
    // The parent may have changed since the last copy.
    DropBackgroundCache();
    Repaint(repaint);
}

void CSkinButton::DropBackgroundCache()
{
    if (!m_cacheDc)
        return;
    ::SelectObject(m_cacheDc, m_cacheOld);
    ::DeleteObject(m_cacheBitmap);
    ::DeleteDC(m_cacheDc);
    m_cacheDc = nullptr;
    m_cacheBitmap = nullptr;
    m_cacheOld = nullptr;
}

void CSkinButton::DrawParentBackground(CDC* dc, const CRect& item)
{
    if (!m_cacheDc)
    {
        HWND parent = ::GetParent(m_hWnd);
        if (!parent)
            return;
        CRect client;
        GetClientRect(&client);
        POINT origin = {0, 0};
        ::MapWindowPoints(m_hWnd, parent, &origin, 1);
        HDC parentDc = ::GetDC(parent);
        HDC cache = ::CreateCompatibleDC(parentDc);
        HBITMAP bitmap = ::CreateCompatibleBitmap(parentDc, client.Width(), client.Height());
        if (cache && bitmap)
        {
            m_cacheDc = cache;
            m_cacheBitmap = bitmap;
            m_cacheOld = ::SelectObject(cache, bitmap);
            ::BitBlt(cache, 0, 0, client.Width(), client.Height(), parentDc, origin.x, origin.y, SRCCOPY);
        }
        else
        {
            if (cache)
                ::DeleteDC(cache);
            if (bitmap)
                ::DeleteObject(bitmap);
        }
        ::ReleaseDC(parent, parentDc);
        if (!m_cacheDc)
            return;
    }
    ::BitBlt(*dc, item.left, item.top, item.Width(), item.Height(), m_cacheDc, item.left, item.top, SRCCOPY);
}

void CSkinButton::SetDropDownMenu(HMENU menu, HWND owner, bool repaint)
{
    if (m_menu && m_menu != menu)
        ::DestroyMenu(m_menu);
    m_menu = menu;
    m_menuOwner = menu ? owner : nullptr;
    Repaint(repaint);
}

void CSkinButton::SetMenuNotification(HWND wnd, UINT msg, LPARAM param)
{
    m_notifyWnd = wnd;
    m_notifyMsg = msg;
    m_notifyParam = param;
}

void CSkinButton::SetButtonCursor(HCURSOR cursor)
{
    if (m_cursor && m_cursor != cursor)
        ::DestroyCursor(m_cursor);
    m_cursor = cursor;
}

BOOL CSkinButton::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (!m_cursor)
        return CButton::OnSetCursor(wnd, hitTest, message);
    ::SetCursor(m_cursor);
    return TRUE;
}

void CSkinButton::KeepSound(Sound* sound, const char* name, HMODULE module)
{
    *sound = Sound();
    if (!name)
        return;
    // A resource number passed as a name.
    if (IS_INTRESOURCE(name))
        std::snprintf(sound->name, sizeof sound->name, "#%u",
                      static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
    else
        std::strncpy(sound->name, name, sizeof sound->name - 1);
    sound->module = module;
    sound->flags = SND_ASYNC | SND_NODEFAULT | (module ? SND_RESOURCE : SND_FILENAME);
}

void CSkinButton::SetHoverSound(const char* sound, HMODULE module)
{
    KeepSound(&m_hoverSound, sound, module);
}

void CSkinButton::SetClickSound(const char* sound, HMODULE module)
{
    KeepSound(&m_clickSound, sound, module);
}

CSkinButton::SoundPlayer CSkinButton::SetSoundPlayer(SoundPlayer player)
{
    const SoundPlayer before = g_soundPlayer;
    g_soundPlayer = player ? player : ::PlaySoundA;
    return before;
}

void CSkinButton::Play(const Sound& sound, DWORD extraFlags)
{
    if (sound.name[0])
        g_soundPlayer(sound.name, sound.module, sound.flags | extraFlags);
}

int CSkinButton::SetIcon(HICON in, HICON out)
{
    FreeImages();
    if (in)
    {
        bool failed = false;
        if (out == BTN_GRAY_ICON)
        {
            out = CreateGrayIcon(in);
            failed = !out;
        }
        // Owned from here, so that a failure below frees them.
        m_in.handle = in;
        m_out.handle = out;
        if (failed || !ReadIconSize(in, &m_in) || (out && !ReadIconSize(out, &m_out)))
        {
            FreeImages();
            Repaint(true);
            return BTN_ERR_ICON;
        }
    }
    Repaint(true);
    return BTN_OK;
}

int CSkinButton::LoadIcons(int inId, int outId)
{
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    auto load = [module](int id) {
        return static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, 0, 0, 0));
    };
    HICON in = inId ? load(inId) : nullptr;
    HICON out = nullptr;
    if (outId == -2)
        out = BTN_GRAY_ICON;
    else if (outId)
        out = load(outId);
    return SetIcon(in, out);
}

HICON CSkinButton::CreateGrayIcon(HICON icon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(icon, &info))
        return nullptr;
    HICON grey = nullptr;
    BITMAP colour = {};
    if (info.hbmColor && ::GetObjectA(info.hbmColor, sizeof(colour), &colour))
    {
        const int w = static_cast<int>(info.xHotspot) * 2;
        const int h = static_cast<int>(info.yHotspot) * 2;
        HBITMAP bitmap = ::CreateBitmap(w, h, colour.bmPlanes, colour.bmBitsPixel, nullptr);
        HDC screen = ::GetDC(nullptr);
        HDC src = ::CreateCompatibleDC(screen);
        HDC dst = ::CreateCompatibleDC(screen);
        ::ReleaseDC(nullptr, screen);
        if (bitmap && src && dst)
        {
            HGDIOBJ oldSrc = ::SelectObject(src, info.hbmColor);
            HGDIOBJ oldDst = ::SelectObject(dst, bitmap);
            ::PatBlt(dst, 0, 0, w, h, BLACKNESS);
            for (int y = 0; y < colour.bmHeight && y < h; y++)
            {
                for (int x = 0; x < colour.bmWidth && x < w; x++)
                {
                    const COLORREF c = ::GetPixel(src, x, y);
                    if (c == RGB(0, 0, 0))
                        continue;
                    const int g = GreyLevel(GetRValue(c), GetGValue(c), GetBValue(c));
                    ::SetPixel(dst, x, y, RGB(g, g, g));
                }
            }
            ::SelectObject(src, oldSrc);
            ::SelectObject(dst, oldDst);
            ICONINFO made = info;
            made.hbmColor = bitmap;
            grey = ::CreateIconIndirect(&made);
        }
        if (src)
            ::DeleteDC(src);
        if (dst)
            ::DeleteDC(dst);
        if (bitmap)
            ::DeleteObject(bitmap);
    }
    if (info.hbmMask)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    return grey;
}

int CSkinButton::SetFlat(bool flat, bool repaint)
{
    m_flat = flat;
    Repaint(repaint);
    return BTN_OK;
}

void CSkinButton::SetDrawBorder(bool on, bool repaint)
{
    m_drawBorder = on;
    Repaint(repaint);
}

void CSkinButton::SetFlatFocus(bool on, bool repaint)
{
    m_flatFocus = on;
    Repaint(repaint);
}

void CSkinButton::SetHoverWhenInactive(bool on)
{
    m_hoverInactive = on;
}

void CSkinButton::SetCheck(int check, bool repaint)
{
    if (!m_checkBox)
        return;
    m_checked = check != 0;
    Repaint(repaint);
}

int CSkinButton::SetDefaultColors(bool repaint)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    for (int i = 0; i < BTN_COLOR_COUNT; i++)
        m_colors[i] = i % 2 == 0 ? face : text;
    Repaint(repaint);
    return BTN_OK;
}

int CSkinButton::SetColor(int index, COLORREF colour, bool repaint)
{
    if (index < 0 || index >= BTN_COLOR_COUNT)
        return BTN_ERR_COLOR_INDEX;
    m_colors[index] = colour;
    Repaint(repaint);
    return BTN_OK;
}

int CSkinButton::OffsetColor(int index, int offset, bool repaint)
{
    if (index < 0 || index >= BTN_COLOR_COUNT)
        return BTN_ERR_COLOR_INDEX;
    if (offset < -255 || offset > 255)
        return BTN_ERR_COLOR_OFFSET;
    m_colors[index] = ShiftColor(m_colors[index], offset);
    Repaint(repaint);
    return BTN_OK;
}

int CSkinButton::SetTooltipText(const char* text, bool activate)
{
    if (!text)
        return 0;
    if (!m_tooltip.IsWindow())
    {
        m_tooltip.Create(this);
        m_tooltip.Activate(false);
        m_tooltip.SetMaxTipWidth(TOOLTIP_WIDTH);
    }
    if (m_tooltip.GetToolCount() == 0)
    {
        CRect client;
        GetClientRect(&client);
        m_tooltip.AddTool(this, text, &client, 1);
    }
    m_tooltip.UpdateTipText(text, this, 1);
    m_tooltip.Activate(activate);
    return 1;
}

BOOL CSkinButton::PreTranslateMessage(MSG* msg)
{
    if (!m_tooltip.IsWindow())
    {
        m_tooltip.Create(this);
        m_tooltip.Activate(false);
        m_tooltip.SetMaxTipWidth(TOOLTIP_WIDTH);
    }
    m_tooltip.RelayEvent(msg);
    // A quick second click counts as a click of its own.
    if (msg->message == WM_LBUTTONDBLCLK)
        msg->message = WM_LBUTTONDOWN;
    return CButton::PreTranslateMessage(msg);
}

void CSkinButton::PreSubclassWindow()
{
    const UINT type = GetButtonStyle() & BS_TYPEMASK;
    if (type & BS_CHECKBOX)
        m_checkBox = true;
    if (type == BS_DEFPUSHBUTTON)
        m_default = true;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW, SWP_FRAMECHANGED);
    CButton::PreSubclassWindow();
}

bool CSkinButton::InImageChosen(bool hasOut) const
{
    const bool in = m_checkBox ? m_pressed : (m_pressed || m_hovered);
    return in || !hasOut;
}

ButtonImagePlace CSkinButton::PlaceImage(bool hasCaption, const CRect* item, bool pressed, int width,
                                         int height) const
{
    CRect client;
    GetClientRect(&client);
    const ButtonImageRequest request = {ToCtl(*item), client.Width(), hasCaption, width, height, m_align,
                                        m_marginX, m_marginY, pressed && !m_checkBox, m_pressedX, m_pressedY};
    return PlaceButtonImage(request);
}

void CSkinButton::DrawItem(DRAWITEMSTRUCT* dis)
{
    CDC dc;
    dc.Attach(dis->hDC);
    m_pressed = (dis->itemState & ODS_SELECTED) != 0 || (m_checkBox ? m_checked : m_menuShown);
    m_focused = (dis->itemState & ODS_FOCUS) != 0;
    m_disabled = (dis->itemState & ODS_DISABLED) != 0;
    CRect item(dis->rcItem);
    dc.SetBkMode(TRANSPARENT);

    if (!m_flat && (m_focused || m_default))
    {
        Frame(&dc, item, RGB(0, 0, 0));
        item.DeflateRect(1, 1);
    }
    if (m_transparent)
        DrawParentBackground(&dc, item);
    else
        DrawBackground(&dc, &item);

    const int l = item.left, t = item.top, r = item.right, b = item.bottom;
    if (m_pressed)
    {
        if (!m_flat)
            Frame(&dc, item, ::GetSysColor(COLOR_BTNSHADOW));
        else if (m_drawBorder)
            DrawBorder(&dc, &item);
    }
    else if (!m_flat)
    {
        const POINT hi[] = {{l, b - 1}, {l, t}, {r, t}};
        const POINT light[] = {{l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1}};
        const POINT dark[] = {{l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}};
        const POINT shadow[] = {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}};
        Line(&dc, ::GetSysColor(COLOR_BTNHIGHLIGHT), hi, 3);
        Line(&dc, ::GetSysColor(COLOR_3DLIGHT), light, 3);
        Line(&dc, ::GetSysColor(COLOR_3DDKSHADOW), dark, 3);
        Line(&dc, ::GetSysColor(COLOR_BTNSHADOW), shadow, 3);
    }
    else if (m_hovered && m_drawBorder)
    {
        DrawBorder(&dc, &item);
    }

    CString text;
    GetWindowText(text);
    CRect caption = item;
    if (m_in.handle)
        DrawIconImage(&dc, !text.IsEmpty(), &item, &caption, m_pressed, m_disabled);
    if (m_inBitmap.handle)
    {
        dc.SetBkColor(RGB(255, 255, 255));
        DrawBitmapImage(&dc, !text.IsEmpty(), &item, &caption, m_pressed, m_disabled);
    }
    if (!text.IsEmpty())
        DrawCaption(&dc, text, &item, &caption, m_pressed, m_disabled);

    if (m_focused && (!m_flat || m_flatFocus))
    {
        CRect focus = item;
        focus.DeflateRect(3, 3);
        ::DrawFocusRect(dc, focus);
    }
    dc.Detach();
}

int CSkinButton::DrawBackground(CDC* dc, CRect* rect)
{
    COLORREF colour = m_colors[BTN_COLOR_BK];
    if (m_hovered || m_pressed)
        colour = m_colors[BTN_COLOR_HOT_BK];
    else if (m_focused)
        colour = m_colors[BTN_COLOR_FOCUS_BK];
    dc->FillSolidRect(*rect, colour);
    return 0;
}

int CSkinButton::DrawBorder(CDC*, CRect*)
{
    return 0;
}

void CSkinButton::DrawIconImage(CDC* dc, bool hasCaption, const CRect* item, CRect* caption, bool pressed,
                                bool disabled)
{
    const Icon& icon = InImageChosen(m_out.handle != nullptr) ? m_in : m_out;
    const ButtonImagePlace place = PlaceImage(hasCaption, item, pressed, icon.width, icon.height);
    *caption = ToRect(place.caption);
    ::DrawStateA(*dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.handle), 0, place.x, place.y, icon.width,
                 icon.height, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
}

void CSkinButton::DrawBitmapImage(CDC* dc, bool hasCaption, const CRect* item, CRect* caption, bool pressed,
                                  bool disabled)
{
    const Bitmap& bitmap = InImageChosen(m_outBitmap.handle != nullptr) ? m_inBitmap : m_outBitmap;
    const int w = bitmap.width, h = bitmap.height;
    const ButtonImagePlace place = PlaceImage(hasCaption, item, pressed, w, h);
    *caption = ToRect(place.caption);

    HDC image = ::CreateCompatibleDC(*dc);
    HDC mask = ::CreateCompatibleDC(*dc);
    HGDIOBJ oldImage = ::SelectObject(image, bitmap.handle);
    HGDIOBJ oldMask = ::SelectObject(mask, bitmap.mask);
    const COLORREF oldText = dc->SetTextColor(RGB(0, 0, 0));
    if (disabled && m_disabledBitmapEffect)
    {
        // The masked image on white, then embossed by the system.
        HBITMAP composed = ::CreateCompatibleBitmap(*dc, w, h);
        HDC work = ::CreateCompatibleDC(*dc);
        HGDIOBJ oldWork = ::SelectObject(work, composed);
        ::PatBlt(work, 0, 0, w, h, WHITENESS);
        ::SetBkColor(work, RGB(255, 255, 255));
        ::SetTextColor(work, RGB(0, 0, 0));
        DrawMasked(work, 0, 0, w, h, image, mask);
        ::SelectObject(work, oldWork);
        ::DeleteDC(work);
        ::DrawStateA(*dc, nullptr, nullptr, reinterpret_cast<LPARAM>(composed), 0, place.x, place.y, w, h,
                     DST_BITMAP | DSS_DISABLED);
        ::DeleteObject(composed);
    }
    else
    {
        DrawMasked(*dc, place.x, place.y, w, h, image, mask);
    }
    dc->SetTextColor(oldText);
    ::SelectObject(image, oldImage);
    ::SelectObject(mask, oldMask);
    ::DeleteDC(image);
    ::DeleteDC(mask);
}

void CSkinButton::DrawCaption(CDC* dc, const CString& text, const CRect*, CRect* caption, bool pressed,
                              bool disabled)
{
    if (pressed && !m_checkBox)
        caption->OffsetRect(m_pressedX, m_pressedY);
    CRect measured = *caption;
    dc->DrawText(text, &measured, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    CRect box = ToRect(CentreRect(ToCtl(measured), ToCtl(*caption)));
    if (disabled)
    {
        box.OffsetRect(1, 1);
        dc->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc->DrawText(text, &box, DT_WORDBREAK | DT_CENTER);
        box.OffsetRect(-1, -1);
        dc->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
        dc->DrawText(text, &box, DT_WORDBREAK | DT_CENTER);
        return;
    }
    const bool hot = m_hovered || m_pressed;
    dc->SetTextColor(m_colors[hot ? BTN_COLOR_HOT_TEXT : BTN_COLOR_TEXT]);
    dc->SetBkColor(m_colors[hot ? BTN_COLOR_HOT_BK : BTN_COLOR_BK]);
    dc->DrawText(text, &box, DT_WORDBREAK | DT_CENTER);
}

void CSkinButton::OnMouseMove(UINT flags, CPoint point)
{
    CButton::OnMouseMove(flags, point);
    if (!m_flat)
        return;
    // A press that began elsewhere does not light the button.
    if ((flags & MK_LBUTTON) && !m_hovered)
        return;
    // The mouse is over the button when it lies in the window rectangle,
    // borders included, and the button is the window there: a popup lying
    // over the button keeps it dark.
    CRect window;
    GetWindowRect(&window);
    POINT screen = {point.x, point.y};
    ::ClientToScreen(m_hWnd, &screen);
    const bool over = window.PtInRect(CPoint(screen.x, screen.y)) && ::WindowFromPoint(screen) == m_hWnd;
    if (over && (m_hoverInactive || ::GetActiveWindow()))
    {
        if (m_hovered)
            return;
        m_hovered = true;
        Invalidate();
        Play(m_hoverSound, SND_NOSTOP);
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    else
    {
        CancelHover();
    }
}

void CSkinButton::CancelHover()
{
    if (m_flat && m_hovered)
    {
        m_hovered = false;
        Invalidate();
    }
}

void CSkinButton::OnKillFocus(CWnd* newWnd)
{
    CButton::OnKillFocus(newWnd);
    CancelHover();
}

void CSkinButton::OpenDropDownMenu()
{
    m_menuShown = true;
    Invalidate();
    UpdateWindow();
    HMENU submenu = ::GetSubMenu(m_menu, 0);
    if (m_notifyWnd)
        ::SendMessageA(m_notifyWnd, m_notifyMsg, reinterpret_cast<WPARAM>(submenu), m_notifyParam);
    CRect window;
    GetWindowRect(&window);
    const UINT command = static_cast<UINT>(::TrackPopupMenuEx(
        submenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, window.left, window.bottom, m_menuOwner, nullptr));
    m_menuShown = false;
    Invalidate();
    UpdateWindow();
    // A menu dismissed without a choice posts command 0.
    if (m_menuOwner)
        ::PostMessageA(m_menuOwner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CSkinButton::OnClicked()
{
    SetFocus();
    Play(m_clickSound, 0);
    if (m_checkBox)
    {
        m_checked = !m_checked;
        Invalidate();
    }
    else if (m_menu)
    {
        OpenDropDownMenu();
    }
    else if (m_url[0])
    {
        SHELLEXECUTEINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_FLAG_NO_UI;
        info.lpVerb = "open";
        info.lpFile = m_url;
        info.nShow = SW_SHOWMAXIMIZED;
        ::ShellExecuteExA(&info);
    }
}

int CSkinButton::SetPressedStyle(int style, bool repaint)
{
    switch (style)
    {
    case BTN_PRESSED_RIGHT_DOWN:
        m_pressedX = 1;
        m_pressedY = 1;
        break;
    case BTN_PRESSED_DOWN:
        m_pressedX = 0;
        m_pressedY = 2;
        break;
    default:
        return BTN_ERR_PRESSED_STYLE;
    }
    Repaint(repaint);
    return BTN_OK;
}

void CSkinButton::SetURL(const char* url)
{
    std::memset(m_url, 0, sizeof m_url);
    if (url)
        std::strncpy(m_url, url, sizeof m_url - 1);
}

bool CSkinButton::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
    if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED)
    {
        OnClicked();
        return false; // the parent still hears of the click
    }
    if (msg == WM_CTLCOLORBTN)
    {
        *result = reinterpret_cast<LRESULT>(::GetStockObject(HOLLOW_BRUSH));
        return true;
    }
    return CButton::OnChildNotify(msg, wp, lp, result);
}

LRESULT CSkinButton::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_MOUSELEAVE:
    case WM_CANCELMODE:
    {
        const LRESULT result = Default();
        CancelHover();
        return result;
    }
    case WM_ACTIVATE:
    {
        const LRESULT result = Default();
        if (LOWORD(wp) == WA_INACTIVE)
            CancelHover();
        return result;
    }
    case WM_ENABLE:
    {
        const LRESULT result = Default();
        if (!wp)
        {
            CancelHover();
            if (::GetFocus() == m_hWnd)
            {
                HWND parent = ::GetParent(m_hWnd);
                HWND next = parent ? ::GetNextDlgTabItem(parent, m_hWnd, FALSE) : nullptr;
                if (next && next != m_hWnd)
                    ::SetFocus(next);
                else if (parent)
                    ::SetFocus(parent);
            }
        }
        return result;
    }
    case WM_SYSCOLORCHANGE:
        Default();
        DropBackgroundCache();
        SetDefaultColors(true);
        return 0;
    case WM_GETDLGCODE:
        return Default() | (m_default ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE:
    {
        const UINT type = static_cast<UINT>(wp) & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON)
            m_default = true;
        else if (type == BS_PUSHBUTTON)
            m_default = false;
        return DefWindowProc(msg, (wp & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW, lp);
    }
    case BM_SETCHECK:
        SetCheck(wp == BST_CHECKED || wp == BST_INDETERMINATE, true);
        return 0;
    case BM_GETCHECK:
        return m_checked;
    default:
        return CButton::WindowProc(msg, wp, lp);
    }
}

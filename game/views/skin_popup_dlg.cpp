/*
 * Runs a modeless dialog whose size, outline and background come from one skin bitmap. SetUp
 * fetches the bitmap, its size and the window region, CentreOn gives the window that size, and
 * OnPaint builds the background and a derived class's content in a memory picture. SetUp needs an
 * existing window, so it runs after Create and again on a skin switch.
 */
#include "game/views/skin_popup_dlg.h"

#include "framework/app/transparent_blit.h"
#include "game/views/popup_drag.h"
#include "platform/mfc/dc.h"
#include "platform/skin/skin_api.h"

namespace
{
const COLORREF kKeyColour = 0xFF00FF;
}

CSkinPopupDlg::CSkinPopupDlg(UINT templateId, const char* backgroundName)
    : CDialog(templateId, nullptr), m_backgroundName(backgroundName)
{
}

CSkinPopupDlg::~CSkinPopupDlg()
{
    DestroyWindow();
}

bool CSkinPopupDlg::CreateHidden(CWnd* parent)
{
    if (IsWindow())
        return true;
    m_pParentWnd = parent;
    if (!Create(m_nIDTemplate, parent))
        return false;
    SetUp();
    return true;
}

void CSkinPopupDlg::SetUp()
{
    m_font.DeleteObject();
    m_font.CreateFont(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_STRING_PRECIS,
                      CLIP_STROKE_PRECIS, DRAFT_QUALITY, FIXED_PITCH, "宋体");
    m_background.DeleteObject();
    // Zeroed first, so that a skin without this bitmap does not keep the old size for CentreOn and
    // OnPaint.
    m_width = 0;
    m_height = 0;
    if (HBITMAP background = skinppGetBitmapRes(m_backgroundName))
    {
        m_background.Attach(background);
        skinppGetBitmapSize(background, &m_width, &m_height);
        // The window owns the region from here on.
        if (HRGN region = skinppCreateRgnFromFile(background, kKeyColour))
            ::SetWindowRgn(m_hWnd, region, TRUE);
    }
}

// A background of 300 by 200 centred on (400, 300) gets its top left corner at (250, 200).
void CSkinPopupDlg::CentreOn(int x, int y)
{
    ::MoveWindow(m_hWnd, x - m_width / 2, y - m_height / 2, m_width, m_height, FALSE);
}

bool CSkinPopupDlg::HideIfVisible()
{
    if (!IsWindow() || !IsWindowVisible())
        return false;
    ShowWindow(SW_HIDE);
    return true;
}

LRESULT CSkinPopupDlg::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCHITTEST)
        return DragByClientArea(m_hWnd, lp, CDialog::WindowProc(msg, wp, lp));
    return CDialog::WindowProc(msg, wp, lp);
}

BOOL CSkinPopupDlg::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows the background is done; OnPaint covers the whole client area, so erasing
    // would only flicker.
    return TRUE;
}

void CSkinPopupDlg::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() > 0 ? client.Width() : 1;
    const int height = client.Height() > 0 ? client.Height() : 1;
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&paint, width, height);
    HGDIOBJ oldPicture = memory.SelectObject(&picture);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(0xFFFFFF);
    if (m_background.m_hObject)
        TransparentBlitBitmap(&memory, 0, 0, m_width, m_height, &m_background, 0, 0, kKeyColour);
    PaintContent(&memory);
    paint.BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while a DC holds it, and picture is destroyed before memory.
    memory.SelectObject(oldPicture);
}

// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/inner_web_dlg.h"

#include <memory>

#include "framework/app/game_frame_wnd.h"
#include "framework/app/machine_settings.h"
#include "framework/views/html_link.h"
#include "game/views/inner_web_dlg_ids.h"

namespace
{
const int kWidth = 326;
const int kHeight = 263;
// Client coordinates as left, top, right, bottom, so the page is 320 by 230 pixels at (3, 30) and
// the close button 20 by 20 at (305, 5).
const RECT kPagePlace = {3, 30, 323, 260};
const RECT kClosePlace = {305, 5, 325, 25};

void LoadFrameImage(CBitmap* image, const CString& path)
{
    // The old bitmap goes first because Attach expects an empty object. If the file cannot be
    // loaded, the image stays empty and DrawStretched skips it.
    image->DeleteObject();
    if (HANDLE bitmap = ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))
        image->Attach(static_cast<HGDIOBJ>(bitmap));
}

void DrawStretched(HDC dc, HDC source, CBitmap& image, const RECT& place)
{
    BITMAP info = {};
    if (!image.m_hObject || !image.GetBitmap(&info))
        return;
    // The old object is selected back at the end, so that the same source context can serve the
    // next strip and the image can later be deleted.
    const HGDIOBJ old = ::SelectObject(source, image);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
                 info.bmWidth, info.bmHeight, SRCCOPY);
    ::SelectObject(source, old);
}

void Place(HWND window, const RECT& r)
{
    // OnSize also runs before the page control has been made, when its handle is still null.
    if (window)
        ::SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
}

CInnerWebDlg::CInnerWebDlg() : CDialog(IDD_INNER_WEB)
{
}

bool CInnerWebDlg::Create(CWnd* parent)
{
    return CDialog::Create(IDD_INNER_WEB, parent);
}

CString CInnerWebDlg::GetAllowedHostFile()
{
    return GetDomainListPath();
}

BOOL CInnerWebDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Bottom right of the main window (of the screen without one).
    RECT main = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (CWnd* frame = AfxGetMainWnd())
        frame->GetWindowRect(&main);
    const int width = main.right - main.left;
    const int height = main.bottom - main.top;
    // With a main window of 1024 by 768 at the screen's origin the popup goes to (674, 468), which
    // leaves 24 pixels free on its right and 37 below it.
    MoveWindow(width - 350, height - 300, kWidth, kHeight);
    LoadFrameImages();
    return TRUE;
}

void CInnerWebDlg::LoadFrameImages()
{
    CGameApp* app = GetGameApp();
    const CString folder = app ? app->GetExeFolder() + "skins\\skin1\\" : CString();
    LoadFrameImage(&m_top, folder + "InnerWeb_Top1.bmp");
    LoadFrameImage(&m_bottom, folder + "InnerWeb_Bottom1.bmp");
    LoadFrameImage(&m_left, folder + "InnerWeb_Left1.bmp");
    LoadFrameImage(&m_right, folder + "InnerWeb_Right1.bmp");
}

BOOL CInnerWebDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (LOWORD(wp) == IDC_INNER_WEB_CLOSE)
    {
        // Only the window goes here; CBuyMembershipPopup still holds the object and deletes it at
        // its next toggle.
        DestroyWindow();
        return TRUE;
    }
    return CDialog::OnCommand(wp, lp);
}

LRESULT CInnerWebDlg::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_TABLE_ENTERED:
        OnNavigateUrl(reinterpret_cast<char*>(wp));
        return 0;
    case WM_PAGE_COMMAND:
        OnPageCommand(reinterpret_cast<CHtmlLink*>(wp));
        return 0;
    case WM_NCHITTEST:
    {
        // The popup is dragged by its body.
        const LRESULT hit = CDialog::WindowProc(msg, wp, lp);
        // Windows moves a window whose hit test answers HTCAPTION, so no mouse handling of its own
        // is needed. Other hit codes pass through unchanged.
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    default:
        return CDialog::WindowProc(msg, wp, lp);
    }
}

void CInnerWebDlg::OnNavigateUrl(char* address)
{
    // Ownership is taken before the first return, so the posted copy is freed even when the web
    // control cannot be made.
    std::unique_ptr<char[]> owned(address);
    // The control is made at the first address and used again for later ones.
    if (!m_web.m_hWnd && !m_web.CreateInPlaceOf(IDC_INNER_WEB_PAGE, this))
        return;
    // The filter and the host list are set before Navigate, so that they already hold for the
    // first page.
    m_web.EnableUrlFilter(TRUE);
    m_web.SetAllowedHostFile(GetAllowedHostFile());
    m_web.SetForwardMemberClose(TRUE);
    if (address)
        m_web.Navigate(address);
    // The dialog got its size before the control existed, so OnSize could not place it then.
    Place(m_web.m_hWnd, kPagePlace);
}

void CInnerWebDlg::OnPageCommand(CHtmlLink* link)
{
    std::unique_ptr<CHtmlLink> owned(link);
    // Posted, not sent: this handler returns and frees the link before the dialog starts to close.
    if (link && link->IsMemberClose())
        PostMessage(WM_CLOSE);
}

BOOL CInnerWebDlg::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CDialog::OnSize(type, cx, cy);
    Place(m_web.m_hWnd, kPagePlace);
    Place(::GetDlgItem(m_hWnd, IDC_INNER_WEB_CLOSE), kClosePlace);
    return result;
}

void CInnerWebDlg::OnPaint()
{
    CPaintDC dc(this);
    // One memory context serves all four strips. DrawStretched leaves no image selected in it, so
    // it can be deleted at the end without holding one of the members.
    HDC source = ::CreateCompatibleDC(dc);
    DrawStretched(dc, source, m_top, RECT{0, 0, 326, 30});
    DrawStretched(dc, source, m_left, RECT{0, 0, 2, 265});
    DrawStretched(dc, source, m_right, RECT{324, 0, 326, 265});
    DrawStretched(dc, source, m_bottom, RECT{3, 263, 323, 265});
    ::DeleteDC(source);
}

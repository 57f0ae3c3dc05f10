/*
 * Shows a text and an animated bar over a skin bitmap, and passes signature replies to the hall
 * link. Create stores the skin path, and OnInitDialog sends it to the dialog itself as a listed
 * heap copy, so the first skin takes the same route as a later change: WindowProc, OnSkinSelect,
 * LoadSkin. Painting then uses the bitmap and bar colours that LoadSkin left behind. A single
 * timer id serves the automatic hiding.
 */
#include "framework/app/comm_wait_dlg.h"

#include <cstring>
#include <vector>

#include "framework/app/comm_forward.h"
#include "framework/app/comm_messages.h"
#include "framework/app/comm_wait_ids.h"
#include "framework/app/common/color_text.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/hall_link.h"

namespace
{
const UINT kBarPeriodMs = 200;
const size_t kSkinPathChars = 260;
const DWORD kIniValueChars = 259;
const uint32_t kDefaultBarFirst = 1721902;    // RGB(46, 70, 26)
const uint32_t kDefaultBarSecond = 4363379;   // RGB(115, 148, 66)

char* HeapCopy(const std::string& text)
{
    // The buffer starts zeroed and at most 259 characters are copied, so the text stays
    // terminated; a longer path is cut.
    char* copy = new char[kSkinPathChars]();
    std::strncpy(copy, text.c_str(), kSkinPathChars - 1);
    return copy;
}

std::string IniValue(const char* section, const char* key, const std::string& path)
{
    // A missing file, section or key leaves this empty, which LoadSkin treats as no bitmap or the
    // default colour.
    char value[kIniValueChars] = {};
    ::GetPrivateProfileStringA(section, key, "", value, kIniValueChars, path.c_str());
    return value;
}
}  // namespace

CCommWaitDlg::CCommWaitDlg() : CDialog(IDD_COMM_WAIT)
{
}

bool CCommWaitDlg::Create(CWnd* parent, const char* skinIniPath)
{
    // Stored before the window is created, because OnInitDialog reads it during CDialog::Create.
    m_initialSkin = skinIniPath ? skinIniPath : "";
    return CDialog::Create(IDD_COMM_WAIT, parent);
}

BOOL CCommWaitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_waitBar.SubclassDlgItem(IDC_WAIT_BAR, this);
    m_waitBar.StartAnimation(kBarPeriodMs);
    const WPARAM copy = reinterpret_cast<WPARAM>(HeapCopy(m_initialSkin));
    // Listed before sending, or TakePostedRecord would refuse the path and it would be neither
    // loaded nor freed. SendMessage returns after the handler has run, so the copy must not be
    // used afterwards.
    IssuePostedRecord(WM_SKIN_SELECT, copy, 0);
    SendMessage(WM_SKIN_SELECT, copy);
    return TRUE;
}

LRESULT CCommWaitDlg::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SKIN_SELECT)
    {
        // Only a path this process sent is taken (and freed).
        if (TakePostedRecord(msg, wp, lp))
            OnSkinSelect(reinterpret_cast<char*>(wp));
        return 0;
    }
    return CDialog::WindowProc(msg, wp, lp);
}

void CCommWaitDlg::OnSkinSelect(char* path)
{
    m_skinIniPath = path ? path : "";
    delete[] path;
    LoadSkin();
    Invalidate();
}

void CCommWaitDlg::LoadSkin()
{
    // The old bitmap goes first, so a skin without a background falls back to the plain button
    // colour instead of keeping the previous picture.
    m_background.DeleteObject();
    const std::string name = m_skinIniPath.empty() ? "" : IniValue("BitmapResource", "CommDlgBK", m_skinIniPath);
    if (!name.empty())
    {
        // The bitmap name is relative to the folder of skin.ini: "C:\Skins\Blue\skin.ini" with
        // "bk.bmp" loads "C:\Skins\Blue\bk.bmp".
        const size_t slash = m_skinIniPath.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "" : m_skinIniPath.substr(0, slash + 1);
        m_background.Attach(::LoadImageA(nullptr, (folder + name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    }
    std::string first;
    std::string second;
    if (!m_skinIniPath.empty())
    {
        first = IniValue("CommColors", "WaitBarfg", m_skinIniPath);
        second = IniValue("CommColors", "WaitBarbg", m_skinIniPath);
    }
    m_waitBar.SetColors(ParseColor(first.c_str(), kDefaultBarFirst), ParseColor(second.c_str(), kDefaultBarSecond));
}

void CCommWaitDlg::ShowText(const char* text, int seconds)
{
    // The text control paints no background of its own (see OnCtlColor), so the dialog must
    // repaint to erase the old text.
    Invalidate();
    ::SetDlgItemTextA(m_hWnd, IDC_WAIT_TEXT, text ? text : "");
    SetForegroundWindow();
    ShowWindow(SW_SHOW);
    // Setting the timer again under the same id restarts the count; 3 seconds give 3000 ms. Zero
    // or less sets no timer.
    if (seconds > 0)
        m_hideTimer = SetTimer(IDT_WAIT_HIDE, static_cast<UINT>(seconds) * 1000);
}

void CCommWaitDlg::Hide()
{
    ShowWindow(SW_HIDE);
}

void CCommWaitDlg::OnTimer(UINT_PTR id)
{
    // The timer is periodic by nature, so it is killed on its first tick. Clearing m_hideTimer
    // makes a tick that was already queued harmless.
    if (id == IDT_WAIT_HIDE && m_hideTimer)
    {
        ShowWindow(SW_HIDE);
        KillTimer(IDT_WAIT_HIDE);
        m_hideTimer = 0;
    }
    Default();
}

void CCommWaitDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The bar is animated only while the dialog is visible.
    if (show)
        m_waitBar.StartAnimation(kBarPeriodMs);
    else
        m_waitBar.StopAnimation();
}

void CCommWaitDlg::DrawBackground(CDC* dc, const RECT& rect)
{
    BITMAP info = {};
    if (m_background.GetSafeHandle() && m_background.GetBitmap(&info))
    {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        HGDIOBJ old = memory.SelectObject(&m_background);
        dc->StretchBlt(0, 0, rect.right - rect.left, rect.bottom - rect.top, &memory, 0, 0, info.bmWidth,
                       info.bmHeight, SRCCOPY);
        // The bitmap must be out of the memory DC before that DC goes, since GDI does not delete a
        // bitmap that is still selected.
        memory.SelectObject(old);
        return;
    }
    dc->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
}

BOOL CCommWaitDlg::OnEraseBkgnd(CDC* dc)
{
    if (!m_background.GetSafeHandle())
        return CDialog::OnEraseBkgnd(dc);
    CRect client;
    GetClientRect(&client);
    DrawBackground(dc, client);
    return TRUE;
}

void CCommWaitDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBackground(&dc, client);
    // Drawn after the background, which would otherwise cover the bar.
    m_waitBar.Draw();
}

HBRUSH CCommWaitDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    if (ctlColor == CTLCOLOR_STATIC)
    {
        // Transparent text and a hollow brush let the skin bitmap show through behind static
        // controls.
        dc->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return CDialog::OnCtlColor(dc, control, ctlColor);
}

void CCommWaitDlg::OnDestroy()
{
    m_background.DeleteObject();
    if (m_hideTimer)
    {
        KillTimer(IDT_WAIT_HIDE);
        m_hideTimer = 0;
    }
    CDialog::OnDestroy();
}

BOOL CCommWaitDlg::OnCopyData(CWnd* sender, COPYDATASTRUCT* data)
{
    if (data && data->dwData == static_cast<ULONG_PTR>(COPYDATA_SIGN_REPLY))
    {
        std::vector<unsigned char> plain;
        const WPARAM from = reinterpret_cast<WPARAM>(sender ? sender->GetSafeHwnd() : nullptr);
        // The reply is passed on only when TakeBlock accepts the block and fills plain. Default
        // processing follows in either case.
        if (CHallLink::Instance().TakeBlock(from, data, &plain))
            CHallLink::Instance().OnSignReply(plain);
    }
    return static_cast<BOOL>(Default());
}

// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/chat_view.h"

#include "framework/app/app_messages.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/app/machine_settings.h"
#include "framework/views/common/chat_input.h"
#include "framework/views/common/chat_notice_texts.h"
#include "support/log.h"

// Runs the chat form: a rich text display above an input box and a face button, with a pop-up face
// picker. OnInitialUpdate creates the controls and LayOut places them once they exist. A typed
// line passes the send guard and goes to the connection, and joins the box's drop-down list only
// after it went out. Window messages handled in WindowProc clear the display, add to it or fill
// the input box. A click on a link arrives as a notification and ends in the browser.
IMPLEMENT_DYNAMIC(CGameChatView, CGameFormView)

namespace
{
const int INPUT_DROP_HEIGHT = 200;
const int DEFAULT_INPUT_HEIGHT = 20;
const int CHAT_HEIGHT_NORMAL = 300;
const int CHAT_HEIGHT_SYSTEM = 3000;
}

CGameChatView::CGameChatView(UINT templateId) : CGameFormView(templateId)
{
}

// The members go in reverse order: font, picker, button, input box, display.
CGameChatView::~CGameChatView() = default;

void CGameChatView::DoDataExchange(CDataExchange* dx)
{
    CGameFormView::DoDataExchange(dx);
    DDX_Control(dx, m_chatId, m_chat);
}

void CGameChatView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    // A zero size leaves the form nothing to scroll; LayOut fits the controls to the client area
    // instead.
    SetScrollSizes(MM_TEXT, SIZE{0, 0});
    // The font must exist before the controls are given it, and the controls before they are set
    // up and laid out below.
    CreateChatFont();
    CreateFaceButton();
    CreateInputBox();
    m_facePicker.SetOwnerView(this);
    m_chat.SetReadOnly(true);
    SetMaxCharHeight(CHAT_HEIGHT_NORMAL);
    m_chat.SetDefaultFont();
    EnableLinks(false);
    m_input.SetFont(&m_chatFont);
    m_input.SetFocus();
    m_faceButton.SetFont(&m_chatFont);
    SetFaceFolder(FaceFolderIn(GetHallFolder().str()).c_str());
    // A size message that came before the controls existed was skipped by LayOut, so the first
    // layout is done by hand here.
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
}

void CGameChatView::CreateChatFont()
{
    LOGFONTA description = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    // Frees the font of an earlier call, so that the new one is not attached over a live handle.
    m_chatFont.DeleteObject();
    m_chatFont.CreateFontIndirect(&description);
}

void CGameChatView::CreateInputBox()
{
    // A drop-down box's height at creation is that of its open list.
    m_input.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, CRect(0, 0, 100, INPUT_DROP_HEIGHT),
                   this, IDC_CHAT_INPUT);
}

void CGameChatView::CreateFaceButton()
{
    // Owner-drawn from the start: the skin library paints every push button
    // it sees created, over the icon.
    m_faceButton.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 0, 0), this, IDC_CHAT_FACE);
}

void CGameChatView::SetMaxCharHeight(int twips)
{
    m_chat.SetMaxCharHeight(twips);
}

void CGameChatView::SetFaceButtonIcon(int iconId)
{
    m_faceButton.LoadIcons(iconId, 0);
}

void CGameChatView::SetFaceFolder(const char* path)
{
    m_facePicker.SetFaceFolder(path);
    m_chat.SetFaceDir(path);
}

void CGameChatView::LoadPhrases(const char* path)
{
    if (!path || !m_input.IsWindow())
        return;
    for (const std::string& phrase : ReadPhraseFile(path))
        m_input.AddString(phrase.c_str());
}

void CGameChatView::EnableLinks(bool enable)
{
    m_chat.EnableLinks(enable);
    if (!m_chat.IsWindow())
        return;
    // The link flag is added to the current mask, since setting it alone would switch off the
    // control's other notifications. It is set whatever enable says, so links already in the
    // display still report clicks after links are turned off for new text.
    const DWORD mask = static_cast<DWORD>(m_chat.SendMessage(EM_GETEVENTMASK));
    m_chat.SetEventMask(mask | ENM_LINK);
    // Automatic URL detection stays off: while on, the control strips the
    // link effect from every marked-up link that is not a URL itself, and it
    // would make addresses in other players' lines live.
    m_chat.EnableAutoUrlDetect(false);
}

void CGameChatView::ShowFaceButton(bool show)
{
    // LayOut reads this flag, so it must be set first.
    m_faceButtonShown = show;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
}

BOOL CGameChatView::OnSize(UINT type, int cx, int cy)
{
    const BOOL changed = CGameFormView::OnSize(type, cx, cy);
    LayOut(cx, cy);
    return changed;
}

void CGameChatView::LayOut(int width, int height)
{
    // A minimized window reports a zero size, and the first size messages can come before the
    // controls are created; in both cases nothing is moved.
    if (width == 0 || height == 0 || !m_input.IsWindow() || !m_chat.IsWindow() || !m_faceButton.IsWindow())
        return;
    CRect box;
    m_input.GetWindowRect(&box);
    // The row is as high as the closed input box, or 20 if that has no height. In a client area of
    // 400 by 300 with a box 22 high, the display gets 400 by 278, the input box is 378 wide at y
    // 278, and the button is a square of 22 at x 378.
    const int row = box.Height() ? box.Height() : DEFAULT_INPUT_HEIGHT;
    m_chat.MoveWindow(0, 0, width, height - row);
    // The height given to a drop-down box also sizes its list.
    if (m_faceButtonShown)
    {
        m_input.MoveWindow(0, height - row, width - row, row + INPUT_DROP_HEIGHT);
        m_faceButton.MoveWindow(width - row, height - row, row, row);
    }
    else
    {
        m_input.MoveWindow(0, height - row, width, row + INPUT_DROP_HEIGHT);
        // The button is hidden by a zero size rather than by ShowWindow, so the other branch alone
        // brings it back.
        m_faceButton.MoveWindow(width, height, 0, 0);
    }
}

BOOL CGameChatView::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CBrush brush;
    // A COLORREF holds blue, green and red from high to low byte, so this is red 240, green 255,
    // blue 255, a very pale cyan.
    brush.CreateSolidBrush(0xFFFFF0);
    ::FillRect(dc->m_hDC, &client, static_cast<HBRUSH>(brush.m_hObject));
    return TRUE;
}

LRESULT CGameChatView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_TABLE_ENTERED:
        OnTableEntered();
        return 0;
    case WM_CHAT_CLEAR:
        // Read-only is lifted just for the replacement and put back at once. The range 0 to -1
        // selects the whole text.
        m_chat.SetReadOnly(false);
        m_chat.SetSel(0, -1);
        m_chat.ReplaceSel("");
        m_chat.SetReadOnly(true);
        return 0;
    case WM_CHAT_APPEND:
        // wp carries a pointer to text, so the sender must keep that text alive until the message
        // is handled. A null pointer adds nothing here, while for the input box below it means an
        // empty text.
        if (wp && m_chat.IsWindow())
            m_chat.AppendMarkup(reinterpret_cast<const char*>(wp));
        return 0;
    case WM_CHAT_SET_INPUT:
        if (m_input.IsWindow())
            m_input.SetWindowText(wp ? reinterpret_cast<const char*>(wp) : "");
        return 0;
    case WM_FACE_PICKED:
        SendFace(static_cast<int>(wp));
        return 0;
    case WM_CHAT_LINK_CLICKED:
        return OnChatLinkClicked(wp, lp);
    default:
        return CGameFormView::WindowProc(msg, wp, lp);
    }
}

void CGameChatView::OnTableEntered()
{
    // The input box is created without WS_VISIBLE and stays hidden until this point.
    if (m_input.IsWindow())
        m_input.ShowWindow(SW_SHOW);
    AppendWelcome();
    CWnd* main = AfxGetMainWnd();
    // The class check guards the static_cast, since the main window need not be the framework's
    // frame.
    if (main && main->IsKindOf(RUNTIME_CLASS(CGameFrameWnd)))
        static_cast<CGameFrameWnd*>(main)->StartNotifyDownload();
}

BOOL CGameChatView::OnCommand(WPARAM wp, LPARAM lp)
{
    // Enter in the input box reaches the form as its OK command (id 1).
    if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == IDC_CHAT_INPUT)
    {
        // The input box's own notifications carry the same id, but with codes other than 0, which
        // is the value of BN_CLICKED, so they pass on to the base class.
        SendChatTextNoEcho();
        return TRUE;
    }
    if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == IDC_CHAT_FACE)
    {
        ShowFacePicker();
        return TRUE;
    }
    return CGameFormView::OnCommand(wp, lp);
}

std::string CGameChatView::TakeInputText()
{
    if (!m_input.IsWindow())
        return std::string();
    CString raw;
    m_input.GetWindowText(raw);
    return CutChatInput(raw.str());
}

void CGameChatView::KeepSentText(const std::string& text)
{
    // Runs only after a line went out. The line moves from the box into its list, where it can be
    // picked again, and the guard notes the time by which it judges the next one.
    m_input.SetWindowText("");
    m_input.AddString(text.c_str());
    m_guard.Sent(::GetTickCount());
}

bool CGameChatView::SendInputLine(bool echo, std::string* sent)
{
    const std::string text = TakeInputText();
    // A line refused by the guard stays in the box, so the player can press Enter again a little
    // later without retyping it.
    if (text.empty() || !m_guard.CanSend(::GetTickCount()))
        return false;
    CGameApp* app = GetApp();
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    // A line that did not go out stays in the box and is not shown as said.
    const bool ok = connection && (echo ? connection->SendChat(text.c_str()) : connection->SendChatNoEcho(text.c_str()));
    if (!ok)
    {
        LogWrite("chat line not sent");
        return false;
    }
    KeepSentText(text);
    *sent = text;
    return true;
}

void CGameChatView::SendChatText()
{
    std::string text;
    // The view writes the player's own line into the display itself, and only once sending has
    // succeeded.
    if (SendInputLine(true, &text))
        AppendLine(ChatOwnEchoText(text));
}

void CGameChatView::SendChatTextNoEcho()
{
    // SendInputLine writes through its pointer on success, so it needs a real string even though
    // the text is not used here.
    std::string text;
    SendInputLine(false, &text);
}

void CGameChatView::SendFace(int face)
{
    // Faces and typed lines share one guard, so sending either can hold back the other.
    if (!m_guard.CanSend(::GetTickCount()))
        return;
    CGameApp* app = GetApp();
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    const std::string line = ChatFaceLine(face);
    if (!connection || !connection->SendChat(line.c_str()))
    {
        LogWrite("chat face not sent");
        return;
    }
    AppendLine(ChatFaceEchoText(line));
    // Noted only after a successful send, so a failed face does not delay the next try.
    m_guard.Sent(::GetTickCount());
}

void CGameChatView::AppendSystemText(const char* text)
{
    // The larger height limit and the links hold for this one text and are set back right after
    // it, so lines added later get neither. With 20 twips to a point, the limit goes from 300, or
    // 15 points, to 3000, or 150 points, and back.
    SetMaxCharHeight(CHAT_HEIGHT_SYSTEM);
    EnableLinks(true);
    AppendLine(text ? text : "");
    EnableLinks(false);
    SetMaxCharHeight(CHAT_HEIGHT_NORMAL);
}

void CGameChatView::ShowFacePicker()
{
    // The picker window is created on first use and then kept. If creation fails, the next click
    // tries again.
    if (!m_facePicker.IsWindow())
    {
        CWaitCursor wait;
        const char* wndClass = AfxRegisterWndClass(0);
        if (!m_facePicker.CreateEx(0, wndClass, "", WS_POPUP | WS_CHILD | WS_BORDER | WS_SYSMENU, CRect(0, 0, 0, 0), this, 0))
        {
            LogWrite("face picker not created");
            return;
        }
    }
    int width = 0;
    int height = 0;
    m_facePicker.GetWindowSize(&width, &height);
    CRect button;
    m_faceButton.GetWindowRect(&button);
    // The picker sits above the button with their right edges in line: for a button with right 800
    // and top 600 and a picker of 300 by 200, its corner is at 500, 400.
    m_facePicker.MoveWindow(button.right - width, button.top - height, width, height);
    m_facePicker.Invalidate();
    m_facePicker.ShowWindow(SW_SHOW);
}

BOOL CGameChatView::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lp);
    if (header && header->code == EN_LINK && static_cast<int>(header->idFrom) == m_chatId)
    {
        const ENLINK* link = reinterpret_cast<const ENLINK*>(lp);
        if (link->msg == WM_LBUTTONDOWN)
        {
            CHARRANGE kept;
            // The user's selection is remembered and put back after the link's text is read, so
            // clicking a link does not lose it.
            m_chat.GetSel(kept);
            m_chat.SetSel(link->chrg.cpMin, link->chrg.cpMax);
            const CString text = m_chat.GetTextRange(link->chrg.cpMin, link->chrg.cpMax);
            m_chat.SetSel(kept.cpMin, kept.cpMax);
            // This must be sent and not posted: text is a local, and the pointer to it is good
            // only until this block ends.
            SendMessage(WM_CHAT_LINK_CLICKED, reinterpret_cast<WPARAM>(text.GetString()), link->chrg.cpMin);
            *result = 1;
            // The result of 1 tells the control that the mouse message was dealt with, so it does
            // not act on the click itself.
            return TRUE;
        }
        if (link->msg == WM_LBUTTONUP)
        {
            CGameFormView::OnNotify(wp, lp, result);
            *result = 1;
            return TRUE;
        }
    }
    return CGameFormView::OnNotify(wp, lp, result);
}

LRESULT CGameChatView::OnChatLinkClicked(WPARAM wp, LPARAM)
{
    ::ReleaseCapture();
    const char* text = reinterpret_cast<const char*>(wp);
    if (!text)
        return 0;
    int sign = 0;
    CString target = m_chat.GetLinkTarget(text, sign);
    // A link with no separate target is opened by its visible text. sign starts at 0 and goes on
    // to the browser call with whatever the lookup put into it.
    if (target.IsEmpty())
        target = text;
    target.Trim();
    if (CGameApp* app = GetApp())
    {
        CWaitCursor wait;
        app->OpenUrlInBrowser(target, sign);
    }
    return 0;
}

// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/roll_bar_dlg.h"

#include "framework/app/game_frame_wnd.h"
#include "framework/views/chat_view.h"
#include "game/views/roll_bar_dlg_ids.h"
#include "support/log.h"

CRollBarDlg::CRollBarDlg() : CDialog(IDD_ROLL_BAR)
{
}

CWnd* CRollBarDlg::Create(CWnd* parent)
{
    // The background is loaded only along with a new window; a repeated call skips both.
    if (!m_hWnd)
    {
        if (!CDialog::Create(IDD_ROLL_BAR, parent))
        {
            LogWriteLine("the roll bar could not be created");
            return nullptr;
        }
        if (CGameApp* app = GetGameApp())
            m_background.Load(app->GetExeFolder() + "skins\\skin1\\rollbar.png", CXIMAGE_FORMAT_PNG);
    }
    // Checked apart from the window, so if setting the timer failed, a later call tries again.
    if (!m_startTimer)
        m_startTimer = SetTimer(IDT_ROLL_BAR_START, ROLL_BAR_START_MS);
    return this;
}

void CRollBarDlg::AddText(const char* text)
{
    // The text is only queued; the start timer brings it up. A null text is queued as an empty
    // one.
    if (!m_queue.AddText(text ? text : ""))
        LogWriteLine("roll bar full: announcement dropped");
}

void CRollBarDlg::OnTimer(UINT_PTR id)
{
    if (id == IDT_ROLL_BAR_START)
        StartNext();
    else if (id == IDT_ROLL_BAR_STEP)
        Step();
    CDialog::OnTimer(id);
}

void CRollBarDlg::StartNext()
{
    CRect client;
    GetClientRect(&client);
    // The queue decides from the time and the bar's width whether a text starts, and whether it
    // runs shown or hidden.
    const RollBarStart start = m_queue.OnSecondTick(::GetTickCount(), client.Width());
    if (start == ROLL_NOT_STARTED)
        return;
    // Set for a hidden run too, so its steps still advance the queue to the end. Only a shown run
    // goes on to the window, the buttons and the chat line.
    m_stepTimer = SetTimer(IDT_ROLL_BAR_STEP, ROLL_BAR_STEP_MS);
    if (start == ROLL_STARTED_HIDDEN)
        return;
    ShowWindow(SW_SHOW);
    ShowMemberButtons(true);
    AddChatLine(m_queue.GetFirstText());
}

void CRollBarDlg::Step()
{
    // At 40 ms a step this comes about 25 times a second, and a moved text is redrawn at once
    // instead of waiting for a paint message.
    const RollBarStep step = m_queue.OnStepTick();
    if (step == ROLL_STEP_MOVED)
    {
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return;
    }
    // Any outcome other than a move stops the timer. Only ROLL_STEP_DONE also hides the bar and
    // the buttons; the other leaves the window as it is.
    KillTimer(IDT_ROLL_BAR_STEP);
    m_stepTimer = 0;
    if (step != ROLL_STEP_DONE)
        return;
    ShowWindow(SW_HIDE);
    ShowMemberButtons(false);
}

void CRollBarDlg::ShowMemberButtons(bool show)
{
    CWnd* view = GetParent();
    if (!view)
        return;
    CGameApp* app = GetGameApp();
    // Without an application the player counts as no member and is offered the button for becoming
    // one. With show false both flags below are false, so both buttons go.
    const bool member = app && app->IsMemberUser(app->GetUserId());
    const bool showBecome = show && !member;
    const bool showRenew = show && member;
    HWND become = ::GetDlgItem(view->m_hWnd, IDC_BECOME_MEMBER);
    HWND renew = ::GetDlgItem(view->m_hWnd, IDC_RENEW_MEMBER);
    for (const auto& button : {std::make_pair(become, showBecome), std::make_pair(renew, showRenew)})
    {
        if (!button.first)
            continue;
        ::ShowWindow(button.first, button.second ? SW_SHOW : SW_HIDE);
        ::EnableWindow(button.first, button.second);
    }
    // The play area under the hidden button is drawn again.
    if (!show && become)
    {
        // The window's rectangle is in screen coordinates; mapping it as two points turns both
        // corners into the view's own.
        RECT place;
        ::GetWindowRect(become, &place);
        ::MapWindowPoints(nullptr, view->m_hWnd, reinterpret_cast<POINT*>(&place), 2);
        view->InvalidateRect(&place, false);
    }
}

void CRollBarDlg::AddChatLine(const std::string& text)
{
    // If the main window is of another type the cast gives null, and the line is left out.
    auto* frame = dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd());
    CGameChatView* chat = frame ? frame->GetChatView() : nullptr;
    if (!chat || !chat->GetSafeHwnd())
        return;
    // The appends form one chat line, so their order counts: text, space, link, line break.
    AppendChatText(text.c_str());
    AppendChatText(" ");
    chat->AppendSystemText("<e=l>成为会员");
    AppendChatText("\r\n");
}

void CRollBarDlg::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // CPaintDC has already validated the area, so returning here does not bring the same paint
    // message back.
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    HGDIOBJ oldBitmap = memory.SelectObject(&bitmap);
    ::FillRect(memory, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SetStretchBltMode(memory, COLORONCOLOR);
    // Drawn over the black fill, which stays visible wherever the picture paints nothing.
    m_background.Draw(memory, client);
    // An empty queue has no first text to ask for; the bar is then drawn without one.
    if (m_queue.GetCount() > 0)
    {
        const std::string text = m_queue.GetFirstText();
        ::SetBkMode(memory, TRANSPARENT);
        ::SetTextColor(memory, RGB(255, 255, 255));
        ::TextOutA(memory, m_queue.GetX(), m_queue.GetY(), text.c_str(), static_cast<int>(text.size()));
    }
    ::BitBlt(paint, 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

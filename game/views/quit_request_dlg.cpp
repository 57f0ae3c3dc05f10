#include "game/views/quit_request_dlg.h"

#include <algorithm>

#include "framework/app/screen_scale.h"
#include "game/app/card_game_app.h"
#include "game/common/quit_request.h"
#include "game/views/quit_request_dlg_ids.h"

namespace
{
void Place(CWnd* dialog, int id, const QuitButtonRect& r)
{
    if (CWnd* button = dialog->GetDlgItem(id))
        MoveWindowScaled(button, r.x, r.y, r.width, r.height, FALSE);
}

// The buttons are placed in pixels, the reason box in dialog units: with a
// large dialog font the box reached under the buttons. It moves up to end
// above them, keeping its height (it holds two lines and does not scroll).
void FitAbove(CWnd* dialog, int boxId, int buttonId)
{
    CWnd* box = dialog->GetDlgItem(boxId);
    CWnd* button = dialog->GetDlgItem(buttonId);
    if (!box || !button)
        return;
    CRect boxRect;
    CRect buttonRect;
    box->GetWindowRect(&boxRect);
    button->GetWindowRect(&buttonRect);
    dialog->ScreenToClient(&boxRect);
    dialog->ScreenToClient(&buttonRect);
    const int bottom = buttonRect.top - ScaleY(4);
    if (boxRect.bottom > bottom)
        box->MoveWindow(boxRect.left, std::max(0, bottom - boxRect.Height()), boxRect.Width(), boxRect.Height(), FALSE);
}

int OwnRequests(CCardGameApp* app)
{
    return app ? GetQuitRequestsMade(app->GetGameState(), app->GetChairNo()) : 0;
}

bool ForcingRefused(CCardGameApp* app)
{
    return app && IsForceQuitRefused(app->GetGameState());
}
}

CQuitRequestDlg::CQuitRequestDlg() : CDialog(IDD_QUIT_REQUEST, nullptr) {}

BOOL CQuitRequestDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CCardGameApp* app = GetCardGameApp();
    const int made = OwnRequests(app);
    if (CWnd* ask = GetDlgItem(IDC_QUIT_ASK))
    {
        ask->SetWindowText(QuitRequestButtonText(made).c_str());
        ask->EnableWindow(CanRequestQuit(made));
    }
    const QuitButtonPlaces places = PlaceQuitButtons(ForcingRefused(app));
    if (!places.showForce)
    {
        if (CWnd* force = GetDlgItem(IDOK))
            force->ShowWindow(SW_HIDE);
    }
    Place(this, IDC_QUIT_ASK, places.request);
    if (places.showForce)
        Place(this, IDOK, places.force);
    Place(this, IDCANCEL, places.cancel);
    FitAbove(this, IDC_QUIT_REASON, IDCANCEL);
    ::SendDlgItemMessageA(m_hWnd, IDC_QUIT_REASON, EM_LIMITTEXT, QUIT_REASON_MAX_BYTES, 0);
    return TRUE;
}

BOOL CQuitRequestDlg::PreTranslateMessage(MSG* msg)
{
    // Enter belongs to the reason's edit: it starts a new line, never a button.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        return FALSE;
    return CDialog::PreTranslateMessage(msg);
}

void CQuitRequestDlg::OnOK()
{
    if (!ForcingRefused(GetCardGameApp()))
        EndDialog(IDOK);
}

BOOL CQuitRequestDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    if (LOWORD(wp) == IDC_QUIT_ASK && HIWORD(wp) == BN_CLICKED)
    {
        OnClickRequest();
        return TRUE;
    }
    return CDialog::OnCommand(wp, lp);
}

void CQuitRequestDlg::OnClickRequest()
{
    CCardGameApp* app = GetCardGameApp();
    if (!app)
        return;
    char reason[QUIT_REASON_MAX_BYTES + 1] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_QUIT_REASON, reason, sizeof reason);
    // Counted whether or not it could be sent.
    app->GetCardConnection().SendQuitRequest(reason);
    CountQuitRequest(&app->GetGameState(), app->GetChairNo());
    AppendChatText(QuitRequestChatLine(app->GetUserName(app->GetUserId()).GetString()).c_str());
    SendMessage(WM_CLOSE);
}

// The play area's daily check-in: the worker started with the view, the
// button at the top right, the dialog with the days, the failure notice and
// the granted silver reported to the server.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include <ctime>
#include <memory>

#include "framework/app/common/format_text.h"
#include "framework/app/local_address.h"
#include "framework/app/machine_settings.h"
#include "game/app/card_game_app.h"
#include "game/checkin/checkin_settings.h"
#include "game/net/card_game_checkin_offer.h"
#include "game/net/card_game_connection.h"
#include "game/views/table_view_ids.h"
#include "records/game_table_info.h"
#include "platform/skin/skin_api.h"
#include "support/log.h"

namespace
{
// Who asks, gathered on the user-interface thread before the worker starts.
CheckInIdentity OwnIdentity(CGameApp* app)
{
    // Runs on the user-interface thread, so the worker gets finished copies and never has to ask
    // the application itself.
    CheckInIdentity identity;
    identity.userId = app->GetUserId();
    identity.userName = app->GetChairDisplayName(app->GetChairNo()).GetString();
    // Zeroed first, so the buffer reads as an empty string if GetMachineId writes nothing into it.
    char machine[32] = {};
    GetMachineId(machine);
    identity.machineId = machine;
    identity.ip = FormatIpAddress(GetLocalIpAddress());
    return identity;
}

// The table view's client centre on the screen, where the pop-ups centre.
CPoint ClientCentre(CWnd* view)
{
    CRect client;
    view->GetClientRect(&client);
    CPoint centre = client.CenterPoint();
    view->ClientToScreen(&centre);
    return centre;
}
} // namespace

// Needs the view's window, since the worker is given its handle for the replies and the pop-ups
// are created as its children. The query goes into the queue at once, and its answer comes back
// later through OnCheckInResult. Until QueryCheckIn has judged that answer the button stays
// hidden.
void CTableView::StartCheckIn()
{
    CGameApp* app = GetApp();
    if (app)
    {
        const std::string base = ReadCheckInBaseUrl(app->GetSettingsIniPath());
        m_checkInWorker.CreateSoapThread(m_hWnd, base, OwnIdentity(app));
    }
    m_checkInWorker.Queue(CHECKIN_REQ_QUERY);
    ShowCheckInButton(false);
    m_checkInDlg.CreateHidden(this);
    m_checkInFailDlg.CreateHidden(this);
}

void CTableView::ReloadPopupSkins()
{
    m_checkInDlg.ReloadSkin();
    m_checkInFailDlg.ReloadSkin();
}

void CTableView::QueueCheckIn()
{
    m_checkInWorker.Queue(CHECKIN_REQ_CLAIM);
}

// The centre is worked out at each click, so the dialog follows a frame that was moved or resized.
void CTableView::OnClickCheckIn()
{
    const CPoint centre = ClientCentre(this);
    m_checkInDlg.ShowAt(centre.x, centre.y);
}

void CTableView::OnCheckInResult(int kind, CheckInResult* result)
{
    // Ownership is taken before anything else, so each way out frees the reply, also for a kind
    // handled by neither branch.
    std::unique_ptr<CheckInResult> owned(result);
    if (!result)
        return;
    if (kind == CHECKIN_REQ_QUERY)
        QueryCheckIn(*result);
    else if (kind == CHECKIN_REQ_CLAIM)
        DoCheckIn(*result);
}

void CTableView::QueryCheckIn(const CheckInResult& result)
{
    // Once offered the button stays decided by the member-switch notice.
    if (!m_checkIn.offered)
        ApplyCheckInQuery(&m_checkIn, result);
    CCardGameApp* app = GetCardGameApp();
    const GameTableInfo* table = GetTableInfo();
    // Without an application the player counts as no member, and without table information the
    // table's check-in switch counts as 0.
    OfferCheckIn(this, IsWatching(), app && app->IsChairMember(GetOwnChair()), table ? table->checkInOn : 0);
}

void CTableView::DoCheckIn(const CheckInResult& result)
{
    // A refused claim shows the notice, refreshes the dialog's buttons and reports nothing to the
    // server. Only an accepted claim goes on to send the silver, which is read back from
    // m_checkIn.
    if (!ApplyCheckInClaim(&m_checkIn, result))
    {
        const CPoint centre = ClientCentre(this);
        m_checkInFailDlg.ShowCentered(centre.x, centre.y);
        UpdateCheckInDialog();
        return;
    }
    UpdateCheckInDialog();
    if (m_connection)
        m_connection->SendCheckInSilver(m_checkIn.grantedSilver);
    else
        LogWrite("check-in silver %d not reported: no connection", m_checkIn.grantedSilver);
}

void CTableView::UpdateCheckInDialog()
{
    m_checkInDlg.UpdateButtons();
}

void CTableView::ShowCheckInButton(bool show)
{
    ShowControl(IDC_TV_CHECKIN, show);
}

void CTableView::RepaintCheckInButton()
{
    if (!m_hWnd)
        return;
    const CRect button = GetCheckInButtonRect();
    InvalidateRect(&button, true);
    // Paints now instead of waiting for the next paint message.
    UpdateWindow();
}

CRect CTableView::GetCheckInButtonRect() const
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    // A box 70 wide and 75 high against the right edge. In a client area 1000 wide it spans 930 to
    // 1000 across and 30 to 105 down.
    return CRect(client.right - 70, client.top + 30, client.right, client.top + 105);
}

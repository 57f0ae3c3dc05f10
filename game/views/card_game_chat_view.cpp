// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "game/views/card_game_chat_view.h"

#include <shellapi.h>

#include "game/common/chat_lines.h"
#include "game/views/card_game_chat_view_ids.h"
#include "support/le_int32.h"
#include "support/log.h"

// Lets the framework create both panes from their runtime class, which is why each needs a
// constructor without arguments.
IMPLEMENT_DYNCREATE(CChatView, CGameChatView)
IMPLEMENT_DYNCREATE(CChatView2, CGameFormView)

namespace
{
const int FACE_BUTTON_ICON = 152;
const int WATCH_PERMISSION_SIZE = 40;
}

CChatView::CChatView() : CGameChatView(IDD_CHAT_VIEW)
{
}

void CChatView::OnInitialUpdate()
{
    CGameChatView::OnInitialUpdate();
    SetFaceButtonIcon(FACE_BUTTON_ICON);
}

// The echo is added only when SendInputLine reports success, and it uses the text that call handed
// back.
void CChatView::SendChatText()
{
    std::string text;
    if (!SendInputLine(true, &text))
        return;
    CGameApp* app = GetApp();
    AppendLine(ChatGameEchoText(app->IsHighlightUser(app->GetUserId()) != 0, text));
}

// Takes the application's table record and adds nothing when there is none. The overload with a
// record does the formatting.
void CChatView::AddRoundStartLine()
{
    CGameApp* app = GetApp();
    if (const GameTableInfo* info = app ? app->GetGameTableInfo() : nullptr)
        AddRoundStartLine(*info);
}

void CChatView::AddRoundStartLine(const GameTableInfo& info)
{
    const CGameApp* app = GetApp();
    if (app)
        AppendLine(ChatRoundStartText(info, app->GetChairUserName(info.firstPlayer).str()));
}

// Only the first four bytes are read, as the user id, so a shorter record is refused and logged.
void CChatView::AddReadyLine(const unsigned char* record, int size)
{
    const CGameApp* app = GetApp();
    if (!record || size < 4 || !app)
    {
        LogWrite("ready line refused: %d bytes", size);
        return;
    }
    AppendLine(ChatReadyText(app->GetUserDisplayName(GetInt32LE(record)).str()));
}

// The words are four bytes each, so ten make the 40 that are required. The player is word 0, the
// watcher word 4 at byte 16 and the permission word 5 at byte 20; any value but 0 counts as
// allowed.
void CChatView::AddWatchPermissionLine(const unsigned char* record, int size)
{
    const CGameApp* app = GetApp();
    if (!record || size < WATCH_PERMISSION_SIZE || !app)
    {
        LogWrite("watch permission line refused: %d bytes", size);
        return;
    }
    const std::string player = app->GetUserName(GetInt32LE(record)).str();
    const std::string watcher = app->GetUserName(GetInt32LE(record + 16)).str();
    AppendLine(ChatWatchPermissionText(player, GetInt32LE(record + 20) != 0, watcher));
}

// Sorts a clicked link into three kinds: a picture opens in Explorer, a membership link calls the
// stored callback, and the rest goes to the browser. Each path returns 0.
LRESULT CChatView::OnChatLinkClicked(WPARAM wp, LPARAM)
{
    ::ReleaseCapture();
    // The message carries the address of the link's text, which may be null.
    const char* text = reinterpret_cast<const char*>(wp);
    if (!text)
        return 0;
    const std::string link = text;
    if (IsPictureLink(link))
    {
        std::string parameter;
        // Explorer is started only when a parameter could be formed from the link; otherwise the
        // click ends with a log line and does not fall through to the browser.
        if (PictureSelectParameter(link, &parameter))
            ::ShellExecuteA(nullptr, "open", "Explorer.exe", parameter.c_str(), nullptr, SW_SHOWDEFAULT);
        else
            LogWrite("picture link refused: not a local file path");
        return 0;
    }
    if (IsMembershipLink(link))
    {
        // The callback is empty until SetMembershipOffer is called, and calling an empty function
        // would throw.
        if (m_openMembership)
            m_openMembership();
        return 0;
    }
    int sign = 0;
    CString target = GetChatControl().GetLinkTarget(text, sign);
    // A link without a stored target is taken to be its own address.
    if (target.IsEmpty())
        target = text;
    target.Trim();
    if (CGameApp* app = GetApp())
    {
        CWaitCursor wait;
        app->OpenUrlInBrowser(target, FALSE);
    }
    return 0;
}

CChatView2::CChatView2() : CGameFormView(IDD_CHAT_VIEW2)
{
}

// Fills the pane with white and returns TRUE, which tells Windows that the background needs no
// further erasing.
BOOL CChatView2::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc->m_hDC, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return TRUE;
}

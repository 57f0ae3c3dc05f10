// The notifications that end the table with a box.
#include "framework/net/game_notify_handler.h"

#include "framework/app/game_app.h"
#include "platform/mfc/wnd.h"
#include "framework/app/screen_scale.h"
#include "framework/net/common/notify_decisions.h"
#include "support/log.h"

namespace
{
// Turns the notifications that stop play or carry a server's message into modeless boxes. A
// handler decodes the body, logs and drops it if it is refused, builds a text and passes it to
// ShowBox, or for a match result to ShowMatchResultBox; both do nothing once the main window is
// gone. The limits that need only a user's name share UserLimitText, where an empty text stands
// for a refused body. A match result also closes the connection, before its body is read.
const int BOX_STYLE = 65;

std::size_t Size(int size)
{
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

void LogRefused(const char* what, const std::string& error)
{
    LogWrite("notification %s refused: %s", what, error.c_str());
}
}

void CGameNotifyHandler::ShowBox(const char* text, int seconds, int extraHeight) const
{
    // No main window: the client is closing and nobody would see it.
    if (AfxGetMainWnd() == nullptr)
        return;
    App()->MessageBoxModeless(text, "确定", "取消", seconds, BOX_STYLE, extraHeight);
}

namespace
{
// The box text naming the body's user; empty for a refused body.
std::string UserLimitText(CGameApp* app, const unsigned char* body, int size, NotifyLimit limit)
{
    std::int32_t userId = 0;
    std::string error;
    if (!ReadNotifyFirstInt(body, Size(size), &userId, &error))
    {
        LogRefused("limit", error);
        return std::string();
    }
    // The 0 fills the argument in which OnPlayerRoundsLimit passes its limit; these notifications
    // read no such number.
    return LimitBoxText(limit, app->GetUserName(userId), 0);
}
}

void CGameNotifyHandler::OnSilverExhausted(const unsigned char* body, int size)
{
    const std::string text = UserLimitText(App(), body, size, LIMIT_SILVER_EXHAUSTED);
    // A refused body was already logged in UserLimitText, so an empty text just ends the handler
    // without a box.
    if (!text.empty())
        ShowBox(text.c_str(), 30);
}

void CGameNotifyHandler::OnScoreTooLow(const unsigned char* body, int size)
{
    const std::string text = UserLimitText(App(), body, size, LIMIT_SCORE_TOO_LOW);
    if (!text.empty())
        ShowBox(text.c_str(), 30);
}

void CGameNotifyHandler::OnScoreTooHigh(const unsigned char* body, int size)
{
    const std::string text = UserLimitText(App(), body, size, LIMIT_SCORE_TOO_HIGH);
    if (!text.empty())
        ShowBox(text.c_str(), 30);
}

void CGameNotifyHandler::OnPlayerRoundsLimit(const unsigned char* body, int size)
{
    PlayerRoundsLimit limit;
    std::string error;
    if (!ReadPlayerRoundsLimit(body, Size(size), &limit, &error))
        return LogRefused("player rounds limit", error);
    // The temporary text lives until ShowBox returns and no longer.
    ShowBox(LimitBoxText(LIMIT_PLAYER_ROUNDS, App()->GetUserName(limit.userId), limit.limit).c_str(), 30);
}

void CGameNotifyHandler::OnTableRoundsLimit(const unsigned char* body, int size)
{
    std::int32_t limit = 0;
    std::string error;
    if (!ReadTableRoundsLimit(body, Size(size), &limit, &error))
        return LogRefused("table rounds limit", error);
    ShowBox(TableRoundsLimitText(limit).c_str(), 30);
}

void CGameNotifyHandler::OnOutOfOpenHours(const unsigned char* body, int size)
{
    OpenHours hours;
    std::string error;
    if (!ReadOpenHours(body, Size(size), &hours, &error))
        return LogRefused("open hours", error);
    // The box grows by 12 units for each counted entry, scaled to the screen: 3 entries ask for
    // ScaleY(36) of extra height.
    ShowBox(OpenHoursText(hours).c_str(), 60, ScaleY(hours.count * 12));
}

void CGameNotifyHandler::OnServerNotice(const unsigned char* body, int size)
{
    std::string text;
    std::string error;
    if (!ReadNotifyText(body, Size(size), SERVER_NOTICE_TEXT_OFFSET, &text, &error))
        return LogRefused("server notice", error);
    ShowBox(text.c_str(), 60);
}

void CGameNotifyHandler::OnMatchResult(const unsigned char* body, int size)
{
    // The match is over whatever the body holds.
    App()->CloseConnection();
    std::string text;
    std::string error;
    if (!ReadNotifyText(body, Size(size), MATCH_RESULT_TEXT_OFFSET, &text, &error))
        return LogRefused("match result", error);
    // The message and the link arrive as one text and are split here. parts must outlive the call
    // below, which gets pointers into it.
    const MatchResultText parts = SplitMatchResult(text);
    ShowMatchResultBox(parts.message.c_str(), parts.link.c_str());
}

// As this is virtual, a derived handler can put up another box while OnMatchResult still closes
// the connection and decodes the body.
void CGameNotifyHandler::ShowMatchResultBox(const char* message, const char* link)
{
    // No main window: the client is closing and nobody would see it.
    if (AfxGetMainWnd() == nullptr)
        return;
    // The box opens only web pages (signed with the hall's signature).
    App()->LinkMessageBoxModeless(message, "查看成绩", "退出", link, TRUE, 60, BOX_STYLE);
}

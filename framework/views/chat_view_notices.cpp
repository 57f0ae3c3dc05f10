// The chat pane's notices: the framework's table notifications as chat lines.
// The application's header brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/chat_view.h"

#include "framework/net/common/notify_records.h"
#include "framework/views/common/chat_notice_texts.h"
#include "support/log.h"

namespace
{
// Keeps a negative size from turning into a huge unsigned length that would satisfy the readers'
// minimum-size checks; with 0 they refuse the body.
std::size_t BodySize(int size)
{
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}
}

// True only for someone who is not watching while the table number is hidden. A watcher gets false
// even then, and so does a call without an application object.
bool CGameChatView::IsHiddenTablePlayer() const
{
    const CGameApp* app = GetGameApp();
    return app && !app->IsWatching() && app->IsTableNumberHidden();
}

// Looks the name up afresh on each call and gives an empty string without an application object.
// Some callers drop their line on an empty name, others hand it on to the text builder.
std::string CGameChatView::NameOf(std::int32_t userId) const
{
    const CGameApp* app = GetGameApp();
    return app ? app->GetUserName(userId).str() : std::string();
}

// The own id gives self without a name lookup, so the wording is the caller's choice: 我 in spoken
// system lines and value changes, 您 when leaving a table.
std::string CGameChatView::NameOrSelf(std::int32_t userId, const char* self) const
{
    const CGameApp* app = GetGameApp();
    if (app && userId == app->GetUserId())
        return self;
    return NameOf(userId);
}

void CGameChatView::AppendLine(const std::string& markup)
{
    // SendMessage returns only after the message was handled, which keeps the pointer into markup
    // valid for the handler; a posted message could arrive after the string is gone. The window
    // check covers notifications that come while the view has no window.
    if (!markup.empty() && IsWindow())
        SendMessage(WM_CHAT_APPEND, reinterpret_cast<WPARAM>(markup.c_str()));
}

void CGameChatView::AppendWelcome()
{
    const CGameApp* app = GetGameApp();
    if (!app)
        return;
    AppendLine(ChatWelcomeText(IsHiddenTablePlayer(), app->GetAreaName().str(), app->GetRoomName().str(),
                               app->GetTableNo()));
}

void CGameChatView::OnWatcherJoined(const PlayerEntry* entry)
{
    if (entry)
        AppendLine(ChatWatcherJoinedText(NameOf(entry->GetUserId())));
}

void CGameChatView::OnWatcherLeft(const PlayerEntry& entry)
{
    AppendLine(ChatWatcherLeftText(NameOf(entry.GetUserId())));
}

void CGameChatView::OnChatMessage(const unsigned char* body, int size)
{
    ChatNotice notice;
    std::string error;
    if (!ReadChatNotice(body, BodySize(size), &notice, &error))
    {
        LogWrite("chat line refused: %s", error.c_str());
        return;
    }
    // A sender without a known name has the whole line dropped, unlike the join and leave lines,
    // which are built with whatever NameOf gives.
    const std::string name = NameOf(notice.senderId);
    if (!name.empty())
        AppendLine(ChatMessageText(name, notice.text));
}

void CGameChatView::OnSystemChat(const unsigned char* body, int size)
{
    SystemChatNotice notice;
    std::string error;
    if (!ReadSystemChatNotice(body, BodySize(size), &notice, &error))
    {
        LogWrite("system chat refused: %s", error.c_str());
        return;
    }
    // Only the spoken kind needs a speaker, so only there does a missing name drop the line; other
    // kinds pass an empty name to ChatSystemText.
    std::string name;
    if (notice.kind == SYSTEM_CHAT_SPOKEN)
    {
        name = NameOrSelf(notice.senderId, "我");
        if (name.empty())
            return;
    }
    AppendLine(ChatSystemText(notice, name));
}

void CGameChatView::OnPlayerCalled(const unsigned char* body, int size)
{
    CallNotice notice;
    std::string error;
    if (!ReadCallNotice(body, BodySize(size), &notice, &error))
    {
        LogWrite("call notice refused: %s", error.c_str());
        return;
    }
    AppendLine(ChatCalledText(NameOf(notice.callerId), NameOf(notice.calledId)));
}

void CGameChatView::OnPlayerSatDown(const PlayerEntry& entry)
{
    // A player at a hidden table gets no sit-down or leave lines, while a watcher there still
    // does.
    if (!IsHiddenTablePlayer())
        AppendLine(ChatSatDownText(NameOf(entry.GetUserId()), entry.GetTableNo()));
}

void CGameChatView::OnPlayerLeft(const PlayerEntry& entry)
{
    if (!IsHiddenTablePlayer())
        AppendLine(ChatLeftText(NameOrSelf(entry.GetUserId(), "您"), entry.GetTableNo()));
}

void CGameChatView::OnRandomTableAssigned()
{
    if (const CGameApp* app = GetGameApp())
        AppendLine(ChatRandomTableText(IsHiddenTablePlayer(), app->GetTableNo()));
}

// The body is not read: the number shown is the one the application holds at this moment. The test
// is on the hidden number alone, so unlike IsHiddenTablePlayer it silences watchers too.
void CGameChatView::OnMovedToTable(const unsigned char*, int)
{
    const CGameApp* app = GetGameApp();
    if (app && !app->IsTableNumberHidden())
        AppendLine(ChatMovedToTableText(app->GetTableNo()));
}

void CGameChatView::OnAmuletUsed(const unsigned char* body, int size)
{
    AmuletNotice notice;
    std::string error;
    if (!ReadAmuletNotice(body, BodySize(size), &notice, &error))
    {
        LogWrite("amulet notice refused: %s", error.c_str());
        return;
    }
    const CGameApp* app = GetGameApp();
    if (!app)
        return;
    // The text builder gets its member test and name lookup as callbacks, so it needs neither the
    // application nor the view itself.
    const std::vector<std::string> lines = ChatAmuletLines(
        notice, [app](std::int32_t user) { return app->IsMemberUser(user) != 0; },
        [this](std::int32_t user) { return NameOf(user); });
    for (const std::string& line : lines)
        AppendLine(line);
}

void CGameChatView::OnNamesChanged() {}

void CGameChatView::OnSilverChanged(const unsigned char* body, int size)
{
    SilverNotice notice;
    std::string error;
    if (!ReadSilverNotice(body, BodySize(size), &notice, &error))
    {
        LogWrite("silver notice refused: %s", error.c_str());
        return;
    }
    for (const std::string& line : ChatSilverLines(notice, NameOf(notice.userId)))
        AppendLine(line);
}

// The shared first half of the clothing and member handlers. It returns false for an unreadable
// body, no application, another user who is a watcher, or an empty name; name and value count only
// when it returns true. The own user passes the watcher test even while watching. The what text
// serves only the log line.
bool CGameChatView::UserLineName(const unsigned char* body, int size, const char* what, std::string* name,
                                 std::int32_t* value) const
{
    UserValueChange change;
    std::string error;
    if (!ReadUserValueChange(body, BodySize(size), &change, &error))
    {
        LogWrite("%s notice refused: %s", what, error.c_str());
        return false;
    }
    const CGameApp* app = GetGameApp();
    if (!app)
        return false;
    // Another user's watcher entry is nobody the chat names.
    if (change.userId != app->GetUserId() && app->IsWatcherUser(change.userId))
        return false;
    *name = NameOrSelf(change.userId, "我");
    *value = change.value;
    return !name->empty();
}

void CGameChatView::OnClothingChanged(const unsigned char* body, int size)
{
    std::string name;
    std::int32_t value = 0;
    if (UserLineName(body, size, "clothing", &name, &value))
        AppendLine(ChatClothingText(name));
}

void CGameChatView::OnMemberChanged(const unsigned char* body, int size)
{
    std::string name;
    std::int32_t flag = 0;
    // Any non-zero value counts as being a member, so 1 and 2 give the same line.
    if (UserLineName(body, size, "member", &name, &flag))
        AppendLine(ChatMemberText(name, flag != 0));
}

// The table requests: change table, random table and start with limits.
#include "framework/app/game_app.h"

#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "framework/views/game_table_view.h"
#include "framework/views/main_table_view.h"

namespace
{
// Sends the player's table requests to the server and reduces each reply to 1 for success or 0 for
// anything else. A random table and a start with limits share one sender, which also stops the
// table's no-start countdown or opens a silver prompt, depending on the result code. A table
// change has its own path, where a change made too soon gets a notice.
const char* const CHANGE_TOO_FREQUENT = " <z=bv系统通知> <c=255>您的换桌操作过于频繁，请稍等片刻!\r\n";
} // namespace

int CGameConnection::ChangeTable(CString& text)
{
    if (GetRequestContext().watching)
        return 0;
    std::int32_t result = 0;
    int length = 0;
    if (!SendHeadRecord(text, REQ_CHANGE_TABLE, result, nullptr, length, 1))
        return 0;
    if (result == REQ_RESULT_OK)
        return 1;
    if (result == REQ_RESULT_CHANGE_TOO_FREQUENT)
    {
        // The notice goes both to the chat and back to the caller through text.
        text = CHANGE_TOO_FREQUENT;
        AppendChatText(text);
    }
    return 0;
}

int CGameConnection::RequestRandomTable(CString& text)
{
    text.Empty();
    CGameApp* app = GetApp();
    if (!app || GetRequestContext().watching || !app->HasRoomConfigBit1() || !app->HasRoomConfigBit7())
        return 0;
    return SendTableStart(text, REQ_RANDOM_TABLE);
}

int CGameConnection::StartWithLimits(CString& text)
{
    return SendTableStart(text, REQ_START_WITH_LIMITS);
}

int CGameConnection::SendTableStart(CString& text, std::int32_t requestId)
{
    std::int32_t result = 0;
    int length = 0;
    unsigned char* reply = nullptr;
    if (!SendHeadRecord(text, requestId, result, &reply, length, 1))
        return 0;
    int ok = 0;
    CGameApp* app = GetApp();
    if (result == REQ_RESULT_OK)
    {
        if (CGameTableView* table = GetMainTableView())
            table->StopNoStartCountdown();
        ok = 1;
    }
    else if (result == REQ_RESULT_SILVER_TOO_LOW && app)
        app->PromptTakeSilver(reply, length);
    else if (result == REQ_RESULT_SILVER_TOO_HIGH && app)
        app->PromptStoreSilver(reply, length);
    // Both silver prompts read reply, so it is released only after them.
    delete[] reply;
    return ok;
}

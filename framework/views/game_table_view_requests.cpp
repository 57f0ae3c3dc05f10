// The framework's table requests, offered to the game.
#include "framework/app/game_app.h"

#include "framework/net/common/low_income_record.h"
#include "framework/views/game_table_view.h"

#include "framework/views/common/table_view_rules.h"

namespace
{
// Each text is passed twice, with TRUE to put the wait notice up and with FALSE to take it down.
const char* const WAIT_LOW_INCOME_CONFIG = "正在获取低保配置，请稍等......";
const char* const WAIT_LOW_INCOME = "正在领取低保，请稍等......";
} // namespace

void CGameTableView::ChangeTable()
{
    TableRoomFlags room;
    CGameApp* app = GetApp();
    // A missing application also gives a null connection, so the one test below covers both.
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    if (!GetRoomFlags(room) || !MayChangeTable(room) || !connection)
        return;
    // The connection reports a too-frequent change itself.
    CString text;
    // Only a change that the connection accepts restarts the start deadline; after a refusal a
    // running countdown goes on unchanged.
    if (connection->ChangeTable(text))
        RestartNoStartCountdown();
}

void CGameTableView::RequestRandomTable()
{
    TableRoomFlags room;
    CGameApp* app = GetApp();
    CGameConnection* connection = app ? app->GetConnection() : nullptr;
    if (!GetRoomFlags(room) || !MayRequestRandomTable(room) || !connection)
        return;
    CString text;
    // Unlike ChangeTable, this ignores the result and the text and leaves the start deadline
    // alone.
    connection->RequestRandomTable(text);
}

void CGameTableView::RequestLowIncomeConfig(int value)
{
    CGameApp* app = GetApp();
    if (!app)
        return;
    CGameConnection* connection = app->GetConnection();
    app->ShowWaitText(WAIT_LOW_INCOME_CONFIG, TRUE);
    CString text;
    unsigned char block[LOW_INCOME_CONFIG_BLOCK_SIZE] = {};
    // No connection counts as a failed request. The application still gets its answer below, with
    // FALSE, an empty text and the zeroed block, and the wait text is taken down either way.
    const int ok = connection ? connection->GetLowIncomeConfig(text, value, block) : 0;
    app->ShowWaitText(WAIT_LOW_INCOME_CONFIG, FALSE);
    app->OnLowIncomeConfig(ok ? TRUE : FALSE, text, value, block);
}

namespace
{
using LowIncomeRequest = int (CGameConnection::*)(CString&, std::int32_t, std::int32_t, std::int32_t&);

// Both subsidy requests wait under the same text and report the same way.
void TakeLowIncomeWith(CGameApp* app, LowIncomeRequest request, int value, int kind)
{
    if (!app)
        return;
    CGameConnection* connection = app->GetConnection();
    app->ShowWaitText(WAIT_LOW_INCOME, TRUE);
    CString text;
    std::int32_t amount = 0;
    // The parentheses around connection->*request are needed, because a call binds tighter than
    // ->*. Without a connection the result is 0 and amount stays 0.
    const int ok = connection ? (connection->*request)(text, value, kind, amount) : 0;
    app->ShowWaitText(WAIT_LOW_INCOME, FALSE);
    app->OnLowIncomeTaken(ok ? TRUE : FALSE, text, value, kind, amount);
}
}

void CGameTableView::TakeLowIncome(int value, int kind)
{
    TakeLowIncomeWith(GetApp(), &CGameConnection::TakeLowIncome, value, kind);
}

void CGameTableView::TakeLowIncomeEx(int value, int kind)
{
    TakeLowIncomeWith(GetApp(), &CGameConnection::TakeLowIncomeEx, value, kind);
}

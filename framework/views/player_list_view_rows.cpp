// The player list's rows: added, moved, rewritten and removed as the seat
// and watcher tables change.
#include "framework/app/game_app.h"

#include "framework/views/player_list_view.h"

#include "framework/app/common/format_text.h"
#include "framework/views/common/player_list_rows.h"
#include "framework/views/common/player_list_updates.h"
#include "support/log.h"

// Changes reach the list in two ways: AddPlayer inserts whole rows, singly or for a rebuild, and
// SetCell rewrites single figures. Existing rows are looked up by user id, because row numbers
// shift as players come and go. Message bodies that carry figures or users are parsed first, and a
// refused one changes neither tables nor list. This method supplies half of the viewer facts that
// decide which entries are listed: it is true for a player at a table with a hidden number, and
// false for a watcher.
bool CGamePlayerView::IsHiddenTablePlayer()
{
    CGameApp* app = GetApp();
    return app && !app->IsWatching() && app->IsTableNumberHidden();
}

void CGamePlayerView::SetCell(int row, const char* caption, const char* text)
{
    // Columns differ between rooms, so a caption without a column is skipped and callers can write
    // every figure without asking which ones are shown.
    const int column = m_list.FindColumn(caption);
    if (column < 0)
        return;
    m_list.SetItemText(row, column, text);
    // A longer figure may need room another column can give.
    FitColumns();
}

CString CGamePlayerView::Cell(int row, const char* caption) const
{
    const int column = m_list.FindColumn(caption);
    return column >= 0 ? m_list.GetItemText(row, column) : CString();
}

void CGamePlayerView::AddPlayer(const PlayerEntry& entry)
{
    CGameApp* app = GetApp();
    if (app == nullptr || !m_list.IsWindow())
        return;
    // RebuildRows passes on each seat and watcher unchecked, so the decision whether an entry gets
    // a row is made here.
    const PlayerListViewer viewer{app->GetUserId(), IsHiddenTablePlayer()};
    if (!IsListedEntry(viewer, entry))
        return;
    const int userId = entry.GetUserId();
    // A user already listed is deleted and inserted anew, so a repeated call leaves one row. This
    // has to come before the ids are collected, or the new position would be worked out with the
    // old row still counted.
    const int old = m_list.FindItemByData(static_cast<DWORD>(userId));
    if (old >= 0)
        m_list.DeleteItem(old);

    // The user ids in the order shown, from which PlayerRowPosition works out the new row's index.
    std::vector<int32_t> rows;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        rows.push_back(static_cast<int32_t>(m_list.GetItemData(i)));
    const EnterTables& tables = app->GetTables();
    const PlayerRowTexts texts = PlayerRowTextsOf(tables, entry);
    const bool watcher = entry.GetLookOn() != 0;

    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = PlayerRowPosition(tables, rows, entry);
    // The structure wants a non-const pointer, but inserting only reads the text. The string in
    // texts has to live until the message returns.
    item.pszText = const_cast<char*>(texts.name.c_str());
    // Image 0 would be the first portrait, so a watcher needs the explicit value for no image.
    item.iImage = watcher ? I_IMAGENONE : app->GetPortraitImage(entry.GetPortraitId());
    // The detour through DWORD stores the id without sign extension, in the same form
    // FindItemByData is given. In a 64-bit build -1 is kept as 0xFFFFFFFF, not as sixteen F
    // digits.
    item.lParam = static_cast<LPARAM>(static_cast<DWORD>(userId));
    // The cells are filled at the index the control returns, which need not be the one asked for:
    // an index past the end is cut back to the end.
    const int row = static_cast<int>(m_list.SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return;
    SetCell(row, PLAYER_COL_LEVEL, texts.level.c_str());
    SetCell(row, PLAYER_COL_SCORE, texts.score.c_str());
    SetCell(row, PLAYER_COL_SILVER, texts.silver.c_str());
    if (watcher)
        SetCell(row, PLAYER_COL_WATCHED, texts.watched.c_str());
}

void CGamePlayerView::RemovePlayer(const PlayerEntry& entry)
{
    const int row = m_list.FindItemByData(static_cast<DWORD>(entry.GetUserId()));
    if (row >= 0)
        m_list.DeleteItem(row);
}

void CGamePlayerView::OnWatcherJoined(const PlayerEntry& entry)
{
    AddPlayer(entry);
}

void CGamePlayerView::OnWatcherLeft(PlayerEntry& entry)
{
    // The entry is cleared last, because both steps before it read the user id from it. Dropping
    // the permission means the same user starts without it when he comes back.
    RemovePlayer(entry);
    m_watchAllowed.erase(entry.GetUserId());
    entry.Clear();
}

void CGamePlayerView::AllowWatch(int userId, BOOL allow)
{
    if (allow)
        m_watchAllowed.insert(userId);
    else
        m_watchAllowed.erase(userId);
}

void CGamePlayerView::RebuildRows(bool withWatchers)
{
    CGameApp* app = GetApp();
    if (app == nullptr || !m_list.IsWindow())
        return;
    m_list.DeleteAllItems();
    EnterTables& tables = app->GetTables();
    for (const PlayerEntry& seat : tables.seats)
        AddPlayer(seat);
    // Otherwise the watchers' rows stay removed, while the watcher table itself is left as it is.
    if (!withWatchers)
        return;
    for (const PlayerEntry& watcher : tables.watchers)
        AddPlayer(watcher);
}

void CGamePlayerView::OnRandomTableAssigned()
{
    RebuildRows(false);
}

void CGamePlayerView::OnMovedToTable(const unsigned char*, int)
{
    // The message body is not read: the rows come from the seat table, which has to hold the new
    // table's players by now.
    RebuildRows(false);
}

void CGamePlayerView::UpdateSeatScores(const unsigned char* result, int size)
{
    CGameApp* app = GetApp();
    if (app == nullptr)
        return;
    std::vector<SeatScore> scores;
    std::string error;
    const PlayerListViewer viewer{app->GetUserId(), IsHiddenTablePlayer()};
    // A negative size is passed as 0, since converted to size_t it would turn into a huge length.
    if (!ReadSeatScores(result, size > 0 ? static_cast<size_t>(size) : 0, viewer, app->GetChairNo(), &scores,
                        &error))
    {
        LogWrite("player list: result refused: %s", error.c_str());
        return;
    }
    EnterTables& tables = app->GetTables();
    for (const SeatScore& score : scores)
    {
        // The seat is updated even when it has no row, so a later rebuild shows the new figures.
        ApplySeatScore(&tables, score);
        // The seat's own row: with an empty chair before it, row c is another player's.
        const int userId = tables.seats[score.chair].GetUserId();
        // User id 0 marks an empty chair, which has no row to look for.
        const int row = userId != 0 ? m_list.FindItemByData(static_cast<DWORD>(userId)) : -1;
        if (row < 0)
            continue;
        SetCell(row, PLAYER_COL_LEVEL, score.levelName.c_str());
        SetCell(row, PLAYER_COL_SCORE, FormatInt(score.score).c_str());
        SetCell(row, PLAYER_COL_SILVER, FormatInt(score.silver).c_str());
    }
}

void CGamePlayerView::OnPlayersUpdated(const unsigned char* body, int size)
{
    CGameApp* app = GetApp();
    if (app == nullptr)
        return;
    std::vector<int32_t> users;
    std::string error;
    const PlayerListViewer viewer{app->GetUserId(), IsHiddenTablePlayer()};
    if (!PlayersUpdatedUsers(body, size > 0 ? static_cast<size_t>(size) : 0, viewer, app->GetChairNo(), &users,
                             &error))
    {
        LogWrite("player list: players update refused: %s", error.c_str());
        return;
    }
    for (int32_t userId : users)
    {
        // The message only tells which users changed. Their figures are read from the
        // application's tables, which must therefore be updated before this call.
        const PlayerEntry* entry = app->FindPlayerEntry(userId);
        const int row = m_list.FindItemByData(static_cast<DWORD>(userId));
        if (entry == nullptr || row < 0)
            continue;
        SetCell(row, PLAYER_COL_LEVEL, entry->GetLevelName());
        SetCell(row, PLAYER_COL_SCORE, FormatInt(entry->GetScore()).c_str());
        SetCell(row, PLAYER_COL_SILVER, FormatInt(entry->GetSilver()).c_str());
    }
}

void CGamePlayerView::OnSilverChanged(const unsigned char* body, int size)
{
    CGameApp* app = GetApp();
    SilverBalance change;
    std::string error;
    if (app == nullptr || !ReadSilverBalance(body, size > 0 ? static_cast<size_t>(size) : 0, &change, &error))
        return;
    // The table is changed along with the cell, so a row built again later shows the same balance.
    app->GetTables().seats[change.chair].SetSilver(change.balance);
    const int row = m_list.FindItemByData(static_cast<DWORD>(change.userId));
    if (row >= 0)
        SetCell(row, PLAYER_COL_SILVER, FormatInt(change.balance).c_str());
}

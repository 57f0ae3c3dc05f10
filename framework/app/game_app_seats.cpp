/*
 * Answers questions about the room, its chairs and its players from m_tables, and applies the
 * server's seat records to that same table. The work on the records is done by free functions,
 * several with the same name as the method calling them. The methods pass in the player's own
 * place, log a refusal and copy accepted results back. Lookups through FindPlayerEntry give 0, -1,
 * FALSE or an empty string for an unknown user.
 */
#include "framework/app/game_app.h"

#include <string>

#include "framework/app/common/room_bits.h"
#include "framework/app/common/seat_tables.h"
#include "records/game_table_info.h"
#include "support/log.h"

namespace
{
// Has to hold before m_tables.seats is indexed; the valid range is 0 to MAX_SEATS - 1.
bool ValidChair(int chair)
{
    return chair >= 0 && chair < MAX_SEATS;
}

// A negative int cast straight to size_t would become a huge length. Here -1 becomes 0, so the
// record counts as empty.
size_t Size(int size)
{
    return size > 0 ? static_cast<size_t>(size) : 0;
}
}

BOOL CGameApp::IsSilverRoom() const { return IsSilverRoomOption(GetRoomOptions()); }
BOOL CGameApp::IsNoQuitRoom() const { return IsNoQuitRoomOption(GetRoomOptions()); }
BOOL CGameApp::HasRoomConfigBit1() const { return HasConfigBit1(GetRoomConfig()); }
BOOL CGameApp::IsTableNumberHidden() const { return IsTableNumberHiddenConfig(GetRoomConfig()); }
BOOL CGameApp::IsRandomSeatRoom() const { return IsRandomSeatConfig(GetRoomConfig()); }
BOOL CGameApp::HasRoomConfigBit7() const { return HasConfigBit7(GetRoomConfig()); }

// The silver prompts use this to choose between a question and a notice that ends the client.
BOOL CGameApp::CanUseSafeBox()
{
    return SafeBoxAllowed(IsWatching() != 0, GetRoomOptions(), GetRoomConfig());
}

// The :: is required: the method hides the free function of the same name, and the call with two
// arguments would not compile. Callers have to test the result for null.
const PlayerEntry* CGameApp::FindPlayerEntry(int userId) const
{
    return ::FindPlayerEntry(m_tables, userId);
}

// 0 stands for no user, the same value by which LoadSeatPortraits skips a seat.
int CGameApp::GetChairUserId(int chair) const
{
    return ValidChair(chair) ? m_tables.seats[chair].GetUserId() : 0;
}

CString CGameApp::GetChairUserName(int chair) const
{
    return ValidChair(chair) ? CString(m_tables.seats[chair].GetName()) : CString();
}

CString CGameApp::GetChairDisplayName(int chair) const
{
    return ValidChair(chair) ? CString(DisplayNameOf(m_tables.seats[chair]).c_str()) : CString();
}

CString CGameApp::GetUserName(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry ? CString(entry->GetName()) : CString();
}

CString CGameApp::GetUserDisplayName(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry ? CString(DisplayNameOf(*entry).c_str()) : CString();
}

int CGameApp::GetUserChair(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    // -1 marks an unknown user because 0 is a valid chair.
    return entry ? entry->GetChair() : -1;
}

int CGameApp::GetUserPortraitId(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry ? entry->GetPortraitId() : 0;
}

BOOL CGameApp::IsFriendUser(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry && entry->GetFriend() != 0;
}

BOOL CGameApp::IsUnwelcomeUser(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry && entry->GetUnwelcome() != 0;
}

BOOL CGameApp::IsKnownUser(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    return entry && entry->GetKnown() != 0;
}

BOOL CGameApp::IsMemberUser(int userId) const
{
    const PlayerEntry* entry = FindPlayerEntry(userId);
    // Membership is one bit among the flags, so it is masked out; friend, unwelcome and known have
    // values of their own.
    return entry && (entry->GetFlags() & USER_FLAG_MEMBER) != 0;
}

BOOL CGameApp::IsHighlightUser(int userId) const
{
    return IsHighlightUserIn(m_tables, userId);
}

BOOL CGameApp::IsWatcherUser(int userId) const
{
    return IsWatcherUserIn(m_tables, userId);
}

CString CGameApp::GetLevelName(int levelIndex) const
{
    return CString(LevelNameIn(m_tables, levelIndex));
}

// The record carries only a level index. The name is looked up in m_tables, so the level names
// have to be there before entries are filled.
void CGameApp::FillPlayerEntry(PlayerEntry* entry, const PlayerInfoRecord& record) const
{
    FillPlayerEntryFields(entry, record, LevelNameIn(m_tables, record.GetLevelIndex()));
}

// Returns the count reported by the free function, or 0 for a refused record, whose reason goes to
// the log.
int CGameApp::ApplyTableAssignment(const unsigned char* record, int size)
{
    // The free function works on a copy of the player's place. m_launch takes over table and chair
    // only after acceptance, so a refusal leaves it as it was.
    OwnPlace own{m_launch.userId, m_launch.tableNo, m_launch.chairNo};
    std::string error;
    const int count = ::ApplyTableAssignment(&m_tables, &own, record, Size(size), &error);
    if (count < 0)
    {
        LogWrite("table assignment refused: %s", error.c_str());
        return 0;
    }
    m_launch.tableNo = own.tableNo;
    m_launch.chairNo = own.chairNo;
    return count;
}

int CGameApp::ApplyTableMove(const unsigned char* record, int size)
{
    // As in ApplyTableAssignment, the own place is a copy until the move is accepted. Both methods
    // have to write it back, or m_launch would still name the old table and chair.
    OwnPlace own{m_launch.userId, m_launch.tableNo, m_launch.chairNo};
    std::string error;
    const int count = ::ApplyTableMove(&m_tables, &own, record, Size(size), &error);
    if (count < 0)
    {
        LogWrite("table move refused: %s", error.c_str());
        return 0;
    }
    m_launch.tableNo = own.tableNo;
    m_launch.chairNo = own.chairNo;
    return count;
}

// Takes the enter reply in two parts: the seats first, then the table data behind them. If the
// seats are refused, the rest is not looked at.
void CGameApp::ApplyTableEnterRecord(const unsigned char* record, int size)
{
    if (!record || size <= 0)
        return;
    EnterReplyTail tail;
    std::string error;
    if (::ApplyTableEnterRecord(&m_tables, m_launch.userId, record, Size(size), &tail, &error) < 0)
    {
        LogWrite("enter reply's seats refused: %s", error.c_str());
        return;
    }
    // Has to follow the seats, since it reads the portrait ids from m_tables.seats.
    LoadSeatPortraits();
    // A reply may end after the seats; the running-game flag and the table record then keep their
    // values.
    if (tail.size == 0)
        return;
    // Table data in the reply means a game is under way, and a watcher does not count as having
    // joined it.
    m_joinedRunningGame = IsWatching() ? FALSE : TRUE;
    StoreGameTableInfo(tail.data, tail.size);
}

// Returns FALSE when there is no place to store the record or when it is refused. A longer block
// is cut to GAME_TABLE_INFO_SIZE, while a shorter one is passed with its real length for
// ReadGameTableInfo to judge.
BOOL CGameApp::StoreGameTableInfo(const unsigned char* record, size_t size)
{
    GameTableInfo* info = GetGameTableInfo();
    if (!info)
        return FALSE;
    // Bytes behind the record are not the record's.
    const int length = size < static_cast<size_t>(GAME_TABLE_INFO_SIZE) ? static_cast<int>(size) : GAME_TABLE_INFO_SIZE;
    std::string error;
    if (!ReadGameTableInfo(record, length, info, &error))
    {
        LogWrite("table record refused: %s", error.c_str());
        return FALSE;
    }
    return TRUE;
}

void CGameApp::UpdateSeatNames(const unsigned char* entries, int size)
{
    if (!::UpdateSeatNames(&m_tables, entries, Size(size)))
        LogWrite("seat names refused: %d bytes", size);
}

BOOL CGameApp::UpdateUserClothing(int userId, int chair, int value)
{
    return ::UpdateUserClothing(&m_tables, userId, chair, value);
}

BOOL CGameApp::UpdateUserMember(int userId, int chair, int flag)
{
    return ::UpdateUserMember(&m_tables, userId, chair, flag);
}

// Only ENTER_OK gives TRUE. Data without a valid own entry also gives FALSE although it was
// stored, so FALSE does not mean that m_tables is unchanged.
BOOL CGameApp::StoreEnterData(const unsigned char* data, size_t size)
{
    const OwnSeat own{GetUserId(), GetChairNo(), IsWatching() ? 1 : 0};
    std::string error;
    const EnterResult result = ::StoreEnterData(data, size, own, &m_tables, &error);
    if (result == ENTER_BAD_BLOCK)
        LogWrite("enter data refused: %s", error.c_str());
    else if (result == ENTER_OWN_MISSING)
        LogWriteLine("enter data stored without a valid own entry");
    return result == ENTER_OK;
}

// The member features of a table: the member switches of the server's
// settings file, the bonus a member's doubled win or waived loss earns, and
// the silver a member's daily check-in grants.
#include "tools/server/game_room.h"

#include <algorithm>
#include <climits>

#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "records/player_entry.h"
#include "tools/server/server_connection.h"

namespace
{
const int kMaxCheckInSilver = 100000;
}  // namespace

// The server's own record of who is a member.
int CGameRoom::MemberFlagsOf(std::int32_t userId) const
{
    const std::vector<std::int32_t>& members = m_options.members;
    return std::find(members.begin(), members.end(), userId) != members.end() ? USER_FLAG_MEMBER : 0;
}

void CGameRoom::UseServerSettings()
{
    if (!m_options.serverSettings.empty())
        m_table->Rules().SetServerIniPath(m_options.serverSettings);
}

// After entering, the client decides again whether to offer the check-in.
void CGameRoom::SendMemberSwitches(int member, GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    MemberSwitchesNotice switches;
    switches.doubleScore = rules.IsDoubleScoreOn();
    switches.waiveLoss = rules.IsWaiveLossOn();
    switches.checkIn = rules.IsCheckInOn();
    std::string body(MEMBER_SWITCHES_NOTICE_SIZE, '\0');
    WriteMemberSwitches(reinterpret_cast<unsigned char*>(&body[0]), switches);
    out->push_back(GameNotice{member, REQ_MEMBER_SWITCHES, body});
}

// The member notice names the player for the table's announcements.
void CGameRoom::TakeMemberNotice(int member, const MemberNoticeRecord& notice)
{
    Member* m = Find(member);
    if (!m || m->watching)
        return;
    m->noticeName = notice.name;
    ServerLog("table %d: member notice from user %d", m_tableNo, m->userId);
}

// Every chair whose member feature changed its score is announced to the table.
void CGameRoom::AnnounceMemberBonus(GameNotices* out)
{
    CCardGameRules& rules = m_table->Rules();
    for (int c = 0; c < 4; ++c)
    {
        const int amount = rules.GetMemberBonus(c);
        const Member* seat = SeatOf(c);
        if (amount == 0 || !seat)
            continue;
        MemberBonusNotice bonus;
        bonus.userId = seat->userId;
        bonus.chair = c;
        bonus.amount = amount;
        bonus.name = seat->noticeName.empty() ? "用户" + std::to_string(seat->userId) : seat->noticeName;
        std::string body(MEMBER_BONUS_SIZE, '\0');
        WriteMemberBonus(reinterpret_cast<unsigned char*>(&body[0]), bonus);
        ToAll(REQ_MEMBER_BONUS, body, out);
        ServerLog("table %d: member bonus %d for user %d", m_tableNo, amount, seat->userId);
    }
}

// The check-in grants silver; the score stays as the games made it.
bool CGameRoom::AddCheckInSilver(const Member& member, const CheckInSilverRecord& checkIn, std::string* error)
{
    if (member.watching)
        return false;
    if (checkIn.amount <= 0 || checkIn.amount > kMaxCheckInSilver)
    {
        *error = "check-in silver of " + std::to_string(checkIn.amount) + " beyond any bonus";
        return false;
    }
    CTableUser* user = m_table->Rules().GetSeatUser(member.chair);
    if (!user || user->userId != member.userId)
        return false;
    const long long silver = static_cast<long long>(user->deposit) + checkIn.amount;
    user->deposit = silver > INT_MAX ? INT_MAX : static_cast<int>(silver);
    ServerLog("table %d: check-in silver %d for user %d, silver now %d", m_tableNo, checkIn.amount, member.userId,
              user->deposit);
    return true;
}

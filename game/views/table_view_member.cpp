// The play area's membership features: the roll bar with the member
// announcements, the member tip, and the purchase popup that the check-in
// dialog, the member tip and the chat's membership link open.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "game/common/game_notify_records.h"
#include "game/common/member_bonus_text.h"
#include "support/log.h"

namespace
{
// The shop's address: an installation setting.
CString ReadShopAddress(CGameApp* app)
{
    char value[512] = "";
    if (app)
        ::GetPrivateProfileStringA("MEMBER", "ShopUrl", "", value, sizeof value, app->GetSettingsIniPath());
    return CString(value);
}
} // namespace

void CTableView::StartMembership()
{
    m_rollBar.Create(this);
    if (m_memberTip.Create(this))
        m_memberTip.SetPurchaseHandler([this] { ShowBuyMembership(); });
}

void CTableView::PlaceRollBar()
{
    if (m_rollBar.GetSafeHwnd())
        m_rollBar.MoveWindow(m_viewWidth / 2 - 120, 157, 240, 25, false);
}

void CTableView::ShowMemberBonus(const unsigned char* body, int size)
{
    MemberBonusNotice notice;
    std::string error;
    if (!ReadMemberBonus(body, size > 0 ? static_cast<std::size_t>(size) : 0, &notice, &error))
    {
        LogWrite("member bonus refused: %s", error.c_str());
        return;
    }
    const std::string text = MemberBonusText(notice.name, notice.amount);
    if (!text.empty())
        m_rollBar.AddText(text.c_str());
}

void CTableView::ShowBuyMembership()
{
    m_buyMembership.Toggle(this, ReadShopAddress(GetApp()));
}

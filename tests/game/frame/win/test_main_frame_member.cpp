// Membership in the real frame: a member's bonus rolls on the roll bar and
// leaves the "成为会员" link in the chat; a click on the link opens the
// purchase popup, which is handed the shop's page; the member tip's button
// closes it again. The member icons beside the plates open the member tip,
// and the play area's purchase and membership buttons the purchase popup.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <richedit.h>

#include <string>
#include <vector>

#include "framework/app/app_messages.h"
#include "framework/views/chat_view.h"
#include "framework/net/common/notify_ids.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/views/member_tip_dlg_ids.h"
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "tests/platform/html/win/page_service_peer.h"

namespace
{
class MainFrameMemberTest : public MainFrameHallTest
{
protected:
    void BeforeFrame() override
    {
        ASSERT_EQ(CPageServicePeer::Get().Error(), "");
        WriteSetting("MEMBER", "ShopUrl", CPageServicePeer::Get().Url("/shop/"));
    }
    void TearDown() override
    {
        WriteSetting("MEMBER", "ShopUrl", "");
        MainFrameHallTest::TearDown();
    }

    std::string ChatText()
    {
        CChatRichEdit& edit = m_frame->GetChatView()->GetChatControl();
        GETTEXTLENGTHEX ask = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
        const long n = static_cast<long>(edit.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask)));
        return edit.GetTextRange(0, n).str();
    }
    bool ChatShows(const std::string& part) { return ChatText().find(part) != std::string::npos; }
    // The chat's link message for the first place it shows this text, as
    // its rich edit reports a click there.
    void ClickChatLink(const std::string& part)
    {
        const std::string shown = ChatText();
        const int at = ::MultiByteToWideChar(CP_ACP, 0, shown.data(), static_cast<int>(shown.find(part)), nullptr, 0);
        m_frame->GetChatView()->SendMessage(WM_CHAT_LINK_CLICKED, reinterpret_cast<WPARAM>(part.c_str()), at);
    }
};

TEST_F(MainFrameMemberTest, TheBonusRollsAndTheChatLinkOpensTheSignedPurchasePage)
{
    CTableView* table = m_frame->GetGameTableView();
    ASSERT_TRUE(table->GetRollBar().GetSafeHwnd());
    ASSERT_TRUE(table->GetMemberTip().GetSafeHwnd());

    MemberBonusNotice bonus;
    bonus.userId = 502;
    bonus.chair = 1;
    bonus.amount = 40;
    bonus.name = "乙";
    std::vector<unsigned char> body(MEMBER_BONUS_SIZE);
    WriteMemberBonus(body.data(), bonus);
    m_app.GetCardNotifyHandler().Dispatch(REQ_MEMBER_BONUS, body.data(), static_cast<int>(body.size()));
    EXPECT_NE(std::string::npos, table->GetRollBar().GetQueue().GetFirstText().find("双倍积分"));

    // The bar starts rolling within its second timer and writes the link.
    ASSERT_TRUE(PumpUntil([&] { return ChatShows("成为会员"); }, 30000)) << "no membership link in the chat";
    ClickChatLink("成为会员");
    CBuyMembershipPopup& purchase = table->GetBuyMembershipPopup();
    ASSERT_TRUE(purchase.IsOpen());
    // The popup takes the shop's signed address from its queue and opens its page.
    ASSERT_TRUE(PumpUntil([&] { return purchase.GetDialog()->GetWebControl().m_hWnd != nullptr; }, 30000));

    // The member tip's button is the other way to the popup: a second request closes it.
    table->GetMemberTip().UpdateButtons();
    ::SendMessageA(::GetDlgItem(table->GetMemberTip().m_hWnd, IDC_MEMBER_TIP_BUY), BM_CLICK, 0, 0);
    EXPECT_FALSE(purchase.IsOpen());
}
// The play area's own buttons, pressed as the mouse does.
void Press(HWND button)
{
    ASSERT_NE(button, nullptr);
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

TEST_F(MainFrameMemberTest, AMemberIconOpensTheTipBesideItsPlateAndASecondClickClosesIt)
{
    CTableView* table = m_frame->GetGameTableView();
    const HWND view = table->GetSafeHwnd();
    CMemberTipDlg& tip = table->GetMemberTip();
    ASSERT_TRUE(tip.GetSafeHwnd());
    // Chair 1 sits left of the own chair 0 and is a member; the own player is not.
    m_app.SetUserMember(502);
    const PlayerEntry member = m_app.Tables().seats[1];
    table->OnPlayerSatDown(member);
    const HWND icon = ::GetDlgItem(view, IDC_TV_MEMBER_ICON_0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(HasStyle(icon, WS_VISIBLE));
    EXPECT_FALSE(HasStyle(::GetDlgItem(view, IDC_TV_MEMBER_ICON_3), WS_VISIBLE));
    CRect plate = table->GetSeatPlates()->GetPlateRect(0);
    CRect place;
    ::GetWindowRect(icon, &place);
    ::MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place, CRect((plate.left + plate.right) / 2 - 10, plate.top + 3, (plate.left + plate.right) / 2 + 10,
                           plate.top + 23));

    Press(icon);
    ASSERT_TRUE(HasStyle(tip, WS_VISIBLE));
    EXPECT_EQ(tip.GetBackgroundIndex(), 0);
    table->ClientToScreen(&plate);
    tip.GetWindowRect(&place);
    EXPECT_EQ(place, CRect(plate.right, plate.top - 130, plate.right + 220, plate.top + 70));
    EXPECT_TRUE(HasStyle(::GetDlgItem(tip, IDC_MEMBER_TIP_BUY), WS_VISIBLE));
    EXPECT_FALSE(HasStyle(::GetDlgItem(tip, IDC_MEMBER_TIP_RENEW), WS_VISIBLE));
    Press(icon);
    EXPECT_FALSE(HasStyle(tip, WS_VISIBLE));

    // Open again: a click anywhere on the table closes it too.
    Press(icon);
    ASSERT_TRUE(HasStyle(tip, WS_VISIBLE));
    table->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(HasStyle(tip, WS_VISIBLE));

    // The leaver loses the icon though his entry still says member.
    table->OnPlayerLeft(member);
    EXPECT_FALSE(HasStyle(icon, WS_VISIBLE));
}

TEST_F(MainFrameMemberTest, ThePurchaseAndMembershipButtonsOpenThePurchasePopupAndASecondPressClosesIt)
{
    CTableView* table = m_frame->GetGameTableView();
    CBuyMembershipPopup& purchase = table->GetBuyMembershipPopup();
    for (int id : {IDC_TV_BUY_0, IDC_TV_BUY_1, IDC_TV_BUY_2, IDC_TV_BUY_3, IDC_TV_MEMBERSHIP, IDC_TV_MEMBERSHIP_RENEW})
    {
        const HWND button = ::GetDlgItem(table->GetSafeHwnd(), id);
        Press(button);
        ASSERT_TRUE(purchase.IsOpen()) << id;
        Press(button);
        EXPECT_FALSE(purchase.IsOpen()) << id;
    }
}

TEST_F(MainFrameMemberTest, TheServersBonusNoticeThroughTheFrameRollsOnTheBar)
{
    CTableView* table = m_frame->GetGameTableView();
    // A refund of a waived loss and a bonus, as the frame hands the server's notices on.
    const struct
    {
        int amount;
        const char* part;
    } cases[] = {{-30, "护身符"}, {20, "双倍积分"}};
    for (const auto& c : cases)
    {
        MemberBonusNotice bonus;
        bonus.userId = 502;
        bonus.chair = 1;
        bonus.amount = c.amount;
        bonus.name = "乙";
        std::vector<unsigned char> body(MEMBER_BONUS_SIZE);
        WriteMemberBonus(body.data(), bonus);
        m_frame->OnServerNotification(REQ_MEMBER_BONUS, body.data(), static_cast<int>(body.size()));
    }
    const CRollBarQueue& queue = table->GetRollBar().GetQueue();
    ASSERT_EQ(queue.GetCount(), 2);
    EXPECT_NE(std::string::npos, queue.GetFirstText().find("护身符"));
    EXPECT_NE(std::string::npos, queue.GetFirstText().find("30"));

    // The member change marks the user a member.
    EXPECT_FALSE(m_app.IsChairMember(1));
    unsigned char change[12] = {502 & 0xff, 502 >> 8, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    m_frame->OnServerNotification(REQ_MEMBER_CHANGED, change, sizeof change);
    EXPECT_TRUE(m_app.IsChairMember(1));
}
} // namespace

// Membership in the real frame: a member's bonus rolls on the roll bar and
// leaves the "成为会员" link in the chat; a click on the link opens the
// purchase popup, which is handed the shop's page; the member tip's button
// closes it again.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <richedit.h>

#include <string>
#include <vector>

#include "framework/app/app_messages.h"
#include "framework/views/chat_view.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/views/member_tip_dlg_ids.h"
#include "game/views/table_view.h"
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
} // namespace

// The game's chat pane as a real window beside the local server: its own
// echo and send guard, its lines, and clicked links.
#include "chat_fixture.h"

#include "game/views/card_game_chat_view.h"
#include "support/le_int32.h"

namespace
{
class CardGameChatViewTest : public ChatViewTest
{
protected:

    CGameChatView* MakeView() override
    {
        m_game = new CChatView();
        m_game->SetMembershipOffer([this] { ++m_offers; });
        return m_game;
    }
    void SetUp() override
    {
        ChatViewTest::SetUp();
        ASSERT_TRUE(m_game->GetFaceButton().IsWindow());
    }

    bool Contains(const std::string& part) const { return ChatText().find(part) != std::string::npos; }

    // A left click on the middle of the first character of a shown text.
    void ClickShownText(const std::string& part)
    {
        const std::string shown = ChatText();
        const std::string before = shown.substr(0, shown.find(part));
        const int at = ::MultiByteToWideChar(CP_ACP, 0, before.data(), static_cast<int>(before.size()), nullptr, 0);
        CChatRichEdit& chat = m_game->GetChatControl();
        POINTL point = {};
        chat.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), at);
        const LPARAM where = MAKELPARAM(point.x + 3, point.y + 5);
        chat.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        chat.SendMessage(WM_LBUTTONUP, 0, where);
        PumpFor(100);
    }

    CChatView* m_game = nullptr;
    int m_offers = 0;
};
}

TEST_F(CardGameChatViewTest, TheGamesEchoAndItsGuard)
{
    m_game->SendMessage(WM_CHAT_SET_INPUT, reinterpret_cast<WPARAM>("你好"));
    m_game->SendChatText();
    ASSERT_EQ(1u, PeerLines(1, 30000).size());
    EXPECT_TRUE(Contains(" 我说: 你好\r")) << ChatText();
    CHARFORMATA cf = {};
    cf.cbSize = sizeof cf;
    const std::string shown = ChatText();
    const std::string before = shown.substr(0, shown.rfind("你好"));
    const long at = ::MultiByteToWideChar(CP_ACP, 0, before.data(), static_cast<int>(before.size()), nullptr, 0);
    m_game->GetChatControl().SetSel(at, at + 1);
    m_game->GetChatControl().SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    EXPECT_EQ(COLORREF(8421440), cf.crTextColor);

    // Within two seconds nothing goes out and the text stays in the box.
    m_game->SendMessage(WM_CHAT_SET_INPUT, reinterpret_cast<WPARAM>("再来"));
    m_game->SendChatText();
    EXPECT_EQ(1u, PeerLines(2, 300).size());
    CString left;
    m_game->GetInputBox().GetWindowText(left);
    EXPECT_EQ("再来", left.str());

    // A highlighted user's echo is bold red.
    m_app.GetTables().seats[0].SetFlags(USER_FLAG_HIGHLIGHT);
    PumpFor(2000);
    m_game->SendChatText();
    ASSERT_EQ(2u, PeerLines(2, 30000).size());
    const std::string now = ChatText();
    const std::string upTo = now.substr(0, now.rfind("再来"));
    const long red = ::MultiByteToWideChar(CP_ACP, 0, upTo.data(), static_cast<int>(upTo.size()), nullptr, 0);
    m_game->GetChatControl().SetSel(red, red + 1);
    m_game->GetChatControl().SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    EXPECT_EQ(COLORREF(255), cf.crTextColor);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
}

TEST_F(CardGameChatViewTest, TheGamesLines)
{
    GameTableInfo info;
    info.setCounter = 1;
    info.roundNumber = 3;
    info.baseScore = 20;
    info.firstPlayer = 1;
    m_app.m_tableInfo = &info;
    m_game->AddRoundStartLine();
    m_app.m_tableInfo = nullptr;
    m_game->AddRoundStartLine();   // no table record: no line
    std::vector<unsigned char> ready(8, 0);
    PutInt32LE(&ready[0], 200);
    m_game->AddReadyLine(ready.data(), static_cast<int>(ready.size()));
    std::vector<unsigned char> permission(40, 0);
    PutInt32LE(&permission[0], 100);
    PutInt32LE(&permission[16], 300);
    PutInt32LE(&permission[20], 1);
    m_game->AddWatchPermissionLine(permission.data(), static_cast<int>(permission.size()));
    m_game->AddWatchPermissionLine(permission.data(), 39);   // short: refused

    EXPECT_TRUE(Contains("【1-3】基础分20分,乙先出\r")) << ChatText();
    EXPECT_TRUE(Contains(" 乙 已经开始\r")) << ChatText();
    EXPECT_TRUE(Contains(" 甲允许丙看牌 \r")) << ChatText();
    EXPECT_EQ(std::string::npos, ChatText().find("看牌", ChatText().find("看牌") + 1));

    // The member feature shows nothing here.
    std::vector<unsigned char> amulet(68, 0);
    PutInt32LE(&amulet[0], 1);
    PutInt32LE(&amulet[4], 100);
    PutInt32LE(&amulet[36], 50);
    m_app.GetTables().seats[0].SetFlags(USER_FLAG_MEMBER);
    CGameChatNotifyPane* pane = m_game;
    pane->OnAmuletUsed(amulet.data(), static_cast<int>(amulet.size()));
    EXPECT_FALSE(Contains("护身符"));
}

TEST_F(CardGameChatViewTest, AClickOnTheMembershipLinkOpensTheOffer)
{
    m_game->AppendSystemText("<e=l>成为会员<>\r\n");
    ClickShownText("成为会员");
    EXPECT_EQ(1, m_offers);
    // A link text without live links in a player's line does nothing.
    m_game->SendMessage(WM_CHAT_APPEND, reinterpret_cast<WPARAM>("<e=l>再成为会员<>\r\n"));
    ClickShownText("再成为会员");
    EXPECT_EQ(1, m_offers);
    // A picture link that names no local file is refused.
    m_game->SendMessage(WM_CHAT_LINK_CLICKED, reinterpret_cast<WPARAM>("http://127.0.0.1/a.JPG"), 0);
    EXPECT_EQ(1, m_offers);
}

TEST_F(CardGameChatViewTest, TheGamesPaneIsTheGameNotificationsChatPane)
{
    CCardGameChatPane* pane = m_game;
    std::vector<unsigned char> ready(4, 0);
    PutInt32LE(&ready[0], 100);
    pane->AddReadyLine(ready.data(), 4);
    EXPECT_TRUE(Contains(" 甲 已经开始\r")) << ChatText();
    // The framework's notifications reach the same pane through the shared base.
    CGameChatNotifyPane* framework = pane;
    framework->OnRandomTableAssigned();
    EXPECT_TRUE(Contains("您已经被随机分配到第5桌")) << ChatText();
}

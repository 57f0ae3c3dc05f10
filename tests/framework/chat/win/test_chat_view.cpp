// The chat pane as a real window beside the local server: lines typed and
// sent reach the other client, the guard holds back a second line within two
// seconds, and the table's notifications show as chat notices.
#include "chat_fixture.h"

#include "framework/app/common/room_bits.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/game_notify_handler.h"
#include "support/le_int32.h"
#include "tests/common/temp_file.h"

#include <cstdio>
#include <cstring>

namespace
{
class CPaneHandler : public CGameNotifyHandler
{
public:
    explicit CPaneHandler(CGameChatNotifyPane* chat) : m_chat(chat) {}

protected:
    CGameChatNotifyPane* GetChatPane() override { return m_chat; }

private:
    CGameChatNotifyPane* m_chat;
};

std::vector<unsigned char> Body(std::size_t size, std::initializer_list<std::pair<int, std::int32_t>> ints)
{
    std::vector<unsigned char> body(size, 0);
    for (const auto& i : ints)
        PutInt32LE(&body[static_cast<std::size_t>(i.first)], i.second);
    return body;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
}

TEST_F(ChatViewTest, EnterSendsTheLineAndTheGuardHoldsTheNextForTwoSeconds)
{
    m_view->SendMessage(WM_TABLE_ENTERED);
    EXPECT_TRUE(m_view->GetInputBox().IsWindowVisible());
    EXPECT_TRUE(Contains(ChatText(), " 欢迎来到华东区\r 您的位置：新手房 第5桌\r")) << ChatText();

    const DWORD start = ::GetTickCount();
    TypeAndEnter("你好");
    CString left;
    m_view->GetInputBox().GetWindowText(left);
    EXPECT_EQ("", left.str());
    ASSERT_EQ(1, m_view->GetInputBox().GetCount());
    EXPECT_EQ("你好", m_view->GetInputBox().GetLBText(0).str());

    // Right behind it, within two seconds: nothing goes out and the text stays.
    TypeAndEnter("again");
    const bool held = WithinSendInterval(start);
    std::vector<std::string> lines = PeerLines(1, 30000);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("你好", lines[0]);
    // The server echoes a line sent without a local copy to its sender too.
    EXPECT_EQ(1u, m_ownNotify.WaitFor(REQ_CHAT, 1, 30000).size());
    m_view->GetInputBox().GetWindowText(left);
    if (held)
        EXPECT_EQ("again", left.str());

    // Later, an 80-byte line goes out as its first 61 bytes; held back,
    // "again" never went before it.
    PumpFor(2000);
    TypeAndEnter(std::string(80, 'x').c_str());
    lines = PeerLines(held ? 2 : 3, 30000);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::string(61, 'x'), lines.back());
    if (held)
        EXPECT_EQ(2u, lines.size());
}

TEST_F(ChatViewTest, SendWithEchoShowsTheOwnLine)
{
    m_view->SendMessage(WM_CHAT_SET_INPUT, reinterpret_cast<WPARAM>("早上好"));
    m_view->SendChatText();
    ASSERT_EQ(1u, PeerLines(1, 30000).size());
    EXPECT_TRUE(Contains(ChatText(), " 我说：早上好\r")) << ChatText();
    // No copy comes back from the server for this one.
    EXPECT_TRUE(m_ownNotify.WaitFor(REQ_CHAT, 1, 300).empty());
}

TEST_F(ChatViewTest, AnotherPlayersLineArrivesAsANoticeWithItsMarkup)
{
    ChatRecord record;
    record.head.userId = 200;
    record.head.roomId = 9;
    record.head.tableNo = 4;
    record.head.chairNo = 1;
    record.text = "<c=255>红色<e=l,l=http://127.0.0.1/x>链接";
    unsigned char bytes[CHAT_RECORD_SIZE];
    WriteChatRecord(bytes, record);
    CString text;
    int length = CHAT_RECORD_SIZE;
    std::int32_t result = 0;
    m_peer.SendRequest(text, REQ_CHAT, length, bytes, result, nullptr, 0);
    const std::vector<Received> got = m_ownNotify.WaitFor(REQ_CHAT, 1, 30000);
    ASSERT_EQ(1u, got.size());

    CPaneHandler handler(m_view);
    handler.Dispatch(got[0].id, reinterpret_cast<const unsigned char*>(got[0].body.data()),
                     static_cast<int>(got[0].body.size()));
    const std::string shown = ChatText();
    ASSERT_TRUE(Contains(shown, " 乙说：红色链接\r")) << shown;
    // Red, and the link tag of a player's line is no link.
    CChatRichEdit& chat = m_view->GetChatControl();
    // Rich edit positions count characters, not bytes.
    const std::string before = shown.substr(0, shown.find("红色"));
    const long red = ::MultiByteToWideChar(CP_ACP, 0, before.data(), static_cast<int>(before.size()), nullptr, 0);
    chat.SetSel(red, red + 1);
    CHARFORMATA cf = {};
    cf.cbSize = sizeof cf;
    chat.SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    EXPECT_EQ(COLORREF(255), cf.crTextColor);
    int sign = 0;
    EXPECT_TRUE(chat.GetLinkTarget("链接", sign).IsEmpty());
    // The program's own lines carry live links, with their sign flag.
    m_view->AppendSystemText("<e=lp,l=http://127.0.0.1/x>看这里<>\r\n");
    EXPECT_EQ("http://127.0.0.1/x", chat.GetLinkTarget("看这里", sign).str());
    EXPECT_EQ(1, sign);
}

TEST_F(ChatViewTest, NoticesOfTheTable)
{
    CPaneHandler handler(m_view);
    auto feed = [&](int id, const std::vector<unsigned char>& body) {
        handler.Dispatch(id, body.data(), static_cast<int>(body.size()));
    };
    std::vector<unsigned char> called = Body(40, {{0, 200}, {16, 100}});
    feed(REQ_CALL_PLAYER, called);
    std::vector<unsigned char> system = Body(60, {{0, 100}, {8, 8}});
    std::memcpy(&system[36], "hi", 2);
    feed(REQ_SYSTEM_CHAT, system);
    feed(REQ_SYSTEM_CHAT, Body(20, {{8, 2}}));   // short: refused
    std::vector<unsigned char> silver = Body(28, {{0, 200}, {4, 1}, {8, 3}, {12, 50}, {20, 500}});
    feed(REQ_SILVER_CHANGED, silver);
    std::vector<unsigned char> member = Body(12, {{0, 300}, {4, 0}, {8, 1}});
    m_view->OnMemberChanged(member.data(), static_cast<int>(member.size()));   // another's watcher: skipped
    member = Body(12, {{0, 200}, {4, 1}, {8, 1}});
    m_view->OnMemberChanged(member.data(), static_cast<int>(member.size()));
    m_view->OnWatcherJoined(&m_app.GetTables().watchers[0]);
    m_view->OnPlayerLeft(m_app.GetTables().seats[0]);

    const std::string shown = ChatText();
    EXPECT_TRUE(Contains(shown, " 乙呼叫 甲\r")) << shown;
    EXPECT_TRUE(Contains(shown, " 我说：hi")) << shown;
    EXPECT_TRUE(Contains(shown, "【系统】乙领取了低保到游戏, 共50两银子 \r【系统】当前基础银为500两 \r")) << shown;
    EXPECT_FALSE(Contains(shown, "丙成为了会员"));
    EXPECT_TRUE(Contains(shown, " 乙成为了会员 \r")) << shown;
    EXPECT_TRUE(Contains(shown, " 丙进入旁观 \r")) << shown;
    EXPECT_TRUE(Contains(shown, " 您离开第5桌 \r")) << shown;
}

TEST_F(ChatViewTest, AHiddenTableRoomHidesTheTableFromPlayersButNotFromWatchers)
{
    m_app.GetTables().room.SetRoomConfig(ROOM_CONFIG_HIDE_TABLE_NO);
    m_view->SendMessage(WM_TABLE_ENTERED);
    m_view->OnPlayerSatDown(m_app.GetTables().seats[1]);
    std::string shown = ChatText();
    EXPECT_TRUE(Contains(shown, " 您的位置：新手房 \r")) << shown;
    EXPECT_FALSE(Contains(shown, "进入第")) << shown;

    m_app.Launch().lookOn = 1;
    m_view->OnPlayerSatDown(m_app.GetTables().seats[1]);
    shown = ChatText();
    EXPECT_TRUE(Contains(shown, " 乙进入第5桌 \r")) << shown;
}

TEST_F(ChatViewTest, InputRowLayoutPhrasesClearingAndLotteryLines)
{
    CRect client;
    m_view->GetClientRect(&client);
    CRect box;
    CRect face;
    CRect chat;
    m_view->GetInputBox().GetWindowRect(&box);
    m_view->GetFaceButton().GetWindowRect(&face);
    m_view->GetChatControl().GetWindowRect(&chat);
    const int row = box.Height();
    ASSERT_GT(row, 0);
    // The face button is a square at the right end of the input row, under the display.
    EXPECT_EQ(row, face.Width());
    EXPECT_EQ(row, face.Height());
    EXPECT_EQ(face.left, box.right);
    EXPECT_EQ(client.Height() - row, chat.Height());
    EXPECT_EQ(client.Width(), chat.Width());
    m_view->ShowFaceButton(false);
    m_view->GetInputBox().GetWindowRect(&box);
    m_view->GetFaceButton().GetWindowRect(&face);
    EXPECT_EQ(client.Width(), box.Width());
    EXPECT_EQ(0, face.Width());

    const std::string phrases = TestTempPath("phrases.txt");
    {
        FILE* f = std::fopen(phrases.c_str(), "wb");
        std::fputs("  快点吧 \r\n\r\n再来一局\r\n", f);
        std::fclose(f);
    }
    m_view->LoadPhrases(phrases.c_str());
    std::remove(phrases.c_str());
    // A blank line is kept as an empty phrase.
    ASSERT_EQ(3, m_view->GetInputBox().GetCount());
    EXPECT_EQ("快点吧", m_view->GetInputBox().GetLBText(0).str());
    EXPECT_EQ("", m_view->GetInputBox().GetLBText(1).str());
    EXPECT_EQ("再来一局", m_view->GetInputBox().GetLBText(2).str());

    // Lottery lines go through the application's chat service.
    std::vector<unsigned char> broadcast = Body(60, {{16, 1}});
    std::memcpy(&broadcast[20], "乙", 2);
    std::memcpy(&broadcast[52], "好运", 4);
    CPaneHandler handler(m_view);
    handler.Dispatch(REQ_LOTTERY_BROADCAST, broadcast.data(), static_cast<int>(broadcast.size()));
    EXPECT_TRUE(Contains(ChatText(), "收到广播[抽奖]\r来自:乙, 信息:好运\r")) << ChatText();

    m_view->SendMessage(WM_CHAT_CLEAR);
    EXPECT_EQ("", ChatText());
}

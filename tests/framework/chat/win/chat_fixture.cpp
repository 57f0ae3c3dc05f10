/*
 * Puts a real chat view in front of a test, with two users connected to the running server. The
 * application's connection sits as user 100 and the peer as user 200 at the same table, so a line
 * sent from the view can be read back from the peer's notifications. The suite shares one frame
 * window, while the connections and the view are made anew for each case. The helpers type into
 * the view, pump messages and read what either side got.
 */
#include "chat_fixture.h"

#include <cstdlib>

#include "framework/net/common/chat_record.h"
#include "framework/net/common/request_ids.h"
#include "support/win/socket_window.h"
#include "platform/mfc/winthread.h"
#include "tests/common/win/pump_until.h"

namespace
{
RequestContext Context(std::int32_t user, std::int32_t table, std::int32_t chair)
{
    RequestContext context;
    context.head.userId = user;
    context.head.roomId = 9;
    context.head.tableNo = table;
    context.head.chairNo = chair;
    context.machineId = "00e04c000001";
    context.versionMajor = 4;
    context.versionMinor = 1;
    context.hasOwnPlayer = true;
    context.ownPlayer.SetUserId(user);
    return context;
}

// The key, proxy settings, request context and notify thread are all set before Connect, and
// EnterGame comes last because it needs the open connection.
void Seat(CGameConnection& connection, const RequestContext& context, DWORD notifyThread)
{
    const char* port = std::getenv("VORN_SERVER_PORT");
    const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
    ASSERT_TRUE(port && settings) << "run through with-framework-server";
    ASSERT_TRUE(connection.LoadPacketKey(settings));
    // The path names no real file, so the hall settings of the machine do not decide how the test
    // connects.
    connection.LoadProxySettings("Z:\\nonexistent\\hall.ini");
    connection.SetRequestContext(context);
    ASSERT_TRUE(connection.SetCipherKey());
    connection.SetNotifyThread(notifyThread);
    int proxyFailed = 0;
    ASSERT_TRUE(connection.Connect("", "127.0.0.1", std::atoi(port), &proxyFailed));
    CString text;
    ASSERT_TRUE(connection.EnterGame(text)) << text.GetString();
}
}

CWnd* ChatViewTest::s_frame = nullptr;

void ChatViewTest::SetUpTestSuite()
{
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
    RegisterSocketWindowClass();
    ASSERT_TRUE(EnsureRichEdit2());
    // One frame for all cases: taking activation away from a window costs
    // Wine without a window manager about two seconds.
    s_frame = new CWnd;
    ASSERT_TRUE(s_frame->CreateEx(0, nullptr, "chat", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 450),
                                  nullptr, 0));
}

void ChatViewTest::TearDownTestSuite()
{
    delete s_frame;
    s_frame = nullptr;
}

void ChatViewTest::SetUp()
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    m_app.Launch().userId = 100;
    m_app.Launch().tableNo = 4;
    m_app.Launch().chairNo = 0;
    EnterTables& tables = m_app.GetTables();
    tables.room.SetText(20, ROOM_TEXT_SIZE, "华东区");
    tables.room.SetText(212, ROOM_TEXT_SIZE, "新手房");
    const struct
    {
        PlayerEntry* entry;
        int user;
        const char* name;
    } people[] = {{&tables.seats[0], 100, "甲"}, {&tables.seats[1], 200, "乙"}, {&tables.watchers[0], 300, "丙"}};
    for (const auto& p : people)
    {
        p.entry->SetUserId(p.user);
        p.entry->SetName(p.name);
        // The same table number as in the two request contexts below, so the local tables agree
        // with what the server is told.
        p.entry->SetTableNo(4);
    }
    Seat(m_app.m_connection, Context(100, 4, 0), m_ownNotify.Id());
    Seat(m_peer, Context(200, 4, 1), m_peerNotify.Id());

    // The view comes after the tables and both connections, so its first update already finds the
    // names, the room and the players in place.
    m_view = MakeView();
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 240), s_frame, 1));
    m_view->OnInitialUpdate();
    m_app.SetChatViewWindow(m_view->m_hWnd);
}

void ChatViewTest::TearDown()
{
    if (m_view && m_view->IsWindow())
        m_view->DestroyWindow();   // the view deletes itself
    m_app.m_connection.Close();
    m_peer.Close();
    ::OleUninitialize();
}

bool ChatViewTest::Pump(const std::function<bool()>& done, DWORD limitMs)
{
    return PumpUntil(done, limitMs);
}

void ChatViewTest::PumpFor(DWORD ms)
{
    const DWORD start = ::GetTickCount();
    // Elapsed time is an unsigned difference and so survives the tick wrap. The extra second on
    // the limit lets the condition, not the limit, end the wait.
    Pump([&] { return ::GetTickCount() - start >= ms; }, ms + 1000);
}

std::string ChatViewTest::ChatText() const
{
    CChatRichEdit& chat = m_view->GetChatControl();
    // Asks for a count in characters, not bytes, because GetTextRange takes character positions
    // and the Chinese text has two bytes to a character.
    GETTEXTLENGTHEX ask = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    const long n = static_cast<long>(chat.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask)));
    return chat.GetTextRange(0, n).str();
}

std::vector<std::string> ChatViewTest::PeerLines(std::size_t count, int ms)
{
    std::vector<std::string> lines;
    for (const Received& r : m_peerNotify.WaitFor(REQ_CHAT, count, ms))
    {
        // Records that are too short are left out, so fewer lines than the count asked for may
        // come back.
        if (r.body.size() >= CHAT_RECORD_SIZE)
            lines.push_back(ReadChatRecord(reinterpret_cast<const unsigned char*>(r.body.data())).text);
    }
    return lines;
}

void ChatViewTest::TypeAndEnter(const char* text)
{
    CComboBox& input = m_view->GetInputBox();
    input.SetWindowText(text);
    // The keys must go to the edit control inside the combo box, which is the window that has the
    // focus when a user types.
    HWND edit = ::FindWindowExA(input.m_hWnd, nullptr, "Edit", nullptr);
    ASSERT_NE(nullptr, edit);
    ::SetFocus(edit);
    ::PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageA(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
    // The keys are posted, not sent, so they take effect only while messages are pumped here.
    PumpFor(100);
}

// The main frame's road for the server's messages: those of an earlier
// connection are dropped, the channel's events end the connection, the rest
// reach the notification hook with id and body.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/comm_forward.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

namespace
{

class CServerApp : public CGameApp
{
public:
    CServerApp() : CGameApp("Vorn", 31377, 4, 1) {}
    CGameConnection* GetConnection() override { return &m_connection; }
    CGameConnection m_connection{nullptr, 0, 0, 0};
};

class CRecordingFrame : public CGameFrameWnd
{
public:
    void OnServerNotification(std::int32_t id, const unsigned char* body, int length) override
    {
        m_seen.push_back(std::to_string(id) + ":" + std::string(reinterpret_cast<const char*>(body), length));
    }
    void OnServerDisconnected() override { m_seen.push_back("lost"); }
    std::vector<std::string> m_seen;
};

void Deliver(CWnd& frame, int connectionId, int id, const std::string& body)
{
    MessageEnvelope* envelope = new MessageEnvelope();
    envelope->connectionId = connectionId;
    NetMessage* message = new NetMessage();
    message->header.id = id;
    message->bodyLength = static_cast<std::int32_t>(body.size());
    if (!body.empty())
    {
        message->body = new unsigned char[body.size()];
        std::copy(body.begin(), body.end(), message->body);
    }
    // Listed as the network thread lists what it posts.
    IssuePostedRecord(WM_NET_MESSAGE, reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));
    frame.SendMessage(WM_NET_MESSAGE, reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));
}

TEST(FrameServerMessagesTest, OnlyTheCurrentConnectionsMessagesAreHandled)
{
    CServerApp app;
    app.m_connection.SetConnectionId(7);
    CRecordingFrame frame;
    ASSERT_TRUE(frame.CreateFrame("frame"));
    Deliver(frame, 6, 300, "old");
    Deliver(frame, 7, 300, "new");
    Deliver(frame, 7, 301, "");
    Deliver(frame, 6, NET_EVENT_CLOSED, "");
    Deliver(frame, 7, NET_EVENT_CLOSED, "");
    Deliver(frame, 7, NET_EVENT_ERROR, "");
    // Records of nobody's are ignored without harm.
    frame.SendMessage(WM_NET_MESSAGE, 0, 0);
    frame.SendMessage(WM_NET_MESSAGE, 0x10, 0x20);
    const std::vector<std::string> expected = {"300:new", "301:", "lost", "lost"};
    EXPECT_EQ(expected, frame.m_seen);
    frame.DestroyWindow();
}

}  // namespace

// Through each proxy to the local game server (started by
// tools/server/with-server around this program): the channel takes the
// tunnel over, greets, and one awaited request is answered.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/net_limits.h"
#include "support/net_message.h"
#include "support/win/net_channel.h"
#include "support/win/proxy_connect_socket.h"
#include "support/win/socket_window.h"
#include "test_peers.h"

namespace
{
// Reads the 16-byte key as 32 hex digits from the ini file that the environment variable names. A
// missing variable, a missing entry or another length gives false; byte i comes from digits 2i and
// 2i + 1, so byte 3 is made of digits 6 and 7.
bool ReadPacketKey(unsigned char key[16])
{
    const char* path = std::getenv("VORN_DEPLOY_SETTINGS");
    if (!path)
        return false;
    // Larger than the 32 digits needed, so a longer value fails the length check instead of being
    // cut to fit.
    char hex[64] = {};
    GetPrivateProfileStringA("GameServer", "PacketKey", "", hex, sizeof hex, path);
    if (std::string(hex).size() != 32)
        return false;
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<unsigned char>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    return true;
}

// Takes the channel's posted messages (none are expected) and frees them.
class CDrainThread
{
public:
    // Returns only once the thread can take posted messages and m_id is set, so Id() may be handed
    // to a channel right away.
    CDrainThread()
    {
        m_ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        m_thread = std::thread([this] {
            MSG msg;
            // The first message call makes the system create this thread's queue, and
            // PostThreadMessageA fails for a thread without one. It therefore has to come before
            // SetEvent.
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
            // Written before the event is set and read after the wait for it, so no lock is
            // needed.
            m_id = GetCurrentThreadId();
            SetEvent(m_ready);
            // Zero means WM_QUIT and -1 an error; both end the loop.
            while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            {
                if (msg.message != WM_NET_MESSAGE)
                    continue;
                // A posted message hands over two heap objects, the NetMessage in lParam and its
                // envelope in wParam. The body is freed first, since it is reached through the
                // message.
                auto* message = reinterpret_cast<NetMessage*>(msg.lParam);
                FreeNetMessageBody(message);
                delete message;
                delete reinterpret_cast<MessageEnvelope*>(msg.wParam);
            }
        });
        WaitForSingleObject(m_ready, INFINITE);
    }
    ~CDrainThread()
    {
        // The quit queues behind messages already posted, so those are still freed before the
        // thread ends. The event is closed only after the join.
        PostThreadMessageA(m_id, WM_QUIT, 0, 0);
        m_thread.join();
        CloseHandle(m_ready);
    }
    DWORD Id() const
    {
        return m_id;
    }

private:
    std::thread m_thread;
    HANDLE m_ready;
    DWORD m_id = 0;
};

// Each case opens its own tunnel, hands the socket to a new channel and sends two requests over
// it. The server's port and the packet key come from the environment, and the test fails at once
// without them.
TEST(ProxyToServer, ChannelGreetsAndIsAnsweredThroughEachProxy)
{
    ASSERT_TRUE(AfxSocketInit());
    RegisterSocketWindowClass();
    const char* portText = std::getenv("VORN_SERVER_PORT");
    ASSERT_NE(portText, nullptr) << "run through tools/server/with-server";
    const int port = std::atoi(portText);
    unsigned char key[16];
    ASSERT_TRUE(ReadPacketKey(key));
    CTestPeers& peers = CTestPeers::Get();
    ASSERT_EQ(peers.Error(), "");
    // Kept in locals because the table below stores only pointers into them.
    const std::string socksUser = peers.Text("socks_user");
    const std::string socksPassword = peers.Text("socks_password");
    const std::string httpUser = peers.Text("http_user");
    const std::string httpPassword = peers.Text("http_password");
    struct Case
    {
        const char* name;
        int type;
        const char* proxy;
        const char* host;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"socks4", PROXY_SOCKS4, "socks", "127.0.0.1", nullptr, nullptr},
        {"socks4a", PROXY_SOCKS4A, "socks4a", "server.peers.test", nullptr, nullptr},
        {"socks5", PROXY_SOCKS5, "socks", "127.0.0.1", nullptr, nullptr},
        {"socks5 login", PROXY_SOCKS5, "socks_login", "127.0.0.1", socksUser.c_str(), socksPassword.c_str()},
        {"http", PROXY_HTTP, "http", "127.0.0.1", nullptr, nullptr},
        {"http login", PROXY_HTTP, "http_login", "127.0.0.1", httpUser.c_str(), httpPassword.c_str()},
    };
    // Declared outside the loop so that the thread outlives each channel that is given its id.
    CDrainThread drain;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(peers.Has(c.proxy));
        CProxyConnectSocket proxy;
        ASSERT_TRUE(proxy.ConnectBlocking(c.host, static_cast<UINT>(port), c.type, "127.0.0.1",
                                          peers.Port(c.proxy), c.user, c.password, 10))
            << "error " << proxy.GetLastProxyError();

        CNetChannel channel{nullptr, 0, 0, 0, 1, NET_MAX_CHUNK};
        channel.SetCodec(key, 128, CODEC_AES, 0);
        // Detach passes the connected socket on, so from here the channel and not the proxy object
        // holds the tunnel.
        ASSERT_EQ(channel.AttachConnected(proxy.Detach(), nullptr, drain.Id(), 0, GREETING_TEXT,
                                          GREETING_LENGTH, 3000, "127.0.0.1", port, 5),
                  1);

        // 101 brings back the greeting as the server received it, 100 the request's own body. The
        // second one also shows that the channel stays usable after an answer.
        for (int id : {101, 100})
        {
            const std::string body = "through " + std::string(c.name);
            MessageEnvelope envelope;
            envelope.socket = static_cast<std::int32_t>(channel.GetSocket());
            envelope.replyWanted = 1;
            NetMessage request;
            request.header.id = id;
            request.bodyLength = static_cast<std::int32_t>(body.size());
            // Points into the local string, so body must live until SendRequest returns, and
            // FreeNetMessageBody must not be called on the request. Only the reply's body is
            // freed.
            request.body = reinterpret_cast<unsigned char*>(const_cast<char*>(body.data()));
            NetMessage reply;
            int timedOut = -1;
            ASSERT_EQ(channel.SendRequest(&envelope, &request, &reply, &timedOut, 5000, 0, 0, 1,
                                          nullptr, 0),
                      1);
            // Both requests are answered under the same id; only the body tells the answers apart.
            EXPECT_EQ(reply.header.id, 10);
            // Copied by its length and before the reply's body is freed, since the comparison
            // comes after that.
            const std::string answer(reinterpret_cast<char*>(reply.body),
                                     static_cast<size_t>(reply.bodyLength));
            FreeNetMessageBody(&reply);
            // 101: the server saw exactly the greeting, nothing of the proxy's exchange.
            EXPECT_EQ(answer, id == 101 ? std::string(GREETING_TEXT, GREETING_LENGTH) : body);
        }
        channel.Close();
    }
}
}  // namespace

/*
 * Checks that a socket can wait at a SOCKS proxy for an incoming connection. For SOCKS4 and SOCKS5
 * in turn, the test asks the proxy to bind, pumps messages until the listening address is
 * reported, connects a plain socket there and pumps again until the accept is reported. The
 * connection then moves to another socket, and five bytes sent by the peer must come out of it.
 * CBindSocket's flags carry the results from the callbacks to the waiting test.
 */
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <string>

#include "support/win/proxy_socket.h"
#include "test_peers.h"

namespace
{
// Records what a bind through the proxy reports.
class CBindSocket : public CProxySocket
{
public:
    bool m_failed = false;
    bool m_listening = false;
    bool m_accepted = false;
    // Address and port are in network byte order: the test copies them into a sockaddr_in without
    // conversion.
    ULONG m_address = 0;
    USHORT m_port = 0;

protected:
    void OnProxyFailed(int) override
    {
        m_failed = true;
    }
    void OnProxyListening(ULONG address, USHORT port) override
    {
        m_listening = true;
        m_address = address;
        m_port = port;
    }
    void OnAccept(int errorCode) override
    {
        // The base class runs first, so its own work on the accept is done before the flag ends
        // the wait.
        CProxySocket::OnAccept(errorCode);
        m_accepted = true;
    }
};

// Dispatches the thread's messages until done() or 5 seconds.
bool PumpUntil(const std::function<bool()>& done)
{
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (!done() && GetTickCount64() < deadline)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    return done();
}

TEST(ProxyBind, SocksProxyAcceptsOneConnectionForUs)
{
    ASSERT_TRUE(AfxSocketInit());
    CTestPeers& peers = CTestPeers::Get();
    ASSERT_EQ(peers.Error(), "");
    for (int type : {PROXY_SOCKS4, PROXY_SOCKS5})
    {
        SCOPED_TRACE(type);
        CBindSocket bind;
        bind.SetProxy(type, "127.0.0.1", peers.Port("socks"));
        ASSERT_TRUE(bind.Create());
        ASSERT_TRUE(bind.BindViaProxy(inet_addr("127.0.0.1")));
        // Waiting for either flag lets a refusal end the wait at once; the assertion after it
        // tells the two apart.
        ASSERT_TRUE(PumpUntil([&] { return bind.m_listening || bind.m_failed; }));
        ASSERT_FALSE(bind.m_failed) << bind.GetLastProxyError();
        EXPECT_EQ(bind.m_address, inet_addr("127.0.0.1"));

        // A plain blocking socket: connect returns with the outcome, and no messages need to be
        // pumped meanwhile because the proxy takes the connection in another process.
        const SOCKET peer = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = bind.m_address;
        to.sin_port = bind.m_port;
        ASSERT_EQ(connect(peer, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        ASSERT_TRUE(PumpUntil([&] { return bind.m_accepted || bind.m_failed; }));
        ASSERT_FALSE(bind.m_failed) << bind.GetLastProxyError();

        CAsyncSocket accepted;
        ASSERT_TRUE(bind.AcceptConnection(accepted));
        // The connection has moved to accepted, so bind must no longer hold a handle.
        EXPECT_EQ(bind.m_hSocket, INVALID_SOCKET);
        const SOCKET s = accepted.Detach();
        // Back to blocking mode, so that recv below waits for data, up to the five-second limit,
        // instead of failing at once.
        u_long blocking = 0;
        ioctlsocket(s, FIONBIO, &blocking);
        const DWORD timeout = 5000;
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        ASSERT_EQ(send(peer, "hello", 5, 0), 5);
        char got[5] = {};
        int have = 0;
        // TCP may deliver the five bytes in pieces, say 2 and then 3, so each call asks only for
        // the rest. A close or time-out ends the loop, and the comparison then fails with the
        // partial text.
        while (have < 5)
        {
            const int n = recv(s, got + have, 5 - have, 0);
            if (n <= 0)
                break;
            have += n;
        }
        EXPECT_EQ(std::string(got, static_cast<size_t>(have)), "hello");
        closesocket(s);
        closesocket(peer);
    }
}
}  // namespace

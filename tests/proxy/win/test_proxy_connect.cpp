/*
 * Exercises blocking connects through SOCKS and HTTP proxies, with and without logins, and the
 * failures a caller must be told of. The fixture's Connect finds the proxy's port by its peer name
 * and times the call into m_elapsed, and ExpectEcho proves a finished tunnel with an echo. Further
 * tests cover the log, the deadline, a quit message met during the wait, and user data sent too
 * early. The time bounds matter as much as the results, since a failure noticed only by the
 * time-out would otherwise pass.
 */
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/log.h"
#include "support/log_backend.h"
#include "support/win/proxy_connect_socket.h"
#include "test_peers.h"

namespace
{
// Long beside the bounds below: what ends early was not ended by the time-out.
constexpr int kTimeout = 60;
// In milliseconds, while kTimeout is in seconds: a call that ran out its 60 seconds cannot stay
// below this half.
constexpr ULONGLONG kPromptMs = 30000;

class ProxyConnect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxSocketInit());
        ASSERT_EQ(Peers().Error(), "");
    }

    static CTestPeers& Peers()
    {
        return CTestPeers::Get();
    }

    // Connects, measuring how long it took.
    BOOL Connect(CProxyConnectSocket& socket, const char* host, int port, int type,
                 const std::string& proxy, const char* user = nullptr,
                 const char* password = nullptr, int timeout = kTimeout)
    {
        const ULONGLONG start = GetTickCount64();
        // An empty proxy name means none and gives port 0. A name the peers did not announce gives
        // 0 as well, so the table of working proxies checks Has() first.
        const BOOL ok = socket.ConnectBlocking(host, static_cast<UINT>(port), type, "127.0.0.1",
                                               proxy.empty() ? 0 : Peers().Port(proxy), user,
                                               password, timeout);
        m_elapsed = GetTickCount64() - start;
        return ok;
    }

    // The tunnel carries data both ways, and nothing of the proxy's replies
    // is left in it: the echo returns exactly what was sent.
    static void ExpectEcho(CProxyConnectSocket& socket)
    {
        // The raw handle now belongs to this function, which closes it at the end. A failed ASSERT
        // in here returns only from this function, not from the calling test.
        const SOCKET s = socket.Detach();
        ASSERT_NE(s, INVALID_SOCKET);
        // Blocking mode makes recv wait for the echo, up to the limit set below.
        u_long blocking = 0;
        ioctlsocket(s, FIONBIO, &blocking);
        const DWORD timeout = 5000;
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        const std::string ping = "ping through the tunnel";
        ASSERT_EQ(send(s, ping.data(), static_cast<int>(ping.size()), 0), static_cast<int>(ping.size()));
        std::string echoed;
        char buffer[64];
        // The buffer is larger than the 23 bytes sent, so surplus bytes are caught too: one stray
        // byte of a proxy reply ahead of the echo would shift the text and break the equality.
        while (echoed.size() < ping.size())
        {
            const int n = recv(s, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            echoed.append(buffer, static_cast<size_t>(n));
        }
        EXPECT_EQ(echoed, ping);
        closesocket(s);
    }

    ULONGLONG m_elapsed = 0;
};

TEST_F(ProxyConnect, EachProxyReachesTheTarget)
{
    // These strings must outlive the table, which keeps only their c_str() pointers.
    const std::string socksUser = Peers().Text("socks_user");
    const std::string socksPassword = Peers().Text("socks_password");
    const std::string httpUser = Peers().Text("http_user");
    const std::string httpPassword = Peers().Text("http_password");
    struct Case
    {
        const char* name;
        int type;
        const char* proxy;
        const char* host;
        const char* user;
        const char* password;
    };
    // The next test shows that echo.peers.test does not resolve on this side, so its SOCKS4a case
    // can pass only if the name itself goes to the proxy.
    const Case cases[] = {
        {"direct", PROXY_NONE, "", "127.0.0.1", nullptr, nullptr},
        {"socks4 dante", PROXY_SOCKS4, "socks", "127.0.0.1", nullptr, nullptr},
        {"socks4a by name", PROXY_SOCKS4A, "socks4a", "echo.peers.test", nullptr, nullptr},
        {"socks4a resolved here", PROXY_SOCKS4A, "socks4a", "localhost", nullptr, nullptr},
        {"socks5 dante", PROXY_SOCKS5, "socks", "127.0.0.1", nullptr, nullptr},
        {"socks5 dante login", PROXY_SOCKS5, "socks_login", "127.0.0.1", socksUser.c_str(),
         socksPassword.c_str()},
        {"http tinyproxy", PROXY_HTTP, "http", "localhost", nullptr, nullptr},
        {"http tinyproxy login", PROXY_HTTP, "http_login", "127.0.0.1", httpUser.c_str(),
         httpPassword.c_str()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A missing peer fails the test but lets the other cases run. The direct case has an empty
        // name and skips the check.
        if (*c.proxy && !Peers().Has(c.proxy))
        {
            ADD_FAILURE() << "peer missing: " << c.proxy;
            continue;
        }
        CProxyConnectSocket socket;
        ASSERT_TRUE(Connect(socket, c.host, Peers().Port("echo"), c.type, c.proxy, c.user, c.password))
            << "error " << socket.GetLastProxyError();
        EXPECT_LT(m_elapsed, kPromptMs);
        EXPECT_EQ(socket.GetLastProxyError(), 0);
        ExpectEcho(socket);
    }
}

TEST_F(ProxyConnect, FailuresAreReportedAtOnce)
{
    struct Case
    {
        const char* name;
        int type;
        const char* proxy;
        int targetPort;
        const char* user;
        const char* password;
        int error;
    };
    const std::string socksUser = Peers().Text("socks_user");
    const std::string httpUser = Peers().Text("http_user");
    const int echo = Peers().Port("echo");
    // Serves in two roles. As the target behind a working proxy it gives PROXYERR_FAILED; as the
    // proxy's own port, in the last case, it gives PROXYERR_UNREACHABLE.
    const int refused = Peers().Port("refused");
    // SOCKS5 tells a rejected password (PROXYERR_AUTH) from a proxy that accepts none of the
    // offered methods (PROXYERR_NO_METHOD). For HTTP, both login cases end as PROXYERR_FAILED.
    const Case cases[] = {
        {"socks5 wrong password", PROXY_SOCKS5, "socks_login", echo, socksUser.c_str(), "wrong", PROXYERR_AUTH},
        {"socks5 login missing", PROXY_SOCKS5, "socks_login", echo, nullptr, nullptr, PROXYERR_NO_METHOD},
        {"http wrong password", PROXY_HTTP, "http_login", echo, httpUser.c_str(), "wrong", PROXYERR_FAILED},
        {"http login missing", PROXY_HTTP, "http_login", echo, nullptr, nullptr, PROXYERR_FAILED},
        {"socks4 refused target", PROXY_SOCKS4, "socks", refused, nullptr, nullptr, PROXYERR_FAILED},
        {"socks5 refused target", PROXY_SOCKS5, "socks", refused, nullptr, nullptr, PROXYERR_FAILED},
        {"http refused target", PROXY_HTTP, "http", refused, nullptr, nullptr, PROXYERR_FAILED},
        {"socks5 proxy hangs up", PROXY_SOCKS5, "hangup", echo, nullptr, nullptr, PROXYERR_FAILED},
        {"http proxy hangs up", PROXY_HTTP, "hangup", echo, nullptr, nullptr, PROXYERR_FAILED},
        {"no proxy there", PROXY_SOCKS5, "refused", echo, nullptr, nullptr, PROXYERR_UNREACHABLE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CProxyConnectSocket socket;
        EXPECT_FALSE(Connect(socket, "127.0.0.1", c.targetPort, c.type, c.proxy, c.user, c.password));
        EXPECT_EQ(socket.GetLastProxyError(), c.error);
        EXPECT_LT(m_elapsed, kPromptMs);
        // A failed connect must leave no open handle behind in the object.
        EXPECT_EQ(socket.m_hSocket, INVALID_SOCKET);
    }

    CProxyConnectSocket direct;
    EXPECT_FALSE(Connect(direct, "127.0.0.1", refused, PROXY_NONE, ""));
    EXPECT_LT(m_elapsed, kPromptMs);

    // A plain SOCKS4 request can carry only an IPv4 address, so the name has to be resolved on
    // this side, and that fails before the proxy can help.
    CProxyConnectSocket unresolved;
    EXPECT_FALSE(Connect(unresolved, "echo.peers.test", echo, PROXY_SOCKS4, "socks"));
    EXPECT_EQ(unresolved.GetLastProxyError(), PROXYERR_UNRESOLVED);
    EXPECT_EQ(WSAGetLastError(), WSAEINVAL);

    CProxyConnectSocket unknown;
    // 9 is none of the types used above; the call must fail rather than fall back to one of them.
    EXPECT_FALSE(Connect(unknown, "127.0.0.1", echo, 9, "socks"));
}

TEST_F(ProxyConnect, LoginsNeverReachTheLog)
{
    const std::string prefix = "VornProxyLogTest";
    const std::string path = LogProgramFolder() + FormatLogFileName(prefix, LogLocalTime());
    // Text left by an earlier run could satisfy or break the searches below.
    std::remove(path.c_str());
    LogInit(prefix.c_str(), 0);
    const std::string socksUser = Peers().Text("socks_user");
    const std::string httpUser = Peers().Text("http_user");
    const char* secret = "Wrong-Secret-42";
    {
        // The inner scope destroys both sockets before LogShutdown, so anything logged up to their
        // end is in the file that gets searched.
        CProxyConnectSocket socks;
        EXPECT_FALSE(Connect(socks, "127.0.0.1", Peers().Port("echo"), PROXY_SOCKS5, "socks_login",
                             socksUser.c_str(), secret));
        CProxyConnectSocket http;
        EXPECT_FALSE(Connect(http, "127.0.0.1", Peers().Port("echo"), PROXY_HTTP, "http_login",
                             httpUser.c_str(), secret));
    }
    LogShutdown();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Closed first, because Windows does not delete a file that this stream still holds open.
    in.close();
    std::remove(path.c_str());
    // Shows that the failures were logged at all; without it, the searches for the secrets would
    // also pass on an empty file.
    EXPECT_NE(text.str().find("exchange failed"), std::string::npos) << text.str();
    for (const std::string& hidden : {std::string(secret), socksUser, httpUser})
        EXPECT_EQ(text.str().find(hidden), std::string::npos) << hidden;
}

// Messages keep coming while the proxy stays silent: the one deadline holds.
TEST_F(ProxyConnect, SilentProxyEndsByTheDeadline)
{
    // A timer without a window posts WM_TIMER to this thread, about 40 times in the two seconds. A
    // wait that started anew with each message would never run out.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
    CProxyConnectSocket socket;
    EXPECT_FALSE(Connect(socket, "127.0.0.1", Peers().Port("echo"), PROXY_HTTP, "silent",
                         nullptr, nullptr, 2));
    KillTimer(nullptr, timer);
    // The 100 ms below the two seconds allow for the coarse steps of the tick count.
    EXPECT_GE(m_elapsed, 1900u);
    EXPECT_LT(m_elapsed, 30000u);  // a restarted wait would never end
    EXPECT_EQ(socket.m_hSocket, INVALID_SOCKET);
}

TEST_F(ProxyConnect, QuitIsPostedAgain)
{
    // Posted before the connect, so the wait inside ConnectBlocking meets it. The call must give
    // up early and post the quit again, or the program's outer message loop would never learn of
    // it.
    PostQuitMessage(7);
    CProxyConnectSocket socket;
    EXPECT_FALSE(Connect(socket, "127.0.0.1", Peers().Port("echo"), PROXY_SOCKS5, "silent",
                         nullptr, nullptr, kTimeout));
    EXPECT_LT(m_elapsed, kPromptMs);
    MSG msg;
    // Also removes the quit, which would otherwise reach the next test that pumps messages. wParam
    // carries the exit code.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(ProxyConnect, UserDataWaitsWhileTheExchangeRuns)
{
    CProxyConnectSocket socket;
    socket.SetProxy(PROXY_SOCKS5, "127.0.0.1", Peers().Port("silent"));
    ASSERT_TRUE(socket.Create());
    // Only starts the exchange. No messages are pumped here and the proxy stays silent, so it is
    // still running when Send and Receive are tried.
    EXPECT_TRUE(socket.ConnectToHost("127.0.0.1", static_cast<UINT>(Peers().Port("echo"))));
    char byte = 'x';
    // Were this byte sent now, it would land in the middle of the proxy's handshake;
    // WSAEWOULDBLOCK tells the caller to try later.
    EXPECT_EQ(socket.Send(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    EXPECT_EQ(socket.Receive(&byte, 1), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    socket.Close();
}
}  // namespace

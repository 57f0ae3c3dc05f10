/*
 * Drives CAsyncSocket over loopback: one recording socket listens, a second connects to it, and a
 * third takes over the accepted connection. The overrides turn notifications into text in m_events
 * and m_received, and the test pumps its own thread's messages until the expected text shows up.
 * The steps build on each other, from accept through receive and detach to the peer's close, and
 * the last one connects to a name that cannot be resolved.
 */
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <string>

#include "platform/mfc/async_socket.h"

namespace
{
// Records the notifications it is told of.
class CRecordingSocket : public CAsyncSocket
{
public:
    std::string m_events;
    std::string m_received;

    void OnAccept(int error) override
    {
        m_events += error ? "accept-error " : "accept ";
    }
    void OnConnect(int error) override
    {
        m_events += error ? "connect-error " : "connect ";
    }
    void OnReceive(int) override
    {
        char buffer[64];
        const int n = Receive(buffer, sizeof buffer);
        if (n > 0)
            m_received.append(buffer, static_cast<size_t>(n));
    }
    void OnClose(int) override
    {
        m_events += "close ";
    }
};

// Waits in slices of at most 50 ms, so done() is asked again even when no message comes. The final
// done() is returned, so a condition met by the very last dispatch still counts.
bool PumpUntil(const std::function<bool()>& done, ULONGLONG ms = 30000)
{
    const ULONGLONG deadline = GetTickCount64() + ms;
    while (!done() && GetTickCount64() < deadline)
    {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    return done();
}

TEST(AsyncSocket, NotificationsArriveOnTheOwningThread)
{
    ASSERT_TRUE(AfxSocketInit());
    CRecordingSocket server;
    // Port 0 lets the system pick a free port; getsockname below reads it back for the client.
    ASSERT_TRUE(server.Create(0, SOCK_STREAM, CAsyncSocket::ALL_EVENTS, "127.0.0.1"));
    ASSERT_TRUE(server.Listen());
    sockaddr_in address = {};
    int length = sizeof address;
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);

    CRecordingSocket client;
    ASSERT_TRUE(client.Create());
    // FALSE with WSAEWOULDBLOCK means the connect is under way; its outcome comes later through
    // OnConnect.
    EXPECT_FALSE(client.Connect("127.0.0.1", ntohs(address.sin_port)));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
    ASSERT_TRUE(PumpUntil([&] {
        return client.m_events.find("connect") != std::string::npos &&
               server.m_events.find("accept") != std::string::npos;
    }));
    // The search above also ends on "connect-error ", so the exact text is compared here: one
    // notification, without an error.
    EXPECT_EQ(client.m_events, "connect ");

    CRecordingSocket accepted;
    ASSERT_TRUE(server.Accept(accepted));
    ASSERT_EQ(client.Send("abc", 3), 3);
    ASSERT_TRUE(PumpUntil([&] { return accepted.m_received == "abc"; }));

    // Detached: no more events reach the object, and the handle stays open.
    const SOCKET raw = accepted.Detach();
    EXPECT_EQ(accepted.m_hSocket, INVALID_SOCKET);
    client.Close();
    // The condition is never true, so this pumps for the full 300 ms and gives a stray close
    // notification time to show up.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(accepted.m_events, "");
    char byte;
    EXPECT_EQ(recv(raw, &byte, 1, 0), 0);  // the peer's orderly close
    closesocket(raw);

    EXPECT_FALSE(client.Connect("no-such-host.invalid", 80));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEINVAL);
}
}  // namespace

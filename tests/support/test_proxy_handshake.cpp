/*
 * Drives the client side of the SOCKS4, SOCKS4A, SOCKS5 and HTTP CONNECT handshakes against
 * scripted proxy replies, with no socket involved. Exchange builds a handshake, starts it and
 * keeps the bytes it wants sent. A test then alternates Take, which checks and clears those bytes,
 * with Reply, which feeds the proxy's answer and returns the resulting event. What remains in left
 * shows that the handshake did not swallow bytes belonging to the tunnelled connection.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/http_connect_handshake.h"
#include "support/proxy_handshake.h"

namespace
{
// Copying the bytes keeps them in network order in memory on any host, so Address(10, 0, 0, 7) is
// stored as 10, 0, 0, 7.
uint32_t Address(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    const unsigned char bytes[4] = {a, b, c, d};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Appends value by value, so zeros inside a message survive, which a C string literal would cut
// off. Taking int allows values such as 255 without a narrowing error.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// Plays the proxy's side: feeds a reply as the socket would, never more than
// the handshake wants at a time, and collects what the client sends.
struct Exchange
{
    explicit Exchange(int type, const ProxyTarget& target, const ProxyLogin& login = {},
                      int mode = PROXY_MODE_CONNECT)
        : handshake(MakeProxyHandshake(type, mode, target, login))
    {
        // Start runs in the body because it writes to sent, which is declared after handshake and
        // so is constructed later.
        start = handshake->Start(sent);
    }

    // Answers the event after the last byte fed; left holds what was not taken.
    ProxyEvent Reply(const std::string& reply)
    {
        ProxyEvent e;
        size_t at = 0;
        while (at < reply.size() && handshake->Wanted() > 0)
        {
            // Wanted is asked again before each piece, since the amount can change as the
            // handshake moves from one stage to the next.
            const size_t n = std::min(handshake->Wanted(), reply.size() - at);
            e = handshake->Feed(reinterpret_cast<const unsigned char*>(reply.data()) + at, n, sent);
            at += n;
            // Stops at the first event other than MORE, so a bind's LISTENING is returned before
            // any later reply is fed.
            if (e.kind != ProxyEvent::MORE)
                break;
        }
        left = reply.substr(at);
        return e;
    }

    std::string Take()
    {
        std::string s;
        // The swap empties sent, so the next Take shows just what was written since this one.
        s.swap(sent);
        return s;
    }

    std::unique_ptr<CProxyHandshake> handshake;
    ProxyEvent start;
    std::string sent;
    std::string left;
};

// Port 31377 is 0x7A91, which is why the expected requests carry the bytes 0x7A, 0x91.
const ProxyTarget kByAddress{Address(10, 0, 0, 7), "", 31377};
const ProxyTarget kByName{0, "game.example", 31377};

TEST(Socks4Handshake, ConnectByAddressAndByName)
{
    Exchange s4(PROXY_SOCKS4, kByAddress);
    EXPECT_EQ(s4.Take(), Bytes({4, 1, 0x7A, 0x91, 10, 0, 0, 7, 0}));
    // The reply is eight bytes long. Seven leave the handshake waiting, and the eighth completes
    // it without touching the "user" that follows.
    EXPECT_EQ(s4.Reply(Bytes({0, 90, 0, 0, 0, 0, 0})).kind, ProxyEvent::MORE);
    EXPECT_EQ(s4.Reply(Bytes({0, 'u', 's', 'e', 'r'})).kind, ProxyEvent::READY);
    EXPECT_EQ(s4.left, "user");
    EXPECT_EQ(s4.handshake->Wanted(), 0u);

    Exchange s4a(PROXY_SOCKS4A, kByName);
    // SOCKS4A marks a name with the address 0.0.0.1. The zero after it ends the empty user id, and
    // the host name follows with its own zero.
    EXPECT_EQ(s4a.Take(), Bytes({4, 1, 0x7A, 0x91, 0, 0, 0, 1, 0}) + "game.example" + '\0');
    EXPECT_EQ(s4a.Reply(Bytes({0, 90, 0, 0, 0, 0, 0, 0})).kind, ProxyEvent::READY);

    // Plain SOCKS4 has no field for a name, so Start itself fails before any reply.
    Exchange byName(PROXY_SOCKS4, kByName);
    EXPECT_EQ(byName.start.kind, ProxyEvent::FAILED);
    EXPECT_EQ(byName.start.error, PROXYERR_UNRESOLVED);
}

TEST(Socks4Handshake, RefusalAndBind)
{
    Exchange refused(PROXY_SOCKS4, kByAddress);
    const ProxyEvent e = refused.Reply(Bytes({0, 91, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(e.kind, ProxyEvent::FAILED);
    EXPECT_EQ(e.error, PROXYERR_FAILED);
    EXPECT_EQ(refused.handshake->Wanted(), 0u);

    Exchange bind(PROXY_SOCKS4, kByAddress, {}, PROXY_MODE_BIND);
    EXPECT_EQ(bind.Take()[1], 2);
    // A bind gets two replies: the first tells where the proxy listens, the second that the
    // awaited connection has arrived. The port stays in network order, hence the byte comparison.
    ProxyEvent listening = bind.Reply(Bytes({0, 90, 0x12, 0x34, 0, 0, 0, 0}));
    EXPECT_EQ(listening.kind, ProxyEvent::LISTENING);
    EXPECT_EQ(listening.address, 0u);  // the proxy's own address
    EXPECT_EQ(std::memcmp(&listening.port, "\x12\x34", 2), 0);
    EXPECT_EQ(bind.Reply(Bytes({0, 90, 0, 0, 1, 2, 3, 4})).kind, ProxyEvent::READY);
}

TEST(Socks5Handshake, WithoutLogin)
{
    Exchange s5(PROXY_SOCKS5, kByAddress);
    EXPECT_EQ(s5.Take(), Bytes({5, 1, 0}));
    EXPECT_EQ(s5.Reply(Bytes({5, 0})).kind, ProxyEvent::MORE);
    EXPECT_EQ(s5.Take(), Bytes({5, 1, 0, 1, 10, 0, 0, 7, 0x7A, 0x91}));
    EXPECT_EQ(s5.Reply(Bytes({5, 0, 0, 1, 127, 0, 0, 1, 0x10, 0x20}) + "data").kind,
              ProxyEvent::READY);
    EXPECT_EQ(s5.left, "data");
}

TEST(Socks5Handshake, LoginByName)
{
    Exchange s5(PROXY_SOCKS5, kByName, {true, "u", "p"});
    // Two methods are offered, login (2) before none (0), and the proxy picks one.
    EXPECT_EQ(s5.Take(), Bytes({5, 2, 2, 0}));
    s5.Reply(Bytes({5, 2}));
    EXPECT_EQ(s5.Take(), Bytes({1, 1, 'u', 1, 'p'}));
    // The error for a dropped connection depends on the stage: while the login answer is awaited
    // it counts as an authentication failure, after acceptance as a general one.
    EXPECT_EQ(s5.handshake->ErrorOnClose(), PROXYERR_AUTH);
    s5.Reply(Bytes({1, 0}));
    EXPECT_EQ(s5.Take(), Bytes({5, 1, 0, 3, 12}) + "game.example" + Bytes({0x7A, 0x91}));
    EXPECT_EQ(s5.handshake->ErrorOnClose(), PROXYERR_FAILED);
}

TEST(Socks5Handshake, RepliesOfEveryAddressTypeAreReadWhole)
{
    const std::string name(200, 'n');
    const std::string replies[] = {
        Bytes({5, 0, 0, 3, 200}) + name + Bytes({0, 80}),
        Bytes({5, 0, 0, 4}) + std::string(16, '\x01') + Bytes({0, 80}),
        Bytes({5, 0, 0, 3, 0, 0, 80}),
    };
    // Four fixed bytes, the address and two port bytes: 4 + 1 + 200 + 2 = 207 for the name, 4 + 16
    // + 2 = 22 for IPv6, and 4 + 1 + 0 + 2 = 7 for an empty name.
    const size_t sizes[] = {207, 22, 7};
    for (int i = 0; i < 3; ++i)
    {
        Exchange s5(PROXY_SOCKS5, kByAddress);
        s5.Reply(Bytes({5, 0}));
        // One byte short must still be MORE; the last byte then finishes the reply and the X stays
        // unread.
        EXPECT_EQ(s5.Reply(replies[i].substr(0, sizes[i] - 1)).kind, ProxyEvent::MORE);
        EXPECT_EQ(s5.Reply(replies[i].substr(sizes[i] - 1) + "X").kind, ProxyEvent::READY);
        EXPECT_EQ(s5.left, "X");
    }
}

TEST(Socks5Handshake, Failures)
{
    struct Case
    {
        ProxyLogin login;
        std::string replies;
        int error;
    };
    // Each string joins the replies of successive stages, which Reply splits by Wanted. In {5, 2,
    // 1, 1} the proxy chooses login, then answers it with the nonzero status 1.
    const Case cases[] = {
        {{}, Bytes({5, 255}), PROXYERR_NO_METHOD},
        {{}, Bytes({4, 0}), PROXYERR_VERSION},
        {{}, Bytes({5, 2}), PROXYERR_NO_CREDENTIALS},
        {{true, "u", "bad"}, Bytes({5, 2, 1, 1}), PROXYERR_AUTH},
        {{}, Bytes({5, 0, 5, 5, 0, 1, 0}), PROXYERR_FAILED},   // connection refused
        {{}, Bytes({5, 0, 5, 0, 0, 9, 0}), PROXYERR_FAILED},   // unknown address type
    };
    for (const Case& c : cases)
    {
        Exchange s5(PROXY_SOCKS5, kByAddress, c.login);
        const ProxyEvent e = s5.Reply(c.replies);
        EXPECT_EQ(e.kind, ProxyEvent::FAILED);
        EXPECT_EQ(e.error, c.error);
    }
}

TEST(Socks5Handshake, FieldsLongerThanOneLengthByteAreRefused)
{
    // A length of 256 does not fit in one byte, so Start must refuse it; 255 is the longest field
    // that passes, and an empty password is accepted.
    const std::string big(256, 'x');
    Exchange user(PROXY_SOCKS5, kByAddress, {true, big, "p"});
    EXPECT_EQ(user.start.error, PROXYERR_AUTH);
    Exchange password(PROXY_SOCKS5, kByAddress, {true, "u", big});
    EXPECT_EQ(password.start.error, PROXYERR_AUTH);
    Exchange host(PROXY_SOCKS5, {0, big, 80});
    EXPECT_EQ(host.start.kind, ProxyEvent::FAILED);
    Exchange longest(PROXY_SOCKS5, {0, std::string(255, 'h'), 80}, {true, std::string(255, 'u'), ""});
    EXPECT_EQ(longest.start.kind, ProxyEvent::MORE);
}

TEST(HttpConnectHandshake, RequestWithAndWithoutLogin)
{
    Exchange plain(PROXY_HTTP, kByName);
    EXPECT_EQ(plain.Take(),
              "CONNECT game.example:31377 HTTP/1.1\r\nHost: game.example:31377\r\n\r\n");
    Exchange byAddress(PROXY_HTTP, kByAddress);
    EXPECT_EQ(byAddress.Take().substr(0, 33), "CONNECT 10.0.0.7:31377 HTTP/1.1\r\n");

    // Long credentials still give one header line each.
    const std::string user(60, 'u');
    Exchange login(PROXY_HTTP, kByName, {true, user, "secret"});
    const std::string request = login.Take();
    // "dXV1" is the Base64 form of "uuu", the first three letters of the user name.
    const std::string basic = "dXV1";
    // The leading line break keeps this search from matching the tail of Proxy-Authorization.
    EXPECT_NE(request.find("\r\nAuthorization: Basic " + basic), std::string::npos);
    const size_t header = request.find("Proxy-Authorization: Basic ");
    ASSERT_NE(header, std::string::npos);
    const size_t end = request.find("\r\n", header);
    // The header name and "Basic " take 27 characters. User, colon and password make 60 + 1 + 6 =
    // 67 bytes, which encode to 23 groups of 4, or 92 characters with no line break among them.
    EXPECT_EQ(end - header, 27 + (61 + 6 + 2) / 3 * 4);
    EXPECT_EQ(request.substr(request.size() - 4), "\r\n\r\n");
}

TEST(HttpConnectHandshake, HostCannotAddHeaders)
{
    // The host is copied into the request line and the Host header, so line breaks, blanks,
    // control characters and an empty name must fail before anything is sent.
    for (const char* host : {"evil\r\nX-Injected: 1", "a b", "tab\there", "", "\x7f"})
    {
        Exchange e(PROXY_HTTP, {0, host, 80});
        EXPECT_EQ(e.start.kind, ProxyEvent::FAILED) << host;
        EXPECT_EQ(e.sent, "");
    }
}

TEST(HttpConnectHandshake, Replies)
{
    Exchange ok(PROXY_HTTP, kByName);
    EXPECT_EQ(ok.Reply("HTTP/1.1 200 Connection established\r\nProxy-agent: x\r\n\r\nGREET").kind,
              ProxyEvent::READY);
    EXPECT_EQ(ok.left, "GREET");

    struct Case
    {
        const char* reply;
        size_t leftAfterFailure;  // bytes never read: the failure came early
    };
    // The status line decides: a 407 fails at its end, leaving the 8 bytes of "X: y" and two line
    // breaks. The SSH banner fails on its first byte, leaving 10 of 11.
    const Case failures[] = {
        {"HTTP/1.1 407 Proxy Authentication Required\r\nX: y\r\n\r\n", 8},
        {"HTTP/1.0 502 Bad Gateway\r\n\r\n", 2},
        {"SSH-2.0-x\r\n", 10},
        {"HTTP/1.1\r\n\r\n", 2},
    };
    for (const Case& c : failures)
    {
        Exchange e(PROXY_HTTP, kByName);
        const ProxyEvent event = e.Reply(c.reply);
        EXPECT_EQ(event.kind, ProxyEvent::FAILED) << c.reply;
        EXPECT_EQ(e.left.size(), c.leftAfterFailure) << c.reply;
    }

    Exchange endless(PROXY_HTTP, kByName);
    const ProxyEvent e = endless.Reply("HTTP/1.1 200 OK\r\n" + std::string(20000, 'h'));
    EXPECT_EQ(e.kind, ProxyEvent::FAILED);
    // The status line is 17 bytes, so 20017 are offered. The handshake gives up on the first byte
    // beyond MAX_REPLY.
    EXPECT_EQ(endless.left.size(), 20000 + 17 - CHttpConnectHandshake::MAX_REPLY - 1);
}
}  // namespace

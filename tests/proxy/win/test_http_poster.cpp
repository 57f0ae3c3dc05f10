/*
 * Checks what CHttpPoster sends and what it returns, using the web peer on the loopback address.
 * The tests post to paths with known answers and compare the returned text, while the peers'
 * control connection tells the raw bytes of the last request and how many requests have come in.
 * The fixture ends a test early when the peers reported an error at their start.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/win/http_poster.h"
#include "test_peers.h"

namespace
{
// Two digits make one byte, so "0d0a" becomes CR LF. The bound i + 1 drops an odd last digit
// instead of reading half a pair.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

class HttpPoster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Peers().Error(), "");
    }

    static CTestPeers& Peers()
    {
        return CTestPeers::Get();
    }

    // Port 0 selects the web peer; another port aims the same URL elsewhere, as the refused case
    // does.
    static std::string Url(const std::string& path, int port = 0)
    {
        return "http://127.0.0.1:" + std::to_string(port ? port : Peers().Port("web")) + path;
    }

    // The peers are shared by the tests of the process, so only the difference between two counts
    // has a meaning.
    static int Requests()
    {
        return std::stoi(Peers().Command("requests"));
    }
};

TEST_F(HttpPoster, RequestCarriesTheFormHeadersAndOneZeroByte)
{
    CHttpPoster poster;
    EXPECT_EQ(poster.Post(Url("/ok?user=12&sign=ab").c_str()), "first line\r\nsecond line\r\n");

    const std::string raw = FromHex(Peers().Command("last"));
    const size_t headEnd = raw.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << raw;
    EXPECT_EQ(raw.substr(0, raw.find("\r\n")), "POST /ok?user=12&sign=ab HTTP/1.1");
    // The two extra characters keep the last header's CR LF, so each search below can match a
    // header between two line ends, wherever it stands.
    const std::string head = raw.substr(0, headEnd + 2);
    EXPECT_NE(head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nAccept: */*\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nContent-Length: 1\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Referer"), std::string::npos);
    // Built from a count, because a "\0" literal would be taken as an empty string.
    EXPECT_EQ(raw.substr(headEnd + 4), std::string(1, '\0'));
}

TEST_F(HttpPoster, LinesEndInCrLf)
{
    CHttpPoster poster;
    EXPECT_EQ(poster.Post(Url("/lf").c_str()), "a\r\nb\r\n");
}

TEST_F(HttpPoster, AnyStatusGivesItsBody)
{
    CHttpPoster poster;
    const int before = Requests();
    EXPECT_EQ(poster.Post(Url("/redirect").c_str()), "moved\r\n");
    EXPECT_EQ(Requests(), before + 1);  // the redirect was not followed
    EXPECT_EQ(poster.Post(Url("/error").c_str()), "boom\r\n");
    EXPECT_EQ(poster.Post(Url("/missing").c_str()), "none\r\n");
}

TEST_F(HttpPoster, UnreachableOrBadUrlFailsFast)
{
    CHttpPoster poster;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(poster.Post(Url("/ok", Peers().Port("refused")).c_str()), "");
    // Refused at once: never the connect time-out run out.
    EXPECT_LT(GetTickCount64() - start, ULONGLONG(CHttpPoster::CONNECT_TIMEOUT_MS));
    // A malformed URL, another scheme and a null pointer give the same empty string as a refused
    // connection.
    EXPECT_EQ(poster.Post("not a url"), "");
    EXPECT_EQ(poster.Post("ftp://127.0.0.1/x"), "");
    EXPECT_EQ(poster.Post(nullptr), "");
}
}  // namespace

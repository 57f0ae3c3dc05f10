// The game-server connection through each kind of proxy (the real proxies of
// tools/proxy/peers.py) to the local server.
#include "framework/net/game_connection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/proxy_types.h"
#include "test_peers.h"

namespace
{

// One row of the table at the end: which proxy to go through, how the settings file names its
// type, and which login it needs.
struct ProxyCase
{
    // Becomes part of the test's name and of the settings file's name, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    const char* peer;       // the peers' name of the proxy's port
    // One of the PROXY_ values, written to the settings file as a number.
    int type;
    const char* userKey;    // the peers' names of the login, or null
    const char* passwordKey;
};

class ProxiedConnection : public testing::TestWithParam<ProxyCase>
{
};

// Writes a settings file for one case and returns its path. The case's name is in the path, so
// cases do not overwrite each other's file; the caller deletes it.
std::string HallSettings(const ProxyCase& c, int port, const std::string& user, const std::string& password)
{
    char folder[MAX_PATH];
    ::GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "vorn-conn-hall-" + c.name + ".ini";
    ::WritePrivateProfileStringA("PROXY", "Need", "1", path.c_str());
    ::WritePrivateProfileStringA("PROXY", "Host", "127.0.0.1", path.c_str());
    ::WritePrivateProfileStringA("PROXY", "Port", std::to_string(port).c_str(), path.c_str());
    ::WritePrivateProfileStringA("PROXY", "Sock", std::to_string(c.type).c_str(), path.c_str());
    ::WritePrivateProfileStringA("PROXY", "User", user.c_str(), path.c_str());
    ::WritePrivateProfileStringA("PROXY", "pwd", password.c_str(), path.c_str());
    return path;
}

}  // namespace

TEST_P(ProxiedConnection, ConnectsAndPassesTheVersionCheck)
{
    const ProxyCase& c = GetParam();
    CTestPeers& peers = CTestPeers::Get();
    // Peers that failed to start are a failure, while a single kind of proxy missing on this
    // machine only skips its cases.
    ASSERT_EQ(peers.Error(), "");
    if (!peers.Has(c.peer))
        GTEST_SKIP() << "no " << c.peer << " peer on this machine";
    const char* serverPort = std::getenv("VORN_SERVER_PORT");
    const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
    ASSERT_TRUE(serverPort && settings) << "run through with-framework-server";

    const std::string hall = HallSettings(c, peers.Port(c.peer), c.userKey ? peers.Text(c.userKey) : "",
                                          c.passwordKey ? peers.Text(c.passwordKey) : "");
    CGameConnection connection(nullptr, 0, 0, 0);
    ASSERT_TRUE(connection.LoadPacketKey(settings));
    // Has to come before Connect, which takes the proxy from these settings; the address given to
    // Connect stays that of the server.
    connection.LoadProxySettings(hall.c_str());
    RequestContext context;
    context.head.userId = 2001;
    context.versionMajor = 4;
    context.versionMinor = 1;
    connection.SetRequestContext(context);
    connection.SetCipherKey();
    int proxyFailed = 0;
    ASSERT_TRUE(connection.Connect("", "127.0.0.1", std::atoi(serverPort), &proxyFailed)) << c.name;
    EXPECT_EQ(proxyFailed, 0);
    CString text;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    // Connecting alone would show only that the proxy accepted the request; this round trip shows
    // that data passes through it both ways.
    EXPECT_TRUE(connection.CheckVersion(text, &major, &minor)) << c.name << ": " << text.GetString();
    connection.Close();
    ::DeleteFileA(hall.c_str());
}

// SOCKS4 and SOCKS5 without a login share one peer and differ only in the type. The function at
// the end names each test after its case, so a failure shows the kind of proxy.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ProxiedConnection,
    testing::Values(ProxyCase{"socks4", "socks", PROXY_SOCKS4, nullptr, nullptr},
                    ProxyCase{"socks4a", "socks4a", PROXY_SOCKS4A, nullptr, nullptr},
                    ProxyCase{"socks5", "socks", PROXY_SOCKS5, nullptr, nullptr},
                    ProxyCase{"socks5login", "socks_login", PROXY_SOCKS5, "socks_user", "socks_password"},
                    ProxyCase{"http", "http", PROXY_HTTP, nullptr, nullptr},
                    ProxyCase{"httplogin", "http_login", PROXY_HTTP, "http_user", "http_password"}),
    [](const testing::TestParamInfo<ProxyCase>& info) { return std::string(info.param.name); });

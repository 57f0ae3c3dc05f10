// Every proxy exchange fed the proxy's replies in pieces of any size, the
// way the proxy socket reads them: never more than it wants, and an
// exchange always ends (ready, listening or failed) or waits for more.
#include "fuzz/targets/fuzz_bytes.h"
#include "support/proxy_handshake.h"
#include "support/proxy_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const int type = PROXY_SOCKS4 + choice % 4;
    const int mode = (choice & 4) ? PROXY_MODE_BIND : PROXY_MODE_CONNECT;
    ProxyTarget target;
    target.address = (choice & 8) ? 0 : 0x0100007F;
    target.host = (choice & 16) ? "game.example" : "";
    target.port = 7000;
    ProxyLogin login;
    login.set = (choice & 32) != 0;
    login.user = "player";
    login.password = "secret";
    const std::size_t piece = 1 + in.Byte() % 16;
    const std::vector<std::uint8_t> replies = in.Rest();

    std::unique_ptr<CProxyHandshake> handshake = MakeProxyHandshake(type, mode, target, login);
    if (!handshake)
    {
        FUZZ_CHECK(type == PROXY_HTTP && mode == PROXY_MODE_BIND);
        return 0;
    }
    std::string out;
    ProxyEvent event = handshake->Start(out);
    std::size_t at = 0;
    while (event.kind != ProxyEvent::FAILED && handshake->Wanted() > 0 && at < replies.size())
    {
        std::size_t n = replies.size() - at;
        if (n > piece)
            n = piece;
        if (n > handshake->Wanted())
            n = handshake->Wanted();
        event = handshake->Feed(replies.data() + at, n, out);
        at += n;
    }
    if (event.kind == ProxyEvent::FAILED)
        FUZZ_CHECK(event.error != 0 && handshake->Step() == 0);
    handshake->ErrorOnClose();
    return 0;
}

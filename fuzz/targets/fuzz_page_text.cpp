// A page as the HTML view reads it: its code page, its runs and links, and
// every link resolved against the page and split as the view fetches it.
#include "framework/views/common/host_filter.h"
#include "fuzz/targets/fuzz_bytes.h"
#include "platform/html/common/page_text.h"
#include "platform/html/common/web_url.h"

namespace
{

void CheckUrl(const std::string& url)
{
    WebUrlParts parts;
    if (!SplitWebUrl(url, &parts))
        return;
    FUZZ_CHECK(!parts.host.empty());
    FUZZ_CHECK(parts.port > 0 && parts.port < 65536);
    FUZZ_CHECK(!parts.path.empty() && (parts.path[0] == '/' || parts.path[0] == '?'));
    for (char c : parts.host)
        FUZZ_CHECK(c != ' ' && !(c >= 'A' && c <= 'Z'));
}

// The filtering panes' judgement of the same address.
void JudgeHost(const std::string& url)
{
    std::string host;
    if (JudgeUrlHost(url, &host) != HOST_CHECK_LIST)
        return;
    FUZZ_CHECK(!host.empty() && host.find('@') == std::string::npos && host.find('/') == std::string::npos);
    IsHostInList(host, {"game.example", "example"});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string text = in.RestText();
    PageCodePage(text.substr(0, 64), text);
    const PageText page = (choice & 1) ? ParsePagePlainText(text) : ParsePageHtml(text);
    for (const PageRun& run : page.runs)
        FUZZ_CHECK(run.link >= -1 && run.link < static_cast<int>(page.links.size()));
    const std::string base = page.baseHref.empty() ? "http://game.example/dir/page.html" : page.baseHref;
    CheckUrl(base);
    for (const PageLink& link : page.links)
    {
        if (IsFragmentLink(link.href))
            continue;
        const std::string url = ResolveLink(base, link.href);
        CheckUrl(url);
        JudgeHost(url);
    }
    CheckUrl(text);
    JudgeHost(text);
    ResolveLink(text, "../x?y#z");
    return 0;
}

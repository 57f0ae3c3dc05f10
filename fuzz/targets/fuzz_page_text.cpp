// A page as the HTML view reads it: its code page, its runs and links, its
// layout at a width from the input, and every link resolved against the page
// and split as the view fetches it.
#include "framework/views/common/host_filter.h"
#include "fuzz/targets/fuzz_bytes.h"
#include "platform/html/common/page_flow.h"
#include "platform/html/common/page_text.h"
#include "platform/html/common/web_url.h"

namespace
{

// Characters as wide as their code's last bits; odd images decoded at a size
// from their index.
class CFuzzMeasure : public CFlowMeasure
{
public:
    // Widths depend only on the text and style, so a layout can be repeated: plain "AB" without a
    // heading is (1 + 1) + (2 + 1) = 5.
    int TextWidth(const wchar_t* text, size_t count, bool bold, int heading) const override
    {
        int width = 0;
        for (size_t i = 0; i < count; ++i)
            width += int(text[i] & 7) + (bold ? 2 : 1) + heading;
        return width;
    }
    int LineHeight(int heading) const override { return 12 + 2 * heading; }
    bool ImageSize(int image, int* width, int* height) const override
    {
        *width = image * 37 % 3000;
        *height = image * 11 % 500;
        // Both sizes are written even when the answer is false: image 1 is 37 by 11 and accepted,
        // image 2 is 74 by 22 and refused.
        return image % 2 == 1;
    }
};

void CheckLayout(const PageText& page, int width)
{
    // One widened string per run, in the same order, so that an index into page.runs also fits
    // this list.
    std::vector<std::wstring> widened;
    for (const PageRun& run : page.runs)
        widened.push_back(WidenUtf8(run.text));
    const PageFlow flow = LayOutPage(page, widened, width, CFuzzMeasure());
    FUZZ_CHECK(flow.height > 0);
    for (const FlowBox& box : flow.boxes)
    {
        FUZZ_CHECK(box.left <= box.right && box.top <= box.bottom);
        // A link of -1 means none; other values must index page.links.
        FUZZ_CHECK(box.link >= -1 && box.link < static_cast<int>(page.links.size()));
        FUZZ_CHECK(box.kind != FLOW_BOX_IMAGE || (box.image >= 0 && box.image < static_cast<int>(page.images.size())));
    }
    // The hit test at the middle of the page is run only for crashes, as its result is dropped.
    FlowLinkAt(flow, width / 2, flow.height / 2);
}

void CheckUrl(const std::string& url)
{
    WebUrlParts parts;
    // Refusing an address is a valid outcome; the checks bind only accepted ones.
    if (!SplitWebUrl(url, &parts))
        return;
    FUZZ_CHECK(!parts.host.empty());
    FUZZ_CHECK(parts.port > 0 && parts.port < 65536);
    // A path may start with '?', for an address whose query follows the host directly.
    FUZZ_CHECK(!parts.path.empty() && (parts.path[0] == '/' || parts.path[0] == '?'));
    for (char c : parts.host)
        FUZZ_CHECK(c != ' ' && !(c >= 'A' && c <= 'Z'));
}

// The filtering panes' judgement of the same address.
void JudgeHost(const std::string& url)
{
    std::string host;
    // Only a host that still needs the list goes on; the other verdicts end here.
    if (JudgeUrlHost(url, &host) != HOST_CHECK_LIST)
        return;
    FUZZ_CHECK(!host.empty() && host.find('@') == std::string::npos && host.find('/') == std::string::npos);
    IsHostInList(host, {"game.example", "example"});
}

} // namespace

// Bit 0 of the first byte picks the parser and the upper seven bits the layout width. The text
// serves as page, font size and address in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string text = in.RestText();
    PageCodePage(text.substr(0, 64), text);
    const PageText page = (choice & 1) ? ParsePagePlainText(text) : ParsePageHtml(text);
    for (const PageRun& run : page.runs)
    {
        FUZZ_CHECK(run.link >= -1 && run.link < static_cast<int>(page.links.size()));
        FUZZ_CHECK(run.heading >= 0 && run.heading <= kMaxHeading);
        // The colour finally shown, with link state considered, must fit in 24 bits.
        const int shown = ShownTextColour(page, run.colour, run.link >= 0);
        FUZZ_CHECK(shown >= 0 && shown <= 0xFFFFFF);
    }
    const int step = FontSizeStep(text.substr(0, 16));
    FUZZ_CHECK(step >= -1 && step <= kMaxHeading);
    // Widths run from 0 to 127 * 8 = 1016 in steps of 8, so zero width is tried too.
    CheckLayout(page, (choice >> 1) * 8);
    // A page without its own base gets a fixed one, so relative links have something to resolve
    // against.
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
    // The raw input is also taken as an address, and below as a base, without a parser shaping it
    // first.
    CheckUrl(text);
    JudgeHost(text);
    ResolveLink(text, "../x?y#z");
    return 0;
}

#pragma once
// A page as the HTML view shows it: runs of text, some of them links, and
// line breaks. Markup is read, never run: scripts, styles, forms, frames and
// images (other than their alt text) are dropped.
#include <cstddef>
#include <string>
#include <vector>

enum PageRunKind
{
    PAGE_RUN_TEXT,
    PAGE_RUN_LINE,       // start a new line
    PAGE_RUN_PARAGRAPH,  // start a new line after an empty one
};

struct PageRun
{
    PageRunKind kind = PAGE_RUN_TEXT;
    std::string text;  // UTF-8
    int link = -1;     // index into PageText::links, or -1
    bool bold = false;
};

struct PageLink
{
    std::string href;    // as written in the page (entities decoded)
    std::string text;    // UTF-8, blanks collapsed
    std::string target;  // the target frame name ("_blank"), empty when none
};

// <meta http-equiv="refresh" content="SECONDS; url=ADDRESS">: the first one.
struct PageRefresh
{
    bool present = false;
    int seconds = 0;  // 0..kMaxRefreshSeconds
    std::string url;  // as written; empty: the page itself
};

constexpr int kMaxRefreshSeconds = 86400;

struct PageText
{
    std::vector<PageRun> runs;
    std::vector<PageLink> links;
    std::string baseHref;  // <base href>, empty when none
    PageRefresh refresh;
};

// The content of a refresh: "5", "0;url=a.html", "3; URL='b.html'". False
// when it does not begin with a number of seconds.
bool ParseRefreshContent(const std::string& content, PageRefresh* refresh);

// html is UTF-8. Blanks collapse as in HTML except inside <pre>.
PageText ParsePageHtml(const std::string& html);

// A text/plain document: its lines as they stand.
PageText ParsePagePlainText(const std::string& text);

// The code page a page is written in, from the Content-Type header's or the
// page's own charset: 65001 for UTF-8, 1252 for Latin-1, else 936 (GBK, also
// the default).
unsigned PageCodePage(const std::string& contentType, const std::string& head);

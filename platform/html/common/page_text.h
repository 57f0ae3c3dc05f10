#pragma once
// A page as the HTML view shows it: runs of text and images, some of them
// links, line breaks, rules and tables. Markup is read, never run: scripts,
// styles, forms and frames are dropped.
#include <cstddef>
#include <string>
#include <vector>

enum PageRunKind
{
    PAGE_RUN_TEXT,
    PAGE_RUN_LINE,       // start a new line
    PAGE_RUN_PARAGRAPH,  // start a new line after an empty one
    PAGE_RUN_IMAGE,      // PageText::images[index]
    PAGE_RUN_RULE,       // <hr>: a line across the block
    PAGE_RUN_TABLE,      // PageText::tables[index]; its rows follow up to PAGE_RUN_TABLE_END
    PAGE_RUN_ROW,
    PAGE_RUN_CELL,       // PageText::cells[index]; its content follows up to the next cell, row or table end
    PAGE_RUN_TABLE_END,
};

enum PageAlign
{
    PAGE_ALIGN_LEFT,
    PAGE_ALIGN_CENTER,
    PAGE_ALIGN_RIGHT,
};

// A width or height attribute: pixels, or a percentage of the room there is.
struct PageLength
{
    int value = 0;  // 0: not given
    bool percent = false;
};

// A colour attribute (bgcolor, color, text, link) as 0xRRGGBB, or this when
// none (or none we can read).
constexpr int kNoPageColour = -1;

struct PageImage
{
    std::string src;  // as written
    std::string alt;  // UTF-8
    PageLength width;
    PageLength height;
    int background = kNoPageColour;  // what it stands on: its cell's or table's colour, else kNoPageColour (the page's)
};

struct PageTable
{
    PageLength width;
    int cellPadding = 1;
    int cellSpacing = 2;
    int border = 0;
    PageAlign align = PAGE_ALIGN_LEFT;
    int background = kNoPageColour;
};

enum PageVAlign
{
    PAGE_VALIGN_MIDDLE,
    PAGE_VALIGN_TOP,
    PAGE_VALIGN_BOTTOM,
};

// A row's align, bgcolor and height are its cells' unless they have their own.
struct PageCell
{
    PageLength width;
    int height = 0;  // pixels, padding included; 0: as high as its content
    int colspan = 1;
    int rowspan = 1;
    PageAlign align = PAGE_ALIGN_LEFT;
    PageVAlign valign = PAGE_VALIGN_MIDDLE;
    int background = kNoPageColour;
};

// Attribute values beyond these are cut to them; tables nested deeper are
// read as plain blocks.
constexpr int kMaxPageLength = 4096;
constexpr int kMaxTableSpacing = 64;
constexpr int kMaxTableDepth = 4;
constexpr int kMaxColSpan = 64;
constexpr int kMaxRowSpan = 64;
constexpr int kMaxHeading = 6;
// <font> elements open at once; further ones are read as text of the innermost.
constexpr int kMaxFontDepth = 64;

struct PageRun
{
    PageRunKind kind = PAGE_RUN_TEXT;
    std::string text;  // UTF-8
    int link = -1;     // index into PageText::links, or -1
    bool bold = false;
    // The font's size as a step of the headings' scale: 1..kMaxHeading as in
    // <h1>..<h6>, where a <font size> is mapped too; 0 the plain size.
    int heading = 0;
    int colour = kNoPageColour;  // of a <font color> in effect, else the page's text or link colour
    PageAlign align = PAGE_ALIGN_LEFT;  // of the line a text or image run is on
    int index = -1;                     // images, tables or cells, by kind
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
    std::vector<PageImage> images;
    std::vector<PageTable> tables;
    std::vector<PageCell> cells;
    std::string baseHref;  // <base href>, empty when none
    PageRefresh refresh;
    int background = kNoPageColour;  // <body bgcolor>
    int textColour = kNoPageColour;  // <body text>
    int linkColour = kNoPageColour;  // <body link>
};

// The colour a text or link run of the page is drawn in: its own, else the
// page's text or link colour, else black or blue.
int ShownTextColour(const PageText& page, int colour, bool link);

// A <font size>: 1..7 or a step up or down from 3 ("+2", "-1"), as a step of
// the headings' scale (7 and 6 as <h1>, 3 plain, 1 as <h6>); -1 when it is
// none of these.
int FontSizeStep(const std::string& value);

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

/*
 * Parses HTML snippets and compares the resulting runs, links, images, tables and cells with what
 * is expected. Two helpers turn a parsed page into one string, so that a case is just a pair of
 * markup and text: Flatten shows structure, Styled shows the colour and size step of the text.
 * What these strings can't show, such as attributes, bounds and addresses, is read from the
 * PageText fields directly. Further tests cover charset choice, refresh contents, colours and very
 * large or deeply nested input.
 */
#include "platform/html/common/page_text.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// The page as one line of text: "|" a new line, "||" a new paragraph,
// "[n:text]" a link run, "(img alt)" an image, "---" a rule, "{" "}" a table,
// "/" a row, "#" a cell; "^" begins a centred run, ">" a right-aligned one.
std::string Flatten(const PageText& page)
{
    // Two line runs in a row also come out as "||", so the result alone does not tell them from a
    // paragraph.
    std::string out;
    for (const PageRun& run : page.runs)
    {
        // Breaks, rules and table marks are left without a sign even when the run has an
        // alignment.
        if (run.align != PAGE_ALIGN_LEFT && (run.kind == PAGE_RUN_TEXT || run.kind == PAGE_RUN_IMAGE))
            out += run.align == PAGE_ALIGN_CENTER ? "^" : ">";
        // What is none of the kinds tested here is taken as text. A linked run shows its link
        // number but not whether it is bold.
        if (run.kind == PAGE_RUN_LINE)
            out += "|";
        else if (run.kind == PAGE_RUN_PARAGRAPH)
            out += "||";
        else if (run.kind == PAGE_RUN_IMAGE)
            out += (run.link >= 0 ? "(" + std::to_string(run.link) + ":img " : "(img ") + page.images.at(size_t(run.index)).alt + ")";
        else if (run.kind == PAGE_RUN_RULE)
            out += "---";
        else if (run.kind == PAGE_RUN_TABLE)
            out += "{";
        else if (run.kind == PAGE_RUN_TABLE_END)
            out += "}";
        else if (run.kind == PAGE_RUN_ROW)
            out += "/";
        else if (run.kind == PAGE_RUN_CELL)
            out += "#";
        else if (run.link >= 0)
            out += "[" + std::to_string(run.link) + ":" + run.text + "]";
        else
            out += run.bold ? "*" + run.text + "*" : run.text;
    }
    return out;
}

struct PageCase
{
    const char* html;
    const char* shown;
};

TEST(PageText, MarkupBecomesTextLinksAndBreaks)
{
    // Blanks and line ends shrink to one blank, which joins the run before it: hence the blank
    // inside "*big *". An unknown entity stays as written, while numbers that are no valid
    // character, 0 and 0x110000, become U+FFFD.
    const PageCase cases[] = {
        {"<html><head><title>T</title><style>p{}</style></head><body><p>Hello   <b>big</b>\n world</p>"
         "<p>Next</p></body></html>",
         "Hello *big *world||Next"},
        {"<div>a</div><div>b</div>line<br><br>end", "a|b|line||end"},
        {"<ul><li>one<li>two</ul>", "\xE2\x80\xA2 one|\xE2\x80\xA2 two"},
        {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "{/#a#b/#c}"},
        {"go <a href='x.html'>there <i>now</i></a>!", "go [0:there now]!"},
        {"<a name=top>anchor</a><A HREF=\"y\">Y</A>", "anchor[0:Y]"},
        {"<pre>a  b\n  c</pre>", "a  b|  c"},
        {"&lt;tag&gt; &amp;&amp; &#20013;&#x6587; &bogus; & &#0; &#x110000;",
         "<tag> && \xE4\xB8\xAD\xE6\x96\x87 &bogus; & \xEF\xBF\xBD \xEF\xBF\xBD"},
        {"<img src=x alt=\"Banner\"><img src=y>", "(img Banner)(img )"},
        {"a < b and 1<2", "a < b and 1<2"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(Flatten(ParsePageHtml(c.html)), c.shown) << c.html;
}

TEST(PageText, ImagesRulesAlignmentAndTablesKeepTheirStructure)
{
    // A blank right after a linked image still belongs to the link, hence "[0: ]". A rule ends the
    // line before it, and a paragraph right after it adds no break. Cells and rows outside a table
    // act as line breaks, a header cell is centred and bold, and a table left open is closed at
    // the end of the page.
    const PageCase cases[] = {
        {"<a href=x><img src=a.png alt=Go></a> next", "(0:img Go)[0: ]next"},
        {"a<hr>b<hr><p>c", "a|---b|---c"},
        {"<center>mid<p align=right>r</p>back</center>left", "^mid||>r||^back|left"},
        {"<div align=center>c<div align=left>l</div>c</div>", "^c|l|^c"},
        {"<table><tr><td align=right>a<td>b<tr align=center><td>c<th>d</table>after",
         "{/#>a#b/#^c#^*d*}after"},
        {"<table><tr><td>x<table><tr><td>in</td></tr></table>y</td></tr></table>", "{/#x{/#in}y}"},
        {"<table>loose<tr><td>a</table>", "{/#loose/#a}"},
        {"<table><tr><th>h<td>c</table>x", "{/#^*h*#c}x"},
        {"<td>no table</td><tr>row", "no table|row"},
        {"<table><tr><td>never closed", "{/#never closed}"},
        {"</table></td>a", "a"},
        {"<p align=center>a<p>b", "^a||b"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(Flatten(ParsePageHtml(c.html)), c.shown) << c.html;
}

TEST(PageText, AttributesOfImagesAndTablesAreReadWithinBounds)
{
    // The values cover the ways a number can go wrong: "16px" is read as 16, the negative width as
    // 0, a border without a value as 1, and the padding "x" falls back to 1. Numbers that are too
    // large stop at the limits.
    const PageText page = ParsePageHtml(
        "<table width=80% cellpadding=4 cellspacing=0 border align=center><tr>"
        "<td width=120 valign=top><img src='p.png' width=32 height='16px' alt=P></td>"
        "<td width=999999 colspan=1000><img src=q width=-3 height=50%></td></tr></table>"
        "<table cellpadding=x cellspacing=1000 border=0><tr><td>t</td></tr></table>");
    ASSERT_EQ(page.tables.size(), 2u);
    EXPECT_EQ(page.tables[0].width.value, 80);
    EXPECT_TRUE(page.tables[0].width.percent);
    EXPECT_EQ(page.tables[0].cellPadding, 4);
    EXPECT_EQ(page.tables[0].cellSpacing, 0);
    EXPECT_EQ(page.tables[0].border, 1);
    EXPECT_EQ(page.tables[0].align, PAGE_ALIGN_CENTER);
    EXPECT_EQ(page.tables[1].cellPadding, 1);
    EXPECT_EQ(page.tables[1].cellSpacing, kMaxTableSpacing);
    EXPECT_EQ(page.tables[1].border, 0);
    // The cells of all tables share one list: two from the first table, one from the second.
    ASSERT_EQ(page.cells.size(), 3u);
    EXPECT_EQ(page.cells[0].width.value, 120);
    EXPECT_EQ(page.cells[0].valign, PAGE_VALIGN_TOP);
    EXPECT_EQ(page.cells[1].width.value, kMaxPageLength);
    EXPECT_EQ(page.cells[1].colspan, kMaxColSpan);
    EXPECT_EQ(page.cells[0].colspan, 1);
    ASSERT_EQ(page.images.size(), 2u);
    EXPECT_EQ(page.images[0].src, "p.png");
    EXPECT_EQ(page.images[0].width.value, 32);
    EXPECT_EQ(page.images[0].height.value, 16);
    EXPECT_EQ(page.images[1].width.value, 0);
    EXPECT_TRUE(page.images[1].height.percent);

    // Tables nested deeper than the view lays out are read as blocks.
    std::string deep;
    // Three more tables are opened than may nest, and the count below shows that the extra ones
    // leave no entry.
    for (int i = 0; i < kMaxTableDepth + 3; ++i)
        deep += "<table><tr><td>" + std::to_string(i);
    const PageText nested = ParsePageHtml(deep);
    EXPECT_EQ(nested.tables.size(), size_t(kMaxTableDepth));
}

TEST(PageText, ScriptsStylesAndFormsAreNeverShown)
{
    // A script ends only at its own end tag, so "</b" inside it changes nothing, and one never
    // closed swallows the rest of the page. A quote left open does the same. A lone "<" is text,
    // but "<" with a letter starts a tag and vanishes when unfinished.
    const PageCase cases[] = {
        {"a<script>document.write('<b>x</b>')</script>b", "ab"},
        {"a<SCRIPT type=x>if (a</b) {}</SCRIPT >b", "ab"},
        {"a<script>never closed <p>b", "a"},
        {"a<!-- <a href=x>hidden</a> -->b<!-- open", "ab"},
        {"<!DOCTYPE html><?xml x?>a<noscript>shown</noscript>", "ashown"},
        {"a<iframe src=evil>fallback</iframe><textarea>t</textarea><select><option>o</select>b", "ab"},
        {"<a href=\"x\" onclick=\"steal()\">k</a><a href='unclosed>", "[0:k]"},
        {"<a", ""},
        {"<", "<"},
        {"<p", ""},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(Flatten(ParsePageHtml(c.html)), c.shown) << c.html;
}

TEST(PageText, HostilePagesParseInOnePass)
{
    // Each of these would take minutes if a "&" or "<" looked to the end of the page.
    const size_t n = 128 * 1024;
    // A character that starts no entity or tag stays text, and all of them gather in a single run.
    EXPECT_EQ(ParsePageHtml(std::string(n, '&')).runs.at(0).text.size(), n);
    EXPECT_EQ(ParsePageHtml(std::string(n, '<')).runs.at(0).text.size(), n);
    std::string tags;
    for (size_t i = 0; i < n / 8; ++i)
        tags += "<b>x</b>y";
    // Every round adds a bold and a plain run, so n / 8 rounds give n / 4 runs.
    EXPECT_EQ(ParsePageHtml(tags).runs.size(), n / 4);
}

TEST(PageText, LinksKeepTheirAddressAndText)
{
    const PageText page = ParsePageHtml(
        "<base href='http://b.example/d/'><a href=\"brvold://shop/p?a=1&amp;b=2\"> Buy  <b>now</b> </a>"
        "<a href=''>empty</a><a>no href</a><a href=x><a href=y>nested</a>");
    // An anchor without href is no link, but one with an empty href is. The fourth comes from the
    // nested pair: the inner link ends the outer one, which therefore keeps an empty text.
    ASSERT_EQ(page.links.size(), 4u);
    EXPECT_EQ(page.baseHref, "http://b.example/d/");
    EXPECT_EQ(page.links[0].href, "brvold://shop/p?a=1&b=2");
    // The text loses its outer blanks and keeps single ones between words, across the bold part.
    EXPECT_EQ(page.links[0].text, "Buy now");
    EXPECT_EQ(page.links[1].href, "");
    EXPECT_EQ(page.links[1].text, "empty");
    EXPECT_EQ(page.links[2].text, "");
    EXPECT_EQ(page.links[3].text, "nested");
}

TEST(PageText, PlainTextAndCharsets)
{
    // Markup stays literal in plain text, and "\r\n" counts as one line end, so two of them give
    // "||".
    EXPECT_EQ(Flatten(ParsePagePlainText("a <b>\r\n\r\nc")), "a <b>||c");
    EXPECT_EQ(PageCodePage("text/html; charset=UTF-8", ""), 65001u);
    EXPECT_EQ(PageCodePage("text/html", "<meta charset=\"utf-8\">"), 65001u);
    EXPECT_EQ(PageCodePage("text/html", "<meta http-equiv=Content-Type content='text/html; charset=gb2312'>"), 936u);
    // The charset of the content type outranks the one in the page.
    EXPECT_EQ(PageCodePage("text/html; charset=gbk", "<meta charset=utf-8>"), 936u);
    EXPECT_EQ(PageCodePage("text/html; charset=iso-8859-1", ""), 1252u);
    EXPECT_EQ(PageCodePage("", ""), 936u);
    // An empty charset counts as none, and the bare word outside a meta tag is not looked at; both
    // lead to the default, 936.
    EXPECT_EQ(PageCodePage("text/html; charset=", "charset"), 936u);
}
}

TEST(PageText, TheFirstRefreshAndEachLinksTargetAreKept)
{
    const PageText page = ParsePageHtml(
        "<meta http-equiv=\"REFRESH\" content=\"5; url=next.html\"><meta http-equiv=refresh content=0>"
        "<a href=a.html target=_blank>new</a><a href=b.html>same</a>");
    EXPECT_TRUE(page.refresh.present);
    // The second refresh, with 0 seconds, does not replace the first.
    EXPECT_EQ(page.refresh.seconds, 5);
    EXPECT_EQ(page.refresh.url, "next.html");
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0].target, "_blank");
    EXPECT_EQ(page.links[1].target, "");
    // The tag needs http-equiv; a name of "refresh" is not enough.
    EXPECT_FALSE(ParsePageHtml("<meta name=refresh content=1>").refresh.present);
}

TEST(PageText, RefreshContents)
{
    // Fractions are cut off, so 1.5 gives 1, and a number too large for an int stops at the limit.
    // The address may follow a semicolon or a comma, with or without "url=" and quotes. Content
    // that does not start with a number is refused.
    const struct
    {
        const char* content;
        bool valid;
        int seconds;
        const char* url;
    } cases[] = {
        {"0", true, 0, ""},
        {" 3 ; URL = 'b.html' ", true, 3, "b.html"},
        {"1.5;url=\"c.html\"", true, 1, "c.html"},
        {"2,http://x.example/", true, 2, "http://x.example/"},
        {"99999999999999999999; url=d", true, kMaxRefreshSeconds, "d"},
        {"url=e.html", false, 0, ""},
        {"", false, 0, ""},
        {"-1; url=f", false, 0, ""},
    };
    for (const auto& c : cases)
    {
        // A fresh object for each case lets the checks below also show that refused content leaves
        // 0 seconds and no address behind.
        PageRefresh refresh;
        EXPECT_EQ(ParseRefreshContent(c.content, &refresh), c.valid) << c.content;
        EXPECT_EQ(refresh.seconds, c.seconds) << c.content;
        EXPECT_EQ(refresh.url, c.url) << c.content;
    }
}

TEST(PageText, HeadingsKeepTheirLevelUpToTheirEndOrTheirCell)
{
    // The h3 is suspended while its table is read and holds again for "x". The h2 is never closed
    // and ends with its cell, so "next" is plain. There is no h7, so its text has level 0.
    const PageText page = ParsePageHtml("<h1>Big</h1>text<h3>Mid<table><tr><td>in</table>x</h3>y"
                                        "<table><tr><td><h2>cell<td>next</table><h7>no</h7>");
    const struct
    {
        const char* text;
        int heading;
    } expected[] = {{"Big", 1}, {"text", 0}, {"Mid", 3}, {"in", 0}, {"x", 3}, {"y", 0},
                    {"cell", 2}, {"next", 0}, {"no", 0}};
    std::vector<const PageRun*> texts;
    for (const PageRun& run : page.runs)
        if (run.kind == PAGE_RUN_TEXT)
            texts.push_back(&run);
    // The loop uses one index for both lists, so a different count has to stop the test here.
    ASSERT_EQ(texts.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_EQ(texts[i]->heading, expected[i].heading) << expected[i].text;
        // Headings are bold; a table inside one starts plain again.
        EXPECT_EQ(texts[i]->bold, expected[i].heading > 0) << expected[i].text;
    }
}

TEST(PageText, BackgroundColoursOfTheBodyTablesRowsAndCells)
{
    // Six digits work with or without "#", three are doubled one by one (f0a becomes FF00AA),
    // names ignore case, and outer blanks are dropped. Four or seven digits, or a letter that is
    // not hexadecimal, give no colour.
    const struct
    {
        const char* value;
        int rgb;
    } colours[] = {
        {"#FF0000", 0xFF0000}, {"ff8000", 0xFF8000}, {"#f0a", 0xFF00AA},   {"Navy", 0x000080},
        {" #00ff00 ", 0x00FF00}, {"#ff00", kNoPageColour}, {"#gg0000", kNoPageColour}, {"", kNoPageColour},
        {"transparent", kNoPageColour}, {"#1234567", kNoPageColour},
    };
    for (const auto& c : colours)
        EXPECT_EQ(ParsePageHtml(std::string("<body bgcolor=\"") + c.value + "\">x").background, c.rgb) << c.value;
    // The first body that names a colour keeps it.
    EXPECT_EQ(ParsePageHtml("<body bgcolor=red><body bgcolor=blue>").background, 0xFF0000);
    EXPECT_EQ(ParsePageHtml("<body>").background, kNoPageColour);

    // A cell takes colour and height from its row unless it has its own. The height of 10% is not
    // a usable one, so "c" falls back to the row's 40. A rowspan of 0 becomes 1, and 1000 stops at
    // the limit.
    const PageText page = ParsePageHtml(
        "<table bgcolor=#102030><tr bgcolor=red height=40><td>a<td bgcolor=blue height=25 rowspan=3>b"
        "<td height=10%>c</tr><tr><td rowspan=0 height=99999>d<td rowspan=1000>e</table>"
        "<table bgcolor=#000001><tr><td><img src=outer><table><tr><td bgcolor=#000002><img src=inner></table>"
        "<img src=after></table><img src=page>");
    ASSERT_EQ(page.tables.size(), 3u);
    EXPECT_EQ(page.tables[0].background, 0x102030);
    // Images are laid onto the colour of the innermost cell or table that has one.
    const int under[] = {0x000001, 0x000002, 0x000001, kNoPageColour};
    ASSERT_EQ(page.images.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(page.images[i].background, under[i]) << page.images[i].src;
    const struct
    {
        int background, height, rowspan;
    } cells[] = {{0xFF0000, 40, 1}, {0x0000FF, 25, 3}, {0xFF0000, 40, 1}, {kNoPageColour, kMaxPageLength, 1},
                 {kNoPageColour, 0, kMaxRowSpan}};
    // Five cells come from the first table, one each from the outer and the inner one; the loop
    // below checks those five.
    ASSERT_EQ(page.cells.size(), 7u);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(page.cells[i].background, cells[i].background) << i;
        EXPECT_EQ(page.cells[i].height, cells[i].height) << i;
        EXPECT_EQ(page.cells[i].rowspan, cells[i].rowspan) << i;
    }
}

namespace
{
// The text runs as "text:colour:step", colour in hex or "-" for the page's.
std::string Styled(const PageText& page)
{
    std::string out;
    for (const PageRun& run : page.runs)
    {
        if (run.kind != PAGE_RUN_TEXT)
            continue;
        // The buffer starts as "-", which stays when the run names no colour.
        char colour[16] = "-";
        if (run.colour != kNoPageColour)
            std::snprintf(colour, sizeof colour, "%06X", unsigned(run.colour));
        // The number is the run's heading field, which holds heading levels and the steps of font
        // sizes alike.
        out += (out.empty() ? "" : " ") + run.text + ":" + colour + ":" + std::to_string(run.heading);
    }
    return out;
}
}  // namespace

TEST(PageText, FontColoursAndSizesReachTheTextTheyHold)
{
    // Neighbouring runs of the same style are joined, hence "cd" and "def". Sizes map to steps as
    // 7 less the size: 6 gives 1, 2 gives 5; size 3 is the plain 0, and 7 shares step 1 with 6.
    // "+2" is 3 + 2 = 5 and gives step 2. Sizes out of range stop at 1 or 7, while "x" keeps the
    // size around it. A font with an unknown colour still pairs with its own end tag.
    const PageCase cases[] = {
        {"<font color=red>a</font>b", "a:FF0000:0 b:-:0"},
        {"<font color='#fff'><b>x</font>y</b>", "x:FFFFFF:0 y:-:0"},
        {"<font color=bogus>a<font color=blue>b</font>c</font>d", "a:-:0 b:0000FF:0 cd:-:0"},
        // A link keeps the page's link colour unless a font inside it names one.
        {"<font color=red><a href=x>l</a>t</font>", "l:-:0 t:FF0000:0"},
        {"<a href=x><font color=white>l</font></a>", "l:FFFFFF:0"},
        {"<font color=red><a href=x><font size=2>l</font></a></font>", "l:-:5"},
        // Colours reach into tables; fonts opened in a cell end with it, and
        // a cell's end tag closes none from outside.
        {"<font color=red><table><tr><td>in</table></font>out", "in:FF0000:0 out:-:0"},
        {"<table><tr><td><font color=lime>a<td>b</table>c", "a:00FF00:0 b:-:0 c:-:0"},
        {"<font color=red><table><tr><td></font>x</table>y", "x:FF0000:0 y:FF0000:0"},
        {"<table><font color=red><tr><td>a</table>", "a:-:0"},
        {"<p><font color=navy>a<p>b</font>c", "a:000080:0 b:000080:0 c:-:0"},
        // Sizes 1..7, steps from 3, anything else not a size.
        {"<font size=1>a<font size=+2>b</font><font size=-1>c</font><font size=7>d<font size=99>e<font size=x>f",
         "a:-:6 b:-:2 c:-:5 def:-:1"},
        {"<font size=6>a</font><font size=4>b</font><font size='3'>c</font><font size=0>d</font>"
         "<font size=' +1px'>e</font><font size=-9>f</font><font size=''>g",
         "a:-:1 b:-:3 c:-:0 d:-:6 e:-:3 f:-:6 g:-:0"},
        // The innermost of a heading and a font size wins; sizes, like
        // headings, do not reach into tables.
        {"<h1>a<font size=2>b</font>c</h1><font size=5><h3>d</h3>e", "a:-:1 b:-:5 c:-:1 d:-:3 e:-:2"},
        {"<font size=6 color=red><table><tr><td>t</table>", "t:FF0000:0"},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(Styled(ParsePageHtml(c.html)), c.shown) << c.html;
    // A font size is no heading: it makes no text bold.
    EXPECT_FALSE(ParsePageHtml("<font size=7>big").runs.at(0).bold);
}

TEST(PageText, TheBodyNamesTheTextAndLinkColours)
{
    // The second body comes too late: its red does not replace the white.
    const PageText page = ParsePageHtml("<body text=white link='#ffff00' bgcolor=black><body text=red>"
                                        "<font color=#123456>a</font>b<a href=x>c</a>");
    EXPECT_EQ(page.textColour, 0xFFFFFF);
    EXPECT_EQ(page.linkColour, 0xFFFF00);
    // Black is 0 and a real colour, distinct from kNoPageColour.
    EXPECT_EQ(page.background, 0x000000);
    const struct
    {
        int colour;
        bool link;
        // The run's own colour comes first, then the page's colour for links or for text, and last
        // a fixed default: black for text, 0x0000CC for links.
        int shown, shownPlain;  // on this page, and on a page that names none
    } cases[] = {
        {0x123456, false, 0x123456, 0x123456},
        {kNoPageColour, false, 0xFFFFFF, 0x000000},
        {kNoPageColour, true, 0xFFFF00, 0x0000CC},
        {0x00FF00, true, 0x00FF00, 0x00FF00},
    };
    // A colour name that is not known counts as none, so this page falls back to the defaults.
    const PageText plain = ParsePageHtml("<body text=nonsense>x");
    EXPECT_EQ(plain.textColour, kNoPageColour);
    for (const auto& c : cases)
    {
        EXPECT_EQ(ShownTextColour(page, c.colour, c.link), c.shown) << c.colour;
        EXPECT_EQ(ShownTextColour(plain, c.colour, c.link), c.shownPlain) << c.colour;
    }
}

TEST(PageText, FontsNestOnlySoDeep)
{
    // A hostile page opens far more fonts than are kept: those beyond the
    // bound are not opened, and as many end tags close all that were.
    const int n = 20000;
    std::string html = "<font color=red>";
    for (int i = 0; i < n; ++i)
        html += "<font size=2>";
    // The red comes from the outermost font and the step 5 from size 2, so both the first font and
    // at least one later one are kept.
    html += "x";
    for (int i = 0; i < kMaxFontDepth; ++i)
        html += "</font>";
    // Were the fonts beyond the bound counted too, these end tags would not reach the red one and
    // "y" would still be red.
    html += "y<table><tr><td>";
    for (int i = 0; i < n; ++i)
        html += "<font color=blue>";
    // None of the blue fonts is closed; the end of the table drops them with the cell, so "w" is
    // plain again.
    html += "z</table>w";
    EXPECT_EQ(Styled(ParsePageHtml(html)), "x:FF0000:5 y:-:0 z:0000FF:0 w:-:0");
}

/*
 * Lays out small HTML pages with a fixed-width measure and compares the resulting boxes with
 * coordinates worked out by hand. Lay parses the markup, widens the text of the runs and hands
 * both to LayOutPage together with a CFixedMeasure; Find then picks a box by kind and text, and
 * ExpectAt compares its edges. In these cases the content starts 6 pixels in from the left and the
 * top, and the usable width is the given width less 12. The last tests cover oversized or
 * malformed pages and the conversion from UTF-8.
 */
#include "platform/html/common/page_flow.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace
{
// Every character 7 pixels wide (8 in bold), lines 10 high, both scaled for
// headings; images of the sizes given as decoded.
class CFixedMeasure : public CFlowMeasure
{
public:
    int TextWidth(const wchar_t*, size_t count, bool bold, int heading) const override
    {
        // The division comes last, so a run is rounded down once and not per character: three bold
        // characters at 150 percent are 3 * 8 * 150 / 100 = 36.
        return int(count) * (bold ? 8 : 7) * HeadingPercent(heading) / 100;
    }
    int LineHeight(int heading) const override { return 10 * HeadingPercent(heading) / 100; }
    bool ImageSize(int image, int* width, int* height) const override
    {
        // The key is the image's place in the page, counted from 0. An image without an entry
        // counts as not decoded, and the sizes passed in are left untouched.
        const auto found = m_decoded.find(image);
        if (found == m_decoded.end())
            return false;
        *width = found->second.first;
        *height = found->second.second;
        return true;
    }
    std::map<int, std::pair<int, int>> m_decoded;
};

PageFlow Lay(const std::string& html, int width, const CFixedMeasure& measure, PageText* read = nullptr)
{
    const PageText page = ParsePageHtml(html);
    // One wide string is made for every run, including those that are not text, so that both lists
    // have the same indexes.
    std::vector<std::wstring> widened;
    for (const PageRun& run : page.runs)
        widened.push_back(WidenUtf8(run.text));
    if (read)
        *read = page;
    return LayOutPage(page, widened, width, measure);
}

// Returns the first box that matches; an empty text accepts any box of the kind. The pointer leads
// into flow.boxes, so the flow has to outlive it unchanged.
const FlowBox* Find(const PageFlow& flow, FlowBoxKind kind, const std::wstring& text = std::wstring())
{
    for (const FlowBox& box : flow.boxes)
        if (box.kind == kind && (text.empty() || box.text == text))
            return &box;
    return nullptr;
}

struct Place
{
    int left, top, right, bottom;
};

void ExpectAt(const FlowBox* box, Place place, const char* what)
{
    // The fatal check leaves this helper only; the calling test goes on to its next expectation.
    ASSERT_NE(box, nullptr) << what;
    EXPECT_EQ(box->left, place.left) << what;
    EXPECT_EQ(box->top, place.top) << what;
    EXPECT_EQ(box->right, place.right) << what;
    EXPECT_EQ(box->bottom, place.bottom) << what;
}

TEST(PageFlow, ImagesTakeTheirAttributesOrTheirDecodedSize)
{
    struct SizeCase
    {
        const char* tag;
        bool decoded;
        int width, height;  // 0: the alt text stands in
    };
    // The decoded size is 64 by 32 and the room 200. One given side scales the other: width 32
    // gives 32 * 32 / 64 = 16, height 64 gives 128. 50% of 200 is 100, hence 50 high. A height in
    // percent is not used, so width 10 gives 5. A single side without a decoded image gives no
    // box.
    const SizeCase cases[] = {
        {"<img src=a width=40 height=20>", false, 40, 20},
        {"<img src=a>", true, 64, 32},
        {"<img src=a width=32>", true, 32, 16},
        {"<img src=a height=64>", true, 128, 64},
        {"<img src=a width=50%>", true, 100, 50},
        {"<img src=a width=10 height=10%>", true, 10, 5},
        {"<img src=a width=40>", false, 0, 0},
        {"<img src=a>", false, 0, 0},
    };
    for (const SizeCase& c : cases)
    {
        const PageText page = ParsePageHtml(c.tag);
        int width = 0;
        int height = 0;
        const bool shown = ImageBoxSize(page.images.at(0), c.decoded, 64, 32, 200, &width, &height);
        EXPECT_EQ(shown, c.width > 0) << c.tag;
        if (shown)
        {
            EXPECT_EQ(width, c.width) << c.tag;
            EXPECT_EQ(height, c.height) << c.tag;
        }
    }
}

TEST(PageFlow, AnImageStandsOnItsLineAndItsLinkIsWhereItIs)
{
    CFixedMeasure measure;
    // Only the first image is decoded; the second, index 1, has no entry.
    measure.m_decoded[0] = {30, 40};
    PageText page;
    const PageFlow flow = Lay("ab<a href=x.html><img src=p.png alt=P></a>cd<br><img src=q alt=Q>", 300, measure, &page);
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"ab"), {6, 36, 20, 46}, "text before");
    ExpectAt(Find(flow, FLOW_BOX_IMAGE), {20, 6, 50, 46}, "image");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"cd"), {50, 36, 64, 46}, "text after");
    // Not decoded and no size given: its alt text.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"Q"), {6, 46, 13, 56}, "alt text");
    // The second line ends at 56, and the margin of 6 below it gives 62.
    EXPECT_EQ(flow.height, 62);
    EXPECT_EQ(FlowLinkAt(flow, 35, 20), 0);
    EXPECT_EQ(FlowLinkAt(flow, 55, 40), -1);
    // A link around an image alone takes the alt text as its own.
    EXPECT_EQ(page.links.at(0).text, "P");
}

TEST(PageFlow, LinesWrapAlignAndRulesCrossTheBlock)
{
    CFixedMeasure measure;
    // 100 wide: 88 pixels of room, 12 characters.
    const PageFlow flow = Lay("<center>one two</center>aaaa bbbb cccc dddd<hr><p align=right>end</p>"
                              "<h1>Big</h1>", 100, measure);
    // Seven characters are 49 wide, which leaves 39 of the 88; half of that, rounded down, is 19,
    // and 6 + 19 = 25.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"one two"), {25, 6, 74, 16}, "centred");
    // Adding "cccc" would make 14 characters, or 98 pixels, so the line breaks before it. The
    // blank at the break stays in the box, which is why it is 70 wide and not 63.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"aaaa bbbb "), {6, 16, 76, 26}, "first wrapped line");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"cccc dddd"), {6, 26, 69, 36}, "second wrapped line");
    // The rule is 2 high with 4 free above and below, so it takes the height of a plain line, 36
    // to 46.
    ExpectAt(Find(flow, FLOW_BOX_RULE), {6, 40, 94, 42}, "rule");
    // A rule ends its line: the paragraph after it adds no gap.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"end"), {73, 46, 94, 56}, "right-aligned");
    const FlowBox* heading = Find(flow, FLOW_BOX_TEXT, L"Big");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    // Unlike the paragraph after the rule, the heading follows text and gets a gap of 10 after 56.
    EXPECT_EQ(heading->top, 66);
}

TEST(PageFlow, TableColumnsFollowWidthsPaddingAndSpacing)
{
    CFixedMeasure measure;
    measure.m_decoded[0] = {20, 20};
    // Table at 6; spacing 2, padding 3: column 0 is 50 wide from its
    // attribute, column 1 takes the rest of 200.
    const PageFlow flow = Lay("<table width=200 cellpadding=3 cellspacing=2>"
                              "<tr><td width=50>ab</td><td align=right><a href=y><img src=i></a></td></tr>"
                              "<tr><td>c</td><td valign=top>d</td></tr></table>after",
                              300, measure);
    // Row 0 (from 8) is 20 + 6 high: "ab" sits in the middle of it.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"ab"), {11, 16, 25, 26}, "fixed cell");
    // Column 1 runs from 60 to 204 (less 3 of padding each side).
    ExpectAt(Find(flow, FLOW_BOX_IMAGE), {181, 11, 201, 31}, "right-aligned image");
    EXPECT_EQ(FlowLinkAt(flow, 190, 20), 0);
    // Row 1 starts at 8 + 26 + 2 = 36, and the padding puts its text at 39. Both cells are just as
    // high as the row, so the middle and the top come out the same.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"c"), {11, 39, 18, 49}, "second row");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"d"), {63, 39, 70, 49}, "second row, top");
    // After the table (bottom 6 + 2 + 26 + 2 + 16 + 2).
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"after"), {6, 54, 41, 64}, "after the table");
    // Without a border attribute the table has no frame boxes at all.
    EXPECT_EQ(Find(flow, FLOW_BOX_FRAME), nullptr);
}

TEST(PageFlow, TablesShrinkToTheirContentCentreAndDrawBorders)
{
    CFixedMeasure measure;
    // The table is 37 wide, which leaves 251 of the 288; half is 125, so it starts at 131 and its
    // text, past the border of 1, at 132.
    const PageFlow flow = Lay("<table align=center border=1 cellspacing=0 cellpadding=0>"
                              "<tr><td>abc</td><td>de</td></tr></table>",
                              300, measure);
    // 35 of content and 2 of border in 288 of room.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"abc"), {132, 7, 153, 17}, "first cell");
    // It starts where "abc" ends: with spacing and padding at 0, nothing lies between the cells,
    // though there are frames.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"de"), {153, 7, 167, 17}, "second cell");
    size_t frames = 0;
    for (const FlowBox& box : flow.boxes)
        frames += box.kind == FLOW_BOX_FRAME;
    EXPECT_EQ(frames, 3u);
}

TEST(PageFlow, ASpanningCellWidensTheColumnsItCovers)
{
    CFixedMeasure measure;
    const PageFlow flow = Lay("<table cellspacing=0 cellpadding=0><tr><td colspan=2>abcdefghij</td></tr>"
                              "<tr><td>a</td><td align=right>b</td></tr><tr><td colspan=0>c<td colspan=999>d</table>",
                              300, measure);
    // 70 wanted over two columns of 7: each grows by 28.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"abcdefghij"), {6, 6, 76, 16}, "spanning cell");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"a"), {6, 16, 13, 26}, "first column");
    // Both columns are now 35 wide, so the second runs from 41 to 76 and its right-aligned
    // character starts at 69.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"b"), {69, 16, 76, 26}, "second column");
    // The colspan of 0 before it counts as 1, which is why this cell begins in the second column,
    // at 41.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"d"), {41, 26, 48, 36}, "a span of 999 is cut");
}

TEST(PageFlow, HeadingsTakeTheirLargerFonts)
{
    CFixedMeasure measure;
    const PageFlow flow = Lay("<h1>Big</h1>plain<h2 align=center>Mid</h2><h6>s</h6>", 300, measure);
    // h1: bold characters of 16, a line of 20; the paragraph gap is a plain line.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"Big"), {6, 6, 54, 26}, "h1");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"plain"), {6, 36, 41, 46}, "plain text");
    // 288 less 36 leaves 252, and half of that puts the text at 6 + 126 = 132. Its top is the 46
    // before it plus the gap of 10.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"Mid"), {132, 56, 168, 71}, "centred h2");
    // The percentage leaves less than 8 pixels for the bold character, rounded down to 5.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"s"), {6, 81, 11, 87}, "h6");
    EXPECT_EQ(Find(flow, FLOW_BOX_TEXT, L"Big")->heading, 1);
    EXPECT_EQ(Find(flow, FLOW_BOX_TEXT, L"plain")->heading, 0);
    EXPECT_TRUE(Find(flow, FLOW_BOX_TEXT, L"Mid")->bold);
}

TEST(PageFlow, RowsSpanHeightsAndBackgroundsOfTables)
{
    CFixedMeasure measure;
    const PageFlow flow = Lay("<table cellspacing=2 cellpadding=0 bgcolor=#010203><tr bgcolor=#ff0000>"
                              "<td rowspan=2 height=60 bgcolor=#00ff00>tall<td height=30>a</tr><tr><td>b</tr>"
                              "<tr><td colspan=2 height=5%>c</table>after",
                              300, measure);
    // Columns 28 and 7 wide from 8 and 38; rows 30 and 10 high, then 9 more
    // each for the 60 of the cell spanning both, and 10.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"tall"), {8, 33, 36, 43}, "spanning cell, in its middle");
    // Row 0 has grown to 39, so the text moves down by 29 / 2 = 14, from 8 to 22.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"a"), {38, 22, 45, 32}, "first row");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"b"), {38, 53, 45, 63}, "second row, beside the span");
    // The height of 5% adds nothing: the row is as high as its text, from 70 to 80.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"c"), {8, 70, 15, 80}, "third row, below the span");
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"after"), {6, 82, 41, 92}, "after the table");
    // The table's background first, then each cell's before what it holds; a
    // row's colour is its cells'.
    std::vector<const FlowBox*> fills;
    for (const FlowBox& box : flow.boxes)
        if (box.kind == FLOW_BOX_FILL)
            fills.push_back(&box);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(&flow.boxes.front(), fills[0]);
    ExpectAt(fills[0], {6, 6, 47, 82}, "table background");
    EXPECT_EQ(fills[0]->colour, 0x010203);
    ExpectAt(fills[1], {8, 8, 36, 68}, "spanning cell's background");
    EXPECT_EQ(fills[1]->colour, 0x00FF00);
    // The cell's own green wins over the row's red in the first cell; the second has no colour and
    // takes the red.
    ExpectAt(fills[2], {38, 8, 45, 47}, "row's background");
    EXPECT_EQ(fills[2]->colour, 0xFF0000);
    // Both pointers lead into the same vector, so comparing them compares the order of the boxes.
    EXPECT_LT(fills[1], Find(flow, FLOW_BOX_TEXT, L"tall"));
}

TEST(PageFlow, TextKeepsItsFontColourAndSize)
{
    CFixedMeasure measure;
    const PageFlow flow = Lay("<body text=white><font color=#123456 size=6>Big</font>plain<a href=x>link</a>"
                              "<br><font color=#00ff00><img src=a alt=Alt></font>",
                              300, measure);
    // Size 6 is as large as an h1, but not bold: characters of 14, a line of 20.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"Big"), {6, 6, 48, 26}, "size 6");
    // The smaller text stands at the bottom of the 20 high line, so it starts at 16.
    ExpectAt(Find(flow, FLOW_BOX_TEXT, L"plain"), {48, 16, 83, 26}, "plain text beside it");
    // The white named by the body is not written into the boxes; they carry only what a font
    // names. Alt text takes the colour of its font like other text.
    const struct
    {
        const wchar_t* text;
        int colour;
    } cases[] = {{L"Big", 0x123456}, {L"plain", kNoPageColour}, {L"link", kNoPageColour}, {L"Alt", 0x00FF00}};
    for (const auto& c : cases)
    {
        const FlowBox* box = Find(flow, FLOW_BOX_TEXT, c.text);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->colour, c.colour);
    }
    // The box holds the step of the size, which is why a font can show 1 here without being a
    // heading.
    EXPECT_EQ(Find(flow, FLOW_BOX_TEXT, L"Big")->heading, 1);
    EXPECT_FALSE(Find(flow, FLOW_BOX_TEXT, L"Big")->bold);
}

TEST(PageFlow, HostilePagesStayBounded)
{
    CFixedMeasure measure;
    std::string wide = "<table><tr>";
    for (int i = 0; i < 1000; ++i)
        wide += "<td width=4096>x";
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep += "<table width=100%><tr><td>" + std::string(i % 2 ? "<img width=4096 height=4096>" : "t");
    std::string tall = "<table>";
    for (int i = 0; i < 3000; ++i)
        tall += "<tr><td rowspan=64 height=4096 bgcolor=red>x<td colspan=300>y";
    const std::string cases[] = {wide, deep, tall, "<table></table><tr><td>", "<table border=64 cellpadding=64>",
                                 std::string(5000, 'w') + "<td>", "<img width=100% height=100%>",
                                 "<table><tr><td rowspan=5>a<tr><tr><td rowspan=2 colspan=9>b</table>"};
    // Widths 0 and 1 are narrower than the two margins together, so there is no room at all for
    // content.
    for (const std::string& html : cases)
        for (int width : {0, 1, 13, 1000})
        {
            const PageFlow flow = Lay(html, width, measure);
            // Even a page that shows nothing has a height.
            EXPECT_GT(flow.height, 0);
            // Rows beyond the cap are not shown.
            size_t texts = 0;
            for (const FlowBox& box : flow.boxes)
                texts += box.kind == FLOW_BOX_TEXT && box.text == L"x";
            // The "tall" page has 3000 rows with one "x" each, and fewer than half may come out.
            EXPECT_LE(texts, 1024u);
            for (const FlowBox& box : flow.boxes)
            {
                // A box may be empty but not turned inside out.
                EXPECT_LE(box.left, box.right);
                EXPECT_LE(box.top, box.bottom);
            }
        }
}

TEST(PageFlow, Utf8BecomesWideCharactersAndBadBytesAReplacement)
{
    EXPECT_EQ(WidenUtf8("a\xE4\xB8\xAD"), std::wstring(L"a\x4E2D"));
    // U+1F600 lies beyond 16 bits: 0xF600 remains after taking off 0x10000, and its upper and
    // lower ten bits give 0xD83D and 0xDE00.
    EXPECT_EQ(WidenUtf8("\xF0\x9F\x98\x80"), std::wstring({wchar_t(0xD83D), wchar_t(0xDE00)}));
    // Each bad byte gets a replacement of its own: two for the overlong pair and two for the
    // three-byte sequence that breaks off.
    EXPECT_EQ(WidenUtf8("\xC0\xAF\xE4\xB8"), std::wstring({wchar_t(0xFFFD), wchar_t(0xFFFD), wchar_t(0xFFFD),
                                                           wchar_t(0xFFFD)}));
}
}  // namespace

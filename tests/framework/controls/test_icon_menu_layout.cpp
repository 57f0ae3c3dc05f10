/*
 * Checks the parts of an icon menu that need no window: reading a binary menu template into a
 * tree, lining up accelerators, sizing and placing items, blending colours, finding a command's
 * toolbar image and classing the system. Templates are built in memory by a small writer whose
 * chained calls must follow the order of the items in the data. Text widths come from measuring
 * functions passed in by the tests, so the expected padding does not depend on a font.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/icon_menu_layout.h"
#include "framework/controls/common/menu_template.h"

namespace
{
// Little-endian words of a template: header, then items.
class TemplateWriter
{
public:
    // The two words are the version and the size of the extra header, both 0, so the items follow
    // at once.
    TemplateWriter() { Word(0), Word(0); }
    // The low byte goes first whatever the host's byte order, and returning the writer lets calls
    // be chained.
    TemplateWriter& Word(unsigned w)
    {
        m_bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        m_bytes.push_back(static_cast<uint8_t>(w >> 8));
        return *this;
    }
    TemplateWriter& Text(const std::u16string& t)
    {
        for (char16_t c : t)
            Word(c);
        return Word(0);
    }
    // A popup carries flag 0x10 and has no id word. What is written next belongs to it, until an
    // item with the end flag 0x80 closes its level.
    TemplateWriter& Popup(unsigned flags, const std::u16string& t) { return Word(flags | 0x10).Text(t); }
    TemplateWriter& Item(unsigned flags, unsigned id, const std::u16string& t) { return Word(flags).Word(id).Text(t); }
    std::vector<uint8_t> m_bytes;
};

TEST(MenuTemplate, NestedLevelsEndAtTheirEndFlags)
{
    // Item 1901 closes "more" and item 1905 closes "playerlist", whose own 0x80 marks it as the
    // last entry of the top level.
    TemplateWriter w;
    w.Popup(0x80, u"playerlist")
        .Item(0, 1900, u"hello")
        .Item(0, 0, u"")
        .Popup(0, u"more")
        .Item(0x80 | 0x01, 1901, u"详细信息")
        .Item(0x80, 1905, u"呼叫玩家");
    std::vector<MenuTemplateItem> top;
    ASSERT_TRUE(ParseMenuTemplate(w.m_bytes.data(), w.m_bytes.size(), &top));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].text, u"playerlist");
    EXPECT_EQ(top[0].flags, 0x10u);
    const std::vector<MenuTemplateItem>& items = top[0].children;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].id, 1900u);
    EXPECT_EQ(items[1].id, 0u);
    ASSERT_EQ(items[2].children.size(), 1u);
    EXPECT_EQ(items[2].children[0].flags, 0x01u); // the end flag is taken off
    EXPECT_EQ(items[2].children[0].text, u"详细信息");
    EXPECT_EQ(items[3].id, 1905u);
}

TEST(MenuTemplate, TruncatedOrEndlessTemplatesAreRefused)
{
    TemplateWriter w;
    w.Popup(0x80, u"a").Item(0x80, 5, u"b");
    std::vector<MenuTemplateItem> out;
    // Every shorter length must fail, even one that lacks only the last byte of the final
    // terminator.
    for (size_t n = 0; n < w.m_bytes.size(); n++)
        EXPECT_FALSE(ParseMenuTemplate(w.m_bytes.data(), n, &out)) << n;
    EXPECT_TRUE(ParseMenuTemplate(w.m_bytes.data(), w.m_bytes.size(), &out));

    // Each popup opens a level holding only the next one, and the innermost has no items, so the
    // data ends with no level closed.
    TemplateWriter deep;
    for (int i = 0; i < 40; i++)
        deep.Popup(0x80, u"p");
    EXPECT_FALSE(ParseMenuTemplate(deep.m_bytes.data(), deep.m_bytes.size(), &out));

    TemplateWriter header; // a header size beyond the data
    header.m_bytes[2] = 0x40;
    EXPECT_FALSE(ParseMenuTemplate(header.m_bytes.data(), header.m_bytes.size(), &out));
    EXPECT_FALSE(ParseMenuTemplate(nullptr, 0, &out));
}

TEST(IconMenuLayout, AcceleratorsLineUp)
{
    // Every character 3 wide, a blank 2 wide.
    auto measure = [](const std::u16string& t) {
        int w = 0;
        for (char16_t c : t)
            w += c == u' ' ? 2 : 3;
        return w;
    };
    // A text without a tab counts towards the widest but gets no padding. The blanks are added
    // before the tab until the label is at least 40 wide, so "X" passes it by one, as 37 cannot be
    // made of blanks 2 wide.
    std::vector<std::u16string> texts = {u"Open\tCtrl+O", u"Save as\tCtrl+S", u"Longest label", u"X\tF1"};
    AlignAccelerators(texts, measure);
    // Widest: "Longest label " = 12 * 3 + 2 * 2 = 40.
    EXPECT_EQ(texts[0], u"Open" + std::u16string(14, u' ') + u"\tCtrl+O"); // 12 + 14 * 2 = 40
    EXPECT_EQ(texts[1], u"Save as" + std::u16string(10, u' ') + u"\tCtrl+S"); // 20 + 10 * 2 = 40
    EXPECT_EQ(texts[2], u"Longest label");
    EXPECT_EQ(texts[3], u"X" + std::u16string(19, u' ') + u"\tF1"); // 3 + 19 * 2 = 41
    EXPECT_EQ(MenuLabel(texts[1]), u"Save as" + std::u16string(10, u' '));
    // The accelerator starts after the last tab, not the first.
    EXPECT_EQ(MenuAccelerator(u"a\tb\tc"), u"c");
    EXPECT_EQ(MenuAccelerator(u"plain"), u"");

    std::vector<std::u16string> silent = {u"a\tb", u"zz"};
    // A text starting with "a" measures 0 however many blanks are added, so it can never reach the
    // 5 of "zz"; the padding gives up after 256.
    AlignAccelerators(silent, [](const std::u16string& t) { return t.empty() ? 0 : (t[0] == u'a' ? 0 : 5); });
    EXPECT_EQ(silent[0].size(), 3u + 256u); // a blank that measures nothing stops
}

TEST(IconMenuLayout, ItemSizes)
{
    EXPECT_EQ(MeasureMenuItem(true, 50, 19, 16, 15).width, 0);
    EXPECT_EQ(MeasureMenuItem(true, 50, 19, 16, 15).height, 9);
    // The width is the text's plus 33, of which 16 is the image: 0 gives 33 and 40 gives 73.
    EXPECT_EQ(MeasureMenuItem(false, 0, 19, 16, 15).width, 33);
    // A text 18 high is raised to 19, the image's 15 plus 4, while 22 below is kept.
    EXPECT_EQ(MeasureMenuItem(false, 0, 18, 16, 15).height, 19);
    EXPECT_EQ(MeasureMenuItem(false, 40, 22, 16, 15).height, 22);
    EXPECT_EQ(MeasureMenuItem(false, 40, 22, 16, 15).width, 73);
}

TEST(IconMenuLayout, ItemPlaces)
{
    // The image box starts at 10 + 2 + 1 = 13 and is 16 + 2 by 15 + 2. The larger box adds one
    // pixel on each side, and the image lies one pixel inside the smaller one. The last argument,
    // when true, takes 16 off the text's right end: 120 - 16 = 104.
    const MenuItemPlaces p = PlaceMenuItem({0, 10, 120, 33}, 16, 15, true);
    // o = (23 - 15 - 4) / 2 = 2
    EXPECT_EQ(p.imageBox, (CtlRect{1, 13, 19, 30}));
    EXPECT_EQ(p.largerBox, (CtlRect{0, 12, 20, 31}));
    EXPECT_EQ(p.text, (CtlRect{25, 11, 104, 32}));
    EXPECT_EQ(p.imageX, 2);
    EXPECT_EQ(p.imageY, 14);
    EXPECT_EQ(PlaceMenuItem({0, 0, 50, 10}, 16, 15, false).imageBox.top, 1); // o never negative
    EXPECT_EQ(PlaceMenuItem({0, 0, 50, 10}, 16, 15, false).text.right, 50);
}

TEST(IconMenuLayout, Blending)
{
    // Half of 255 is 127.5, which is cut to 127, or 0x7F.
    EXPECT_EQ(BlendTowardsWhite(0x000000, 0.5), 0x7F7F7Fu);
    EXPECT_EQ(BlendTowardsWhite(0x6A240A, 0.7), 0xD2BDB5u); // 10->181, 36->189, 106->210
    EXPECT_EQ(BlendTowardsWhite(0x123456, 0.0), 0x123456u);
    // A share above 1 leaves the colour as it was; it is not limited to 1, which would give white.
    EXPECT_EQ(BlendTowardsWhite(0x123456, 1.5), 0x123456u);
    EXPECT_EQ(BlendTowardsWhite(0x123456, 1.0), 0xFFFFFFu);
}
}

namespace
{
TEST(IconMenuLayout, ExtraImagesWidth)
{
    EXPECT_EQ(ExtraImagesWidth(0, 16, 4, 4), 0);
    EXPECT_EQ(ExtraImagesWidth(1, 16, 4, 4), 20);
    // Three images of 10, two gaps of 2 between them and 5 at the end make 39.
    EXPECT_EQ(ExtraImagesWidth(3, 10, 2, 5), 39);
}

TEST(IconMenuLayout, ToolbarButtonsCountWithoutSeparators)
{
    // Version 1, 16 x 15, buttons 100, separator, 101, 102.
    const uint8_t bar[] = {1, 0, 16, 0, 15, 0, 4, 0, 100, 0, 0, 0, 101, 0, 102, 0};
    struct Case
    {
        unsigned command;
        size_t size;
        int index;
    };
    // The header takes 8 bytes and four buttons take 8 more, so 14 bytes are too few for the
    // stated count and 7 do not even hold the header. Command 0 finds nothing, although the
    // separator is stored as 0.
    const Case cases[] = {
        {100, sizeof bar, 0}, {101, sizeof bar, 1}, {102, sizeof bar, 2}, {103, sizeof bar, -1},
        {0, sizeof bar, -1},  {102, sizeof bar - 2, -1}, {100, 7, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolbarImageIndex(bar, c.size, c.command), c.index) << c.command << " " << c.size;
    EXPECT_EQ(ToolbarImageIndex(nullptr, 16, 100), -1);
}

// The class is 2 for NT plus 1 from major version 4 on, so the later systems are classes 1 and 3.
// Class 2 is not one of them, which rules out a plain comparison by size.
TEST(IconMenuLayout, SystemClasses)
{
    struct Case
    {
        bool nt;
        unsigned major;
        int systemClass;
        bool four;
    };
    const Case cases[] = {{false, 3, 0, false}, {false, 4, 1, true}, {true, 3, 2, false},
                          {true, 4, 3, true},   {true, 10, 3, true}, {false, 0, 0, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ClassifySystem(c.nt, c.major), c.systemClass) << c.nt << " " << c.major;
        EXPECT_EQ(IsWindows4OrLater(ClassifySystem(c.nt, c.major)), c.four);
    }
}
}

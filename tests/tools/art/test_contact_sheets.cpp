/*
 * Draws the inventory's pictures onto two large sheets, one for the cards and one for the rest,
 * and saves them as PNG files in the art folder. Each test loads its pictures through LoadAny and
 * adds them in inventory order; the sheet only records positions until Render paints them.
 * WriteAndCheck then reads the saved file back and compares its size.
 */
#include "art_paths.h"

#include "tools/art/common/bmp_file.h"
#include "tools/art/common/ico_file.h"
#include "tools/art/common/png_file.h"

namespace
{
// Pictures laid out in rows on a background, for a person to look at.
class CContactSheet
{
public:
    CContactSheet(int width, uint32_t background) : m_width(width), m_background(background) {}

    void Add(const CRgbaImage& img)
    {
        // A picture that would cross the right margin starts a new row, unless it is the row's
        // first, so an overwide one leaves no blank row. On a sheet 1300 wide, cards 71 wide
        // advance by 79: the sixteenth starts at 1193 and fits, the seventeenth at 1272 would not.
        if (m_x > 8 && m_x + img.Width() + 8 > m_width)
            NewRow();
        m_items.push_back({img, m_x, m_y});
        m_x += img.Width() + 8;
        m_rowHeight = std::max(m_rowHeight, img.Height());
    }

    void NewRow()
    {
        m_y += m_rowHeight + 8;
        m_x = 8;
        m_rowHeight = 0;
    }

    CRgbaImage Render() const
    {
        CRgbaImage sheet(m_width, m_y + m_rowHeight + 8, m_background);
        for (const Item& item : m_items)
            sheet.Draw(item.img, item.x, item.y);
        return sheet;
    }

private:
    struct Item
    {
        CRgbaImage img;
        int x, y;
    };
    int m_width;
    uint32_t m_background;
    std::vector<Item> m_items;
    int m_x = 8, m_y = 8, m_rowHeight = 0;
};

CRgbaImage LoadAny(const ArtItem& item)
{
    CRgbaImage img;
    const std::string path = ArtPath(item.path);
    // Whatever isn't bmp or png is read as an icon, so callers must filter out sounds and ini
    // files first.
    bool ok = item.format == "bmp" ? ReadBmpFile(path, img)
              : item.format == "png" ? ReadPngFile(path, img)
                                     : ReadIcoFile(path, img);
    EXPECT_TRUE(ok) << item.path;
    return img;
}

void WriteAndCheck(const CContactSheet& sheet, const std::string& name)
{
    CRgbaImage img = sheet.Render();
    ASSERT_TRUE(WritePngFile(ArtPath(name), img));
    CRgbaImage back;
    ASSERT_TRUE(ReadPngFile(ArtPath(name), back));
    EXPECT_EQ(back.Width(), img.Width());
    EXPECT_EQ(back.Height(), img.Height());
}
}

TEST(ContactSheets, AllCards)
{
    CContactSheet sheet(1300, Rgb(26, 104, 56));
    std::string lastSize;
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        if (item.group != "card")
            continue;
        std::string size = std::to_string(item.width) + "x" + std::to_string(item.height);
        // The first card must not trigger this, or the sheet would open with an empty row.
        if (!lastSize.empty() && size != lastSize)
            sheet.NewRow();
        lastSize = size;
        sheet.Add(LoadAny(item));
    }
    WriteAndCheck(sheet, "contact_cards.png");
}

TEST(ContactSheets, SkinAndProgramPictures)
{
    CContactSheet sheet(1300, Rgb(96, 96, 104));
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        if (item.format == "wav" || item.format == "ini" || item.group == "card")
            continue;
        CRgbaImage img = LoadAny(item);
        if (img.Width() > 600)
            img = img.Scaled(img.Width() / 2, img.Height() / 2);
        sheet.Add(img);
    }
    WriteAndCheck(sheet, "contact_skin.png");
}

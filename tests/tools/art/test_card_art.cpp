#include "art_paths.h"

#include "tools/art/common/bmp_file.h"

#include <map>
#include <set>

namespace
{
CRgbaImage LoadCard(int id)
{
    CRgbaImage img;
    EXPECT_TRUE(ReadBmpFile(ArtPath("cards/" + std::to_string(id) + ".bmp"), img)) << id;
    return img;
}

int MaskFor(const CRgbaImage& card)
{
    if (card.Width() == 71)
        return 28597;
    return card.Width() == 68 ? 28598 : 28599;
}

bool IsMask(int id)
{
    return id >= 28597 && id <= 28599;
}
}

// A screenshot can tell every card by the id in its corner pixel, and the
// card shows only where its mask lets it through.
TEST(CardArt, EveryPictureCarriesItsIdAndFitsItsMask)
{
    std::map<int, CRgbaImage> masks = {{28597, LoadCard(28597)}, {28598, LoadCard(28598)}, {28599, LoadCard(28599)}};
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        if (item.group != "card")
            continue;
        const int id = std::stoi(item.name);
        if (IsMask(id))
            continue;
        SCOPED_TRACE(id);
        CRgbaImage card = LoadCard(id);
        ASSERT_FALSE(card.IsEmpty());
        EXPECT_EQ(card.Get(3, 3) & 0xFFFFFFu, uint32_t(0x5A0000 | id));
        const CRgbaImage& mask = masks[MaskFor(card)];
        ASSERT_EQ(mask.Width(), card.Width());
        int inside = 0;
        for (int y = 0; y < card.Height(); y++)
            for (int x = 0; x < card.Width(); x++)
            {
                bool transparent = (mask.Get(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
                ASSERT_TRUE(transparent || (mask.Get(x, y) & 0xFFFFFFu) == 0) << "mask not black and white";
                if (transparent)
                    ASSERT_EQ(card.Get(x, y) & 0xFFFFFFu, 0u) << x << "," << y;
                else
                    inside++;
            }
        EXPECT_GT(inside, card.Width() * card.Height() * 9 / 10);
        EXPECT_EQ(mask.Get(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << "rounded corners show the table";
    }
}

// No two faces of a set look alike, the jokers included; the code pixel
// aside, a face differs from every other in many pixels.
TEST(CardArt, FacesAreDistinct)
{
    for (int first : {28600, 28660, 28720})
    {
        std::vector<CRgbaImage> faces;
        for (int i = 0; i < 54; i++)
            faces.push_back(LoadCard(first + i));
        for (size_t a = 0; a < faces.size(); a++)
            for (size_t b = a + 1; b < faces.size(); b++)
            {
                int differing = 0;
                for (int y = 0; y < faces[a].Height(); y++)
                    for (int x = 0; x < faces[a].Width(); x++)
                        differing += faces[a].Get(x, y) != faces[b].Get(x, y);
                EXPECT_GT(differing, 40) << first + a << " and " << first + b;
            }
    }
}

// The sideways jokers for the right seat are the same jokers turned the other way.
TEST(CardArt, RightSeatJokersFaceTheOtherWay)
{
    for (int k = 0; k < 2; k++)
    {
        CRgbaImage left = LoadCard(28660 + 52 + k), right = LoadCard(28714 + k);
        ASSERT_EQ(right.Width(), 68);
        int same = 0;
        for (int y = 4; y < 46; y++)
            for (int x = 4; x < 64; x++)
                same += left.Get(x, y) == right.Get(67 - x, 49 - y);
        EXPECT_GT(same, 42 * 60 * 9 / 10);
    }
}

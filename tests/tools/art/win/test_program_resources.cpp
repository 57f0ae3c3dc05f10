/*
 * Looks up the inventory's numbered bitmaps, icons and sounds in the running test program's own
 * resources through the Windows API. Sounds are compared with their files by size and checked for
 * the RIFF mark, while pictures are loaded and measured. The resources must therefore be linked
 * into this executable, from the same art the inventory lists.
 */
#include "tools/art/common/art_inventory.h"
#include "tools/art/common/file_utf8.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

// The drawn bitmaps, icons and sounds compile into a program's resources
// and are found there by id, as the program looks them up.
TEST(ProgramResources, EveryDrawnResourceIsFoundById)
{
    std::vector<ArtItem> items;
    std::string error;
    ASSERT_TRUE(LoadArtInventory(VORN_INVENTORY, items, error)) << error;
    HMODULE self = GetModuleHandleA(nullptr);
    int sounds = 0;
    for (const ArtItem& item : items)
    {
        // Only these two groups have names that are numbers; std::stoi would throw on a name such
        // as "TG".
        const int id = item.group == "res" || item.group == "sound" ? std::stoi(item.name) : 0;
        SCOPED_TRACE(item.path);
        if (item.group == "sound")
        {
            // the lookup of the sound player: type "sound", case ignored
            HRSRC res = FindResourceA(self, MAKEINTRESOURCEA(id), "sound");
            ASSERT_NE(res, nullptr);
            std::vector<uint8_t> file;
            ASSERT_TRUE(ReadFileBytes(std::string(VORN_ART_DIR) + "/" + item.path, file));
            EXPECT_EQ(SizeofResource(self, res), file.size());
            const void* data = LockResource(LoadResource(self, res));
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(memcmp(data, "RIFF", 4), 0);
            sounds++;
        }
        else if (item.group == "res" && item.format == "bmp")
        {
            HBITMAP bmp = LoadBitmapA(self, MAKEINTRESOURCEA(id));
            ASSERT_NE(bmp, nullptr);
            BITMAP info = {};
            GetObjectA(bmp, sizeof info, &info);
            EXPECT_EQ(info.bmWidth, item.width);
            EXPECT_EQ(info.bmHeight, item.height);
            DeleteObject(bmp);
        }
        else if (item.group == "res" && item.format == "ico")
        {
            HICON icon = (HICON)LoadImageA(self, MAKEINTRESOURCEA(id), IMAGE_ICON, item.width, item.height, 0);
            ASSERT_NE(icon, nullptr);
            ICONINFO info = {};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP colour = {};
            GetObjectA(info.hbmColor, sizeof colour, &colour);
            EXPECT_EQ(colour.bmWidth, item.width);
            // GetIconInfo creates copies of both bitmaps, which the caller must delete apart from
            // the icon itself.
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
    }
    // Shows that the loop really met the sounds, as an inventory without them would pass it
    // unnoticed.
    EXPECT_EQ(sounds, 31);
    // An id without a sound gives null, so the successful lookups above mean something.
    EXPECT_EQ(FindResourceA(self, MAKEINTRESOURCEA(2005), "SOUND"), nullptr);
}

/*
 * These tests check what the loaded skin library hands out: bitmaps by resource name and icons by
 * file name, compared with the sizes in the art inventory. Each test loads a skin through m_api,
 * asks for handles and deletes them itself, since the caller owns each one. The last test writes a
 * small skin of its own to the temporary folder, then follows it through a failed change, a
 * successful change and removal.
 */
#include "skin_library_fixture.h"

#include <fstream>

TEST_F(SkinLibraryTest, NothingIsHandedOutBeforeASkinIsLoaded)
{
    EXPECT_EQ(m_api.bitmap("TableCloth"), nullptr);
    EXPECT_EQ(m_api.icon("bomb.ico"), nullptr);
    // A failed load must leave the library as it was, so the bitmap is asked for again afterwards.
    EXPECT_FALSE(m_api.load("Z:\\no\\such\\skin.ini", 1));
    EXPECT_EQ(m_api.bitmap("TableCloth"), nullptr);
}

// Every named bitmap comes as a fresh handle of its listed size.
TEST_F(SkinLibraryTest, EveryNamedBitmapComesAtItsSize)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    std::vector<ArtItem> bitmaps = Items({"skin", "lib"}, "bmp");
    // Without a minimum, an empty inventory selection would let the loop below pass without
    // testing anything.
    ASSERT_GE(bitmaps.size(), 20u);
    for (const ArtItem& item : bitmaps)
    {
        SCOPED_TRACE(item.name);
        // Both handles are held at once, so a difference between them cannot come from one being
        // freed and its value reused.
        HBITMAP a = m_api.bitmap(item.name.c_str());
        HBITMAP b = m_api.bitmap(item.name.c_str());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b) << "each caller owns its own copy";
        // Starting at -1 means a call that leaves the sizes unwritten cannot match the inventory.
        int w = -1, h = -1;
        EXPECT_TRUE(m_api.bitmapSize(a, &w, &h));
        EXPECT_EQ(w, item.width);
        EXPECT_EQ(h, item.height);
        // the table view deletes its cloth; the other copy stays usable
        EXPECT_TRUE(DeleteObject(a));
        EXPECT_TRUE(m_api.bitmapSize(b, &w, &h));
        DeleteObject(b);
    }
    EXPECT_EQ(m_api.bitmap("NoSuchBitmap"), nullptr);
    // Nonzero start values show that the failing call itself writes the zeros.
    int w = 7, h = 7;
    EXPECT_FALSE(m_api.bitmapSize(nullptr, &w, &h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(SkinLibraryTest, IconsComeByFileNameAtTheirSize)
{
    ASSERT_TRUE(m_api.load(SkinIni().c_str(), 1));
    for (const ArtItem& item : Items({"skin"}, "ico"))
    {
        SCOPED_TRACE(item.name);
        HICON a = m_api.icon(item.name.c_str());
        HICON b = m_api.icon(item.name.c_str());
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
        ICONINFO info = {};
        // GetIconInfo creates new colour and mask bitmaps that belong to the caller, hence the two
        // deletes below besides destroying the icon.
        ASSERT_TRUE(GetIconInfo(a, &info));
        BITMAP colour = {};
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, item.width);
        EXPECT_EQ(colour.bmHeight, item.height);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_TRUE(DestroyIcon(a)); // buttons destroy the icons they are given
        EXPECT_TRUE(DestroyIcon(b));
    }
    EXPECT_EQ(m_api.icon("missing.ico"), nullptr);
}

// A skin.ini that names files outside its folder gets nothing for them.
TEST_F(SkinLibraryTest, SkinFilesStayInsideTheSkinFolder)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps test programs running at the same time out of each other's folder.
    std::string folder = std::string(temp) + "vorn_skin_test_" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string outside = std::string(VORN_ART_DIR) + "\\skins\\skin1\\TG.bmp";
    CopyFileA(outside.c_str(), (folder + "TG.bmp").c_str(), FALSE);
    {
        // The inner scope closes the stream, so the text is on disk before load reads it.
        std::ofstream ini(folder + "skin.ini");
        // Abs names the very file that TG.bmp was copied from, so its refusal below is about the
        // path, not the picture.
        ini << "[BitmapResource]\nTG=TG.bmp\nUp=..\\vorn_skin_test\\TG.bmp\nAbs=" << outside << "\n";
    }
    ASSERT_TRUE(m_api.load((folder + "skin.ini").c_str(), 1));
    HBITMAP ok = m_api.bitmap("TG");
    EXPECT_NE(ok, nullptr);
    DeleteObject(ok);
    EXPECT_EQ(m_api.bitmap("Up"), nullptr);
    EXPECT_EQ(m_api.bitmap("Abs"), nullptr);
    EXPECT_EQ(m_api.icon("..\\skin1\\bomb.ico"), nullptr);
    // a missing skin does not replace the loaded one
    EXPECT_FALSE(m_api.change("Z:\\no\\such\\skin.ini", 1));
    // TG still has to come from the temporary skin after the failed change.
    ok = m_api.bitmap("TG");
    EXPECT_NE(ok, nullptr);
    DeleteObject(ok);
    EXPECT_TRUE(m_api.change(SkinIni().c_str(), 1));
    // The temporary skin.ini has no TableCloth entry, so receiving one shows that the change took
    // effect.
    ok = m_api.bitmap("TableCloth");
    EXPECT_NE(ok, nullptr);
    DeleteObject(ok);
    EXPECT_TRUE(m_api.remove());
    EXPECT_EQ(m_api.bitmap("TableCloth"), nullptr);
}

/*
 * Exercises the string, GDI and file wrappers against real Windows objects. The string tests count
 * in bytes of code page 936, where a Chinese character takes two, so lengths and positions are not
 * character counts. The GDI test draws into a memory bitmap and reads pixels back, then reuses
 * that bitmap for an image list. The file test writes a temporary file, closes it and reads it
 * again from the middle.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/mfc/afxwin.h"

TEST(CString, EditsAndSearches)
{
    CString s("  银子|积分 ");
    // Two spaces, four bytes, the bar, four bytes and one space make 12.
    EXPECT_EQ(s.GetLength(), 12);
    s.Trim();
    EXPECT_STREQ(s, "银子|积分");
    EXPECT_EQ(s.Find('|'), 4);
    EXPECT_STREQ(s.Left(4), "银子");
    EXPECT_STREQ(s.Mid(5), "积分");
    EXPECT_STREQ(s.Right(4), "积分");
    // A start past the end gives an empty string.
    EXPECT_STREQ(s.Mid(20), "");
    EXPECT_EQ(s.Replace("|", "||"), 1);
    EXPECT_STREQ(s, "银子||积分");
    s.Format("%s=%d", "a", -3);
    EXPECT_STREQ(s, "a=-3");
    s.AppendFormat("/%02d", 7);
    EXPECT_STREQ(s, "a=-3/07");
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_TRUE(CString("x") + "y" == "xy");
}

// In code page 936 a trail byte may equal "|" or "\\": searches must not stop on it.
TEST(CString, CharacterSearchSkipsTrailBytes)
{
    // Two double-byte characters, 81 7C and 95 5C, then 'a' at index 4 and a real bar at index 5.
    // The bar at index 1 and the backslash at index 3 are trail bytes.
    const char text[] = {'\x81', '\x7C', '\x95', '\x5C', 'a', '|', 0};
    CString s(text);
    EXPECT_EQ(s.Find('|'), 5);
    EXPECT_EQ(s.ReverseFind('\\'), -1);
    EXPECT_EQ(s.Remove('|'), 1);
    // One byte went from six; the 7C inside the first character stayed.
    EXPECT_EQ(s.GetLength(), 5);
    CString upper(text);
    upper.MakeUpper();
    EXPECT_EQ(upper.GetAt(1), '\x7C');
    EXPECT_EQ(upper.GetAt(4), 'A');
}

TEST(CString, BufferEditing)
{
    CString s("ab");
    char* buf = s.GetBuffer(16);
    std::snprintf(buf, 16, "%s", "hello");
    // The text was written behind the object's back, so the length has to be taken anew from the
    // terminator.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_STREQ(s, "hello");
}

TEST(Gdi, MemoryDcDrawsIntoBitmap)
{
    CClientDC screen(nullptr);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&screen, 20, 10));
    HGDIOBJ old = mem.SelectObject(&bmp);
    mem.FillSolidRect(CRect(0, 0, 20, 10), RGB(0, 0, 255));
    CPen pen(PS_SOLID, 1, RGB(0, 255, 0));
    HGDIOBJ oldPen = mem.SelectObject(&pen);
    mem.MoveTo(0, 5);
    // LineTo leaves out its end point, so x runs from 0 to 19 and the whole row 5 is drawn.
    mem.LineTo(20, 5);
    mem.SelectObject(oldPen);
    EXPECT_EQ(mem.GetPixel(3, 2), RGB(0, 0, 255));
    EXPECT_EQ(mem.GetPixel(3, 5), RGB(0, 255, 0));
    BITMAP info = {};
    ASSERT_EQ(bmp.GetBitmap(&info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 20);
    // The bitmap has to leave the DC before the image list takes it below.
    mem.SelectObject(old);

    CRgn a, b;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
    // The result goes into one of its own sources. Two overlapping squares form no rectangle,
    // hence COMPLEXREGION; (15, 2) lies within the common bounds but in neither square.
    EXPECT_EQ(a.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(a.PtInRegion(CPoint(15, 15)));
    EXPECT_FALSE(a.PtInRegion(CPoint(15, 2)));

    CImageList list;
    ASSERT_TRUE(list.Create(20, 10, ILC_COLOR24 | ILC_MASK, 4, 1));
    EXPECT_EQ(list.Add(&bmp, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 1);
}

TEST(File, WritesReadsAndSeeks)
{
    char dir[MAX_PATH], path[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    ::GetTempFileNameA(dir, "vmf", 0, path);
    {
        // The inner scope ends the writer before the file is opened for reading.
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        EXPECT_TRUE(f.Write("0123456789", 10));
    }
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(f.GetLength(), 10u);
    EXPECT_EQ(f.Seek(4, CFile::begin), 4);
    char buf[8] = {};
    // Six of the ten bytes remain after offset 4. The buffer was zeroed, so the short read still
    // ends as a string.
    EXPECT_EQ(f.Read(buf, 8), 6u);
    EXPECT_STREQ(buf, "456789");
    EXPECT_EQ(f.Read(buf, 8), 0u);
    f.Close();
    ::DeleteFileA(path);
    EXPECT_FALSE(f.Open(path, CFile::modeRead));
}

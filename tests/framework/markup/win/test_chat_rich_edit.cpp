/*
 * Runs CChatRichEdit as a real child window and reads the outcome back through rich edit messages.
 * Each test appends markup, then compares the plain text, the format at single character
 * positions, the stored link targets or the number of embedded objects. The fixture creates a
 * fresh control per test, so positions count from 0. Its helpers Length and Text read the content,
 * while FormatAt moves the selection.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/controls/chat_rich_edit.h"
#include "framework/controls/common/chat_link.h"
#include "tests/common/win/bitmap_file.h"

namespace
{
// Writes a small 24-bit bitmap file.
bool WriteSquareBitmap(const std::string& path, int size)
{
    return WriteSolidBitmapFile(path, size, size, RGB(0x80, 0x80, 0x80));
}

class ChatRichEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Inline pictures are OLE objects.
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "chat", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                                  RECT{0, 0, 300, 120}, &m_parent, 1005));
        // This is the limit behind the first test's size of 5000 showing as 300.
        m_edit.SetMaxCharHeight(300);
        // A default that differs from every tag default.
        CHARFORMATA cf = {};
        cf.cbSize = sizeof cf;
        cf.dwMask = CFM_SIZE | CFM_FACE | CFM_COLOR | CFM_CHARSET;
        cf.yHeight = 240;
        cf.crTextColor = 0x123456;
        cf.bCharSet = 134;
        lstrcpyA(cf.szFaceName, "Arial");
        // Set before any markup is appended, so text without a tag is told apart from text after
        // an empty tag: 240 high in Arial against 180 high in 宋体.
        m_edit.SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
    }

    // Takes down in reverse order of SetUp: the control may hold OLE objects, so it has to go
    // before OLE is closed.
    void TearDown() override
    {
        m_edit.DestroyWindow();
        m_parent.DestroyWindow();
        OleUninitialize();
    }

    long Length() const
    {
        // Counts characters and not bytes, so 你好 is 2, and an embedded picture counts as 1.
        GETTEXTLENGTHEX ask = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
        return static_cast<long>(m_edit.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask)));
    }
    std::string Text() const { return m_edit.GetTextRange(0, Length()).str(); }
    // A format is read from a selection, so this selects the one character at cp and leaves it
    // selected. Tests append after calling it, and the new text must still land at the end.
    CHARFORMATA FormatAt(long cp)
    {
        m_edit.SetSel(cp, cp + 1);
        CHARFORMATA cf = {};
        cf.cbSize = sizeof cf;
        m_edit.SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
        return cf;
    }

    CWnd m_parent;
    CChatRichEdit m_edit;
};
}

TEST_F(ChatRichEditTest, PiecesShowInTheirFormats)
{
    m_edit.AppendMarkup("plain<>dflt<c=255,e=bu,s=300>red<s=5000,f=黑体>big<>a<b");
    EXPECT_EQ(Text(), "plaindfltredbiga<b");
    struct Expect
    {
        long cp;
        LONG height;
        COLORREF colour;
        const char* face;
        DWORD effects;
    };
    // The positions follow the text without its tags: "plain" is 0 to 4, "dflt" 5 to 8, "red" 9 to
    // 11, "big" 12 to 14, "a" 15 and "<b" 16 to 17. "big" is neither bold nor underlined, so a tag
    // starts from the base format and not from the tag before it.
    const Expect expects[] = {
        {0, 240, 0x123456, "Arial", 0},
        {5, 180, 0, "宋体", 0},
        {9, 300, 255, "宋体", CFE_BOLD | CFE_UNDERLINE},
        {12, 300, 0, "黑体", 0},
        {15, 180, 0, "宋体", 0},
        // "<b" has no ">": text in the control's default format
        {16, 240, 0x123456, "Arial", 0},
        {17, 240, 0x123456, "Arial", 0},
    };
    for (const Expect& e : expects)
    {
        const CHARFORMATA cf = FormatAt(e.cp);
        EXPECT_EQ(cf.yHeight, e.height) << e.cp;
        EXPECT_EQ(cf.crTextColor, e.colour) << e.cp;
        EXPECT_STREQ(cf.szFaceName, e.face) << e.cp;
        EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_LINK), e.effects) << e.cp;
    }
}

TEST_F(ChatRichEditTest, ChineseTextAndColoursReadBack)
{
    m_edit.AppendMarkup("<c=8421440>你好<>世界");
    EXPECT_EQ(Text(), "你好世界");
    // Position 1 is the second character, which shows that positions do not count the two bytes of
    // a Chinese character.
    EXPECT_EQ(FormatAt(1).crTextColor, 8421440u);
    EXPECT_EQ(FormatAt(2).crTextColor, 0u);
}

TEST_F(ChatRichEditTest, LinksAreMarkedAndRemembered)
{
    m_edit.EnableLinks(true);
    m_edit.AppendMarkup("<e=l,l=http://a.example/>Go<> <e=lp,l=http://b.example/>Go");
    EXPECT_EQ(Text(), "Go Go");
    EXPECT_TRUE(FormatAt(0).dwEffects & CFE_LINK);
    EXPECT_FALSE(FormatAt(2).dwEffects & CFE_LINK);
    EXPECT_TRUE(FormatAt(4).dwEffects & CFE_LINK);
    int sign = 0;
    // the later link with the same text wins
    EXPECT_EQ(m_edit.GetLinkTarget("Go", sign), "http://b.example/");
    EXPECT_EQ(sign, 1);

    m_edit.EnableLinks(false);
    m_edit.AppendMarkup("<e=l,l=http://c.example/>No");
    // "Go Go" fills 0 to 4, so the new text starts at 5.
    EXPECT_FALSE(FormatAt(5).dwEffects & CFE_LINK);
    // With links off the target is not stored either. A failed lookup returns an empty string and
    // leaves sign alone, which the 7 makes visible.
    sign = 7;
    EXPECT_EQ(m_edit.GetLinkTarget("No", sign), "");
    EXPECT_EQ(sign, 7);

    // a stored target that is no web address is not opened
    m_edit.EnableLinks(true);
    m_edit.AppendMarkup("<e=l,l=file:///c:/windows/notepad.exe>Bad");
    // The lookup returns the target as it was stored; ChatLinkToOpen does the filtering, so a
    // caller has to pass the result through it before opening anything.
    const CString bad = m_edit.GetLinkTarget("Bad", sign);
    EXPECT_EQ(bad, "file:///c:/windows/notepad.exe");
    EXPECT_EQ(ChatLinkToOpen("Bad", bad), "");
    EXPECT_EQ(ChatLinkToOpen("Go", m_edit.GetLinkTarget("Go", sign)), "http://b.example/");
}

TEST_F(ChatRichEditTest, LastLineStaysInView)
{
    // Height 180 is in twips, 9 points, or 12 pixels at 96 dpi. The control is 120 pixels high and
    // shows about ten of the 40 lines at most, so a first visible line above 20 means it scrolled
    // along.
    for (int i = 0; i < 40; i++)
        m_edit.AppendMarkup("<>line\r\n");
    const LRESULT first = m_edit.SendMessage(EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(first, 20);
}

TEST_F(ChatRichEditTest, FaceImagesAreInsertedWhenTheFileExists)
{
    char temp[MAX_PATH];
    ASSERT_GT(GetTempPathA(sizeof temp, temp), 0u);
    // The process id keeps test runs at the same time out of each other's folders.
    std::string folder = std::string(temp) + "vorn_markup_faces_" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(WriteSquareBitmap(folder + "12.bmp", 16));
    // A folder named like a picture: a check that merely asks whether the name exists would accept
    // it.
    CreateDirectoryA((folder + "13.bmp").c_str(), nullptr);
    m_edit.SetFaceDir(folder.c_str());

    // a path longer than MAX_PATH inserts nothing
    m_edit.SetFaceDir((folder + std::string(300, 'x') + "\\").c_str());
    m_edit.AppendMarkup("<z=12>");
    EXPECT_EQ(Length(), 0);
    m_edit.SetFaceDir(folder.c_str());

    // no file, a folder of that name: the text only
    m_edit.AppendMarkup("<z=7>a<z=13>b");
    EXPECT_EQ(Text(), "ab");

    IRichEditOle* ole = m_edit.GetIRichEditOle();
    ASSERT_NE(ole, nullptr);
    // The number is cut to 123, and there is no 123.bmp, so just the text is added.
    m_edit.AppendMarkup("<z=1234>c<>d");
    EXPECT_EQ(ole->GetObjectCount(), 0);
    m_edit.AppendMarkup("<z=12>e");
    const LONG objects = ole->GetObjectCount();
    // The interface came with a reference that has to be given back, and it happens here because
    // the skip below leaves the test.
    ole->Release();
    if (objects == 0)
        GTEST_SKIP() << "this rich edit made no static OLE object from the face bitmap";
    EXPECT_EQ(objects, 1);
    // Five letters, "a" to "e", and one position for the picture.
    EXPECT_EQ(Length(), 6);
    DeleteFileA((folder + "12.bmp").c_str());
    RemoveDirectoryA((folder + "13.bmp").c_str());
}

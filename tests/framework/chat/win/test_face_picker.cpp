// The face picker as a real window: faces from the folder's bitmaps, the
// grid above the face button, a pick sent as a chat line, and the guard.
#include "chat_fixture.h"

#include <cstdio>

#include "tests/common/temp_file.h"
#include "tests/common/win/bitmap_file.h"

namespace
{
bool WriteBitmap(const std::string& path)
{
    return WriteSolidBitmapFile(path, 20, 20, RGB(0x40, 0x40, 0x40));
}

class FacePickerTest : public ChatViewTest
{
protected:
    void SetUp() override
    {
        ChatViewTest::SetUp();
        m_folder = TestTempPath("faces\\");
        ::CreateDirectoryA(m_folder.c_str(), nullptr);
        for (const char* name : {"1.bmp", "2smile.bmp", "12.bmp", "300.bmp", "0.bmp", "abc.bmp", "7.bmp"})
            ASSERT_TRUE(WriteBitmap(m_folder + name));
        std::FILE* broken = std::fopen((m_folder + "9.bmp").c_str(), "wb");
        std::fputs("not a bitmap", broken);
        std::fclose(broken);
        ::SetFileAttributesA((m_folder + "7.bmp").c_str(), FILE_ATTRIBUTE_READONLY);
        ::WritePrivateProfileStringA("Remark", "12", "大笑", (m_folder + "face.ini").c_str());
        m_view->SetFaceFolder(m_folder.c_str());
    }
    void TearDown() override
    {
        ::SetFileAttributesA((m_folder + "7.bmp").c_str(), FILE_ATTRIBUTE_NORMAL);
        for (const char* name : {"1.bmp", "2smile.bmp", "12.bmp", "300.bmp", "0.bmp", "abc.bmp", "7.bmp", "9.bmp",
                                 "face.ini"})
            std::remove((m_folder + name).c_str());
        ::RemoveDirectoryA(m_folder.c_str());
        ChatViewTest::TearDown();
    }

    HWND FaceButtonOf(int number) { return ::GetDlgItem(m_view->GetFacePicker().m_hWnd, number); }

    // The mouse goes there first: the picker stays open while the mouse is over it.
    void Click(HWND button)
    {
        RECT r;
        ::GetWindowRect(button, &r);
        ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ::SendMessageA(button, BM_CLICK, 0, 0);
        PumpFor(100);
    }

    // The picker opens above the face button's right end; the mouse waits
    // where it will be, so losing the focus while it opens cannot close it.
    void OpenPicker()
    {
        RECT r;
        ::GetWindowRect(m_view->GetFaceButton().m_hWnd, &r);
        ::SetCursorPos(r.right - 4, r.top - 4);
        ::SendMessageA(m_view->GetFaceButton().m_hWnd, BM_CLICK, 0, 0);
        PumpFor(100);
    }

    std::string m_folder;
};
}

TEST_F(FacePickerTest, PickingAFaceSendsItAsAChatLine)
{
    OpenPicker();
    CFaceWnd& picker = m_view->GetFacePicker();
    ASSERT_TRUE(picker.IsWindow());
    ASSERT_TRUE(picker.IsWindowVisible());
    // 1, 2, 12 and 300: not 0, a letter, a read-only file or one that is no bitmap.
    EXPECT_EQ(4, picker.GetFaceCount());
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CHILD | WS_BORDER | WS_SYSMENU),
              picker.GetStyle() & (WS_POPUP | WS_CHILD | WS_BORDER | WS_SYSMENU));
    CRect grid;
    CRect button;
    picker.GetWindowRect(&grid);
    m_view->GetFaceButton().GetWindowRect(&button);
    EXPECT_EQ(button.right, grid.right);
    EXPECT_EQ(button.top, grid.bottom);
    EXPECT_EQ(24, grid.Height());
    EXPECT_EQ(240, grid.Width());
    ASSERT_NE(nullptr, FaceButtonOf(12));
    EXPECT_EQ(nullptr, FaceButtonOf(7));
    // A hovered face lies on a light grey, not on a black cell; the rest on white.
    for (int cell = 0; cell < picker.GetFaceCount(); ++cell)
    {
        EXPECT_EQ(RGB(225, 225, 225), picker.GetFaceButton(cell)->GetColor(BTN_COLOR_HOT_BK));
        EXPECT_EQ(RGB(255, 255, 255), picker.GetFaceButton(cell)->GetColor(BTN_COLOR_BK));
    }

    Click(FaceButtonOf(12));
    EXPECT_FALSE(picker.IsWindowVisible());
    const std::vector<std::string> lines = PeerLines(1, 30000);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("<><z=12>", lines[0]);
    EXPECT_NE(std::string::npos, ChatText().find(" 我说：")) << ChatText();

    // The picker only hides and shows again.
    OpenPicker();
    EXPECT_TRUE(picker.IsWindowVisible());
    EXPECT_EQ(4, picker.GetFaceCount());
    // A face picked within two seconds of a line is dropped. (Hiding the
    // picker takes Wine about two seconds without a window manager, so the
    // pick comes as the picker's message.)
    PumpFor(2100);  // the guard of the face sent above
    const DWORD start = ::GetTickCount();
    TypeAndEnter("line");
    m_view->SendMessage(WM_FACE_PICKED, 1);
    const bool held = WithinSendInterval(start);
    ASSERT_EQ(2u, PeerLines(2, 30000).size());
    if (held)
    {
        // The next line after the interval is the peer's third: the face never went.
        PumpFor(2100);
        TypeAndEnter("later");
        const std::vector<std::string> after = PeerLines(3, 30000);
        ASSERT_EQ(3u, after.size());
        EXPECT_EQ("later", after[2]);
    }
}

TEST_F(FacePickerTest, AFaceAbove256CannotBePicked)
{
    OpenPicker();
    CFaceWnd& picker = m_view->GetFacePicker();
    ASSERT_NE(nullptr, FaceButtonOf(300));
    Click(FaceButtonOf(300));
    EXPECT_TRUE(picker.IsWindowVisible());
    EXPECT_TRUE(PeerLines(1, 300).empty());
}

// Under the skin, the chat's face button and the face picker's buttons keep
// the pictures they draw themselves: painting one into a given device
// context draws its icon there.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <cstdio>
#include <set>
#include <vector>

#include "framework/views/chat_view.h"
#include "framework/views/chat_view_ids.h"
#include "tests/common/win/bitmap_file.h"

namespace
{
const COLORREF kUntouched = RGB(255, 0, 255);

// A 20 x 20 face in two colours, as the face folder holds them.
bool WriteFace(const std::string& path)
{
    return WriteBitmapFile(path, 20, 20, [](int, int y) { return y >= 10 ? RGB(0xC0, 0xC0, 0xC0) : RGB(0x20, 0x20, 0x20); });
}

// The colours the button paints into a memory picture filled with magenta.
std::set<COLORREF> PaintedColours(HWND button)
{
    RECT r;
    ::GetClientRect(button, &r);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    HBRUSH fill = ::CreateSolidBrush(kUntouched);
    ::FillRect(memory, &r, fill);
    ::DeleteObject(fill);
    ::SendMessageA(button, WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    std::set<COLORREF> colours;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            colours.insert(::GetPixel(memory, x, y));
    colours.erase(kUntouched);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return colours;
}

TEST_F(MainFrameHallTest, TheFaceButtonsDrawTheirOwnPicturesUnderTheSkin)
{
    CGameChatView* chat = m_frame->GetChatView();
    ASSERT_NE(chat, nullptr);
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "vorn-frame-faces-" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* name : {"1.bmp", "2.bmp"})
        ASSERT_TRUE(WriteFace(folder + name));
    chat->SetFaceFolder(folder.c_str());

    HWND faceButton = ::GetDlgItem(chat->m_hWnd, IDC_CHAT_FACE);
    ASSERT_NE(faceButton, nullptr);
    EXPECT_GE(PaintedColours(faceButton).size(), 2u) << "the face button lost its icon";

    ::SendMessageA(faceButton, BM_CLICK, 0, 0);
    HWND face = ::GetDlgItem(chat->GetFacePicker().m_hWnd, 1);
    ASSERT_NE(face, nullptr);
    EXPECT_GE(PaintedColours(face).size(), 2u) << "the picker's face button lost its face";
    chat->GetFacePicker().ShowWindow(SW_HIDE);

    for (const char* name : {"1.bmp", "2.bmp"})
        std::remove((folder + name).c_str());
    ::RemoveDirectoryA(folder.c_str());
}
} // namespace

/*
 * Each test gets its own load of the skin library, with entry points resolved into m_api and the
 * art inventory read into m_items. MakeWindow then creates windows whose background FillProc
 * paints from a brush kept in the window's user data. Windows and brushes are collected in
 * m_windows and m_brushes, and TearDown releases them before it removes the skin and frees the
 * module. Pump must run on the thread that made the windows, because it drains only that thread's
 * messages.
 */
#include "skin_library_fixture.h"

namespace
{
template <typename F>
void Find(HMODULE module, const char* name, F& out)
{
    out = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    // An ordinal travels as a pointer value below 0x10000, such as 3 for load, so printing it as
    // text would read an invalid address.
    ASSERT_NE(out, nullptr) << (reinterpret_cast<uintptr_t>(name) < 0x10000 ? "ordinal" : name);
}

LRESULT CALLBACK FillProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
    {
        RECT r;
        GetClientRect(window, &r);
        // MakeWindow stores the brush only after creation, so an erase that arrives earlier finds
        // a null handle here.
        FillRect((HDC)wParam, &r, (HBRUSH)GetWindowLongPtrA(window, GWLP_USERDATA));
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

void SkinLibraryTest::SetUp()
{
    m_module = LoadLibraryA(VORN_SKIN_LIBRARY);
    ASSERT_NE(m_module, nullptr) << GetLastError();
    Find(m_module, MAKEINTRESOURCEA(3), m_api.load);
    Find(m_module, MAKEINTRESOURCEA(2), m_api.remove);
    Find(m_module, MAKEINTRESOURCEA(5), m_api.change);
    Find(m_module, MAKEINTRESOURCEA(12), m_api.skinMainWindow);
    Find(m_module, MAKEINTRESOURCEA(37), m_api.skinControl);
    Find(m_module, MAKEINTRESOURCEA(39), m_api.beforeHide);
    Find(m_module, MAKEINTRESOURCEA(24), m_api.icon);
    Find(m_module, "skinppGetBitmapRes", m_api.bitmap);
    Find(m_module, "skinppGetBitmapSize", m_api.bitmapSize);
    Find(m_module, "skinppCreateRgnFromFile", m_api.region);
    Find(m_module, "skinppSetDialogEraseBkgnd", m_api.dialogErase);
    Find(m_module, "skinppSetBackgroundDC", m_api.backgroundDc);
    std::string error;
    ASSERT_TRUE(LoadArtInventory(VORN_INVENTORY, m_items, error)) << error;

    WNDCLASSA wc = {};
    wc.lpfnWndProc = FillProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VornSkinTest";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The class stays registered between tests, so in a process that runs several this call fails
    // after the first and the existing class is used.
    RegisterClassA(&wc);
}

void SkinLibraryTest::TearDown()
{
    // Windows go first, because FillProc may still use their brushes and the library may still be
    // attached to them.
    for (HWND w : m_windows)
        DestroyWindow(w);
    for (HBRUSH b : m_brushes)
        DeleteObject(b);
    // Null when SetUp stopped early, or when a test freed the library itself and cleared m_api.
    if (m_api.remove)
        m_api.remove();
    if (m_module)
        FreeLibrary(m_module);
}

std::vector<ArtItem> SkinLibraryTest::Items(const std::vector<std::string>& groups, const std::string& format) const
{
    std::vector<ArtItem> out;
    for (const ArtItem& item : m_items)
        for (const std::string& g : groups)
            if (item.group == g && item.format == format)
                out.push_back(item);
    return out;
}

HWND SkinLibraryTest::MakeWindow(DWORD style, DWORD exStyle, int x, int y, int w, int h, COLORREF fill, HWND parent)
{
    HWND window = CreateWindowExA(exStyle, "VornSkinTest", "Vorn", style, x, y, w, h, parent, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr);
    HBRUSH brush = CreateSolidBrush(fill);
    m_brushes.push_back(brush);
    SetWindowLongPtrA(window, GWLP_USERDATA, (LONG_PTR)brush);
    // Children are not recorded, since destroying the parent destroys them too.
    if (!parent)
        m_windows.push_back(window);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    return window;
}

void SkinLibraryTest::Pump()
{
    // Ten rounds with 20 ms pauses give about 200 ms for messages that arrive late, where a single
    // drain would miss them.
    for (int round = 0; round < 10; round++)
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(20);
    }
}

COLORREF SkinLibraryTest::ScreenPixel(int x, int y)
{
    // The null window means the whole screen, so x and y are screen coordinates and an overlapping
    // window's pixels count.
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

#pragma once
// The application with seats of the test's own, the default skin loaded from
// beside the program, a parent window, and a bounded message pump.
#include <windows.h>

#include <string>

#include "game/app/card_game_app.h"
#include "platform/skin/skin_api.h"
#include "tests/common/win/pump_until.h"

class CProbeCardApp : public CCardGameApp
{
public:
    LaunchRecord& Launch() { return m_launch; }
    EnterTables& Tables() { return m_tables; }

    void Seat(int chair, int userId, const char* name, bool member)
    {
        PlayerEntry& entry = m_tables.seats[chair];
        entry.SetUserId(userId);
        entry.SetName(name);
        entry.SetChair(chair);
        entry.SetFlags(member ? USER_FLAG_MEMBER : 0);
    }
};


inline void PumpFor(DWORD ms)
{
    const DWORD start = ::GetTickCount();
    PumpUntil([&] { return ::GetTickCount() - start >= ms; }, ms + 1000);
}

struct DialogFixture
{
    CProbeCardApp app;
    CWnd parent;

    DialogFixture()
    {
        const std::string skin = std::string(app.GetExeFolder().GetString()) + "skins\\skin1\\skin.ini";
        skinppLoadSkin(skin.c_str(), 1);
        // Hidden: under Wine without a window manager every hide of a shown
        // top-level window waits 2 seconds, and the pop-ups need no shown owner.
        parent.CreateEx(0, nullptr, "table", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700), nullptr, 0);
        app.m_pMainWnd = &parent;
    }
    ~DialogFixture()
    {
        app.m_pMainWnd = nullptr;
        parent.DestroyWindow();
        skinppRemoveSkin();
    }
};

// What the window shows now, read back from the screen through a memory copy.
class CScreenCopy
{
public:
    explicit CScreenCopy(HWND window)
    {
        ::UpdateWindow(window);
        RECT r = {};
        ::GetClientRect(window, &r);
        m_width = r.right;
        m_height = r.bottom;
        HDC dc = ::GetDC(window);
        m_dc = ::CreateCompatibleDC(dc);
        m_bitmap = ::CreateCompatibleBitmap(dc, m_width > 0 ? m_width : 1, m_height > 0 ? m_height : 1);
        m_old = ::SelectObject(m_dc, m_bitmap);
        ::BitBlt(m_dc, 0, 0, m_width, m_height, dc, 0, 0, SRCCOPY);
        ::ReleaseDC(window, dc);
    }
    ~CScreenCopy()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    // Pixels of the colour inside the rectangle.
    int Count(const RECT& r, COLORREF colour) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) == colour ? 1 : 0;
        return n;
    }

private:
    int m_width = 0;
    int m_height = 0;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A play area for the card area's tests: a real window, a background of
// one colour, and a "screen" bitmap that
// receives every finished repaint, so tests read pixels without a display.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/views/card_area.h"
#include "records/game_table_info.h"
#include "game/views/seat_plate_overlay.h"

// Stands in for the game's table window so that a card area can be driven and its output read
// back. The table passes itself to the area it owns as its canvas. The area then asks it for
// sizes, background, table record and chairs, and hands finished repaints to CopyToScreen, which
// keeps them in a memory bitmap that ScreenPixel reads. The remaining callbacks record sounds,
// counts or a text log in public members, and tests set the inputs there too. Tests that draw
// without a repaint use a separate layer bitmap.
constexpr COLORREF TABLE_GREEN = RGB(0, 96, 0);
constexpr int VIEW_W = 1000;
constexpr int VIEW_H = 700;

// The colour a card picture carries at (3, 3): its own resource id.
inline COLORREF IdColour(int id)
{
    // Only the low 16 bits of the id count: 0x0123 gives RGB(0x5A, 0x01, 0x23). The fixed red part
    // keeps a card apart from the table's green and the screen's black, which both have red 0.
    return RGB(0x5A, (id >> 8) & 0xFF, id & 0xFF);
}

class CTestTable : public CWnd, public CTableCanvas
{
public:
    // m_library is declared before m_area, so the handle is loaded by the time the area's
    // constructor receives it. Keep that member order.
    CTestTable()
        : m_library(::LoadLibraryExA(VORN_CARD_LIBRARY, nullptr, LOAD_LIBRARY_AS_DATAFILE)),
          m_area(this, m_library), m_plates(this)
    {
        CClientDC screen(nullptr);
        m_screen.CreateCompatibleDC(&screen);
        m_screenBitmap.CreateCompatibleBitmap(&screen, VIEW_W, VIEW_H);
        m_old = m_screen.SelectObject(&m_screenBitmap);
        m_screen.FillSolidRect(0, 0, VIEW_W, VIEW_H, RGB(0, 0, 0));
    }
    ~CTestTable() override
    {
        // The bitmap member is destroyed before its context, and GDI does not delete a bitmap that
        // is still selected, so the old one goes back first.
        m_screen.SelectObject(m_old);
        if (GetSafeHwnd())
            DestroyWindow();
    }
    bool Open()
    {
        return CreateEx(0, nullptr, "table", WS_POPUP, CRect(0, 0, VIEW_W, VIEW_H), nullptr, 0);
    }

    // Null until Open has succeeded. Tests that repaint must therefore call Open, while drawing
    // into a layer needs no window.
    CWnd* GetCanvasWnd() override { return GetSafeHwnd() ? this : nullptr; }
    int GetViewWidth() override { return VIEW_W; }
    int GetViewHeight() override { return VIEW_H; }
    void OnDrawBackground(CDC* dc, const CRect& rect) override { dc->FillSolidRect(rect, TABLE_GREEN); }
    CCardArea* GetCardArea() override { return &m_area; }
    CSeatPlateOverlay* GetSeatPlates() override { return &m_plates; }
    const GameTableInfo* GetTableInfo() override { return &m_info; }
    int GetOwnChair() override { return m_ownChair; }
    int GetSortFlag() override { return m_sortFlag; }
    CString GetChairUserName(int chair) override
    {
        CString name;
        name.Format("p%d", chair);
        return name;
    }
    void PlayGameSound(int soundId, int flags) override { m_sounds.emplace_back(soundId, flags); }
    void OnDealFinished() override { ++m_dealsFinished; }
    void SendOnlineStatus(int status) override { m_log += "online" + std::to_string(status) + " "; }
    void StartGameClock() override { m_log += "clock "; }
    void ShowPlayButtons() override { m_log += "play "; }
    void ShowSortButtons() override { m_log += "sort "; }
    void CopyToScreen(CDC* memory, const CRect& rect) override
    {
        // Source and target use the same view coordinates. Whatever lies outside the copied
        // rectangles keeps the constructor's black.
        m_screen.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), memory, rect.left, rect.top, SRCCOPY);
        ++m_copies;
        // Runs after the copy, so the callback already reads the new pixels through ScreenPixel.
        if (m_onCopy)
            m_onCopy();
    }

    COLORREF ScreenPixel(int x, int y) const { return m_screen.GetPixel(x, y); }

    HMODULE m_library;
    GameTableInfo m_info;
    CCardArea m_area;
    CSeatPlateOverlay m_plates;
    int m_ownChair = 0;
    int m_sortFlag = 0;
    std::vector<std::pair<int, int>> m_sounds;
    int m_dealsFinished = 0;
    std::string m_log;
    int m_copies = 0;
    // Called after each copy to the screen: what a test sees mid-deal.
    std::function<void()> m_onCopy;
    CDC m_screen;
    CBitmap m_screenBitmap;
    HGDIOBJ m_old = nullptr;
};

// A memory bitmap of the view's size to draw layers into.
class CLayer
{
public:
    CLayer()
    {
        CClientDC screen(nullptr);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, VIEW_W, VIEW_H);
        m_old = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, VIEW_W, VIEW_H, TABLE_GREEN);
    }
    ~CLayer() { m_dc.SelectObject(m_old); }
    CDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_old;
};

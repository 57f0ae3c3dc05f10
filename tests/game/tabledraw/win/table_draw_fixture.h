#pragma once
// A play area for the tests: a real window with the buttons of the form,
// a memory picture of its client area, the card area and the plates, and
// the default skin loaded from beside the program.
#include <windows.h>

#include <string>

#include "game/views/card_area.h"
#include "game/views/seat_plate_overlay.h"
#include "game/views/table_marks.h"
#include "game/views/wait_animation.h"
#include "platform/skin/skin_api.h"
#include "records/game_table_info.h"

constexpr COLORREF GROUND = RGB(0, 0, 96);
constexpr int W = 800;
constexpr int H = 600;

inline std::string SkinFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + "skins\\skin1\\";
}

class CDrawTable : public CWnd, public CTableCanvas
{
public:
    CDrawTable() : m_area(this, nullptr), m_plates(this), m_marks(this), m_wait(this)
    {
        CClientDC screen(nullptr);
        m_picture.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, W, H);
        m_old = m_picture.SelectObject(&m_bitmap);
        Clear();
    }
    ~CDrawTable() override { m_picture.SelectObject(m_old); }

    CWnd* GetCanvasWnd() override { return GetSafeHwnd() ? this : nullptr; }
    int GetViewWidth() override { return W; }
    int GetViewHeight() override { return H; }
    void OnDrawBackground(CDC* dc, const CRect& rect) override { dc->FillSolidRect(rect, GROUND); }
    CCardArea* GetCardArea() override { return &m_area; }
    CSeatPlateOverlay* GetSeatPlates() override { return &m_plates; }
    const GameTableInfo* GetTableInfo() override { return &m_info; }
    int GetOwnChair() override { return 2; }
    int GetSortFlag() override { return 0; }
    CString GetChairUserName(int) override { return CString("abc"); }
    void PlayGameSound(int, int) override {}

    void Clear() { m_picture.FillSolidRect(0, 0, W, H, GROUND); }
    // Pixels inside r that are not the ground.
    int Drawn(const CRect& r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += m_picture.GetPixel(x, y) != GROUND;
        return n;
    }

    int m_timerTicks = 0;
    GameTableInfo m_info;
    CCardArea m_area;
    CSeatPlateOverlay m_plates;
    CTableMarks m_marks;
    CWaitAnimation m_wait;
    CDC m_picture;
    CBitmap m_bitmap;
    HGDIOBJ m_old;

protected:
    void OnTimer(UINT_PTR id) override
    {
        if (m_wait.OnTimer(id))
            ++m_timerTicks;
    }
};

// The skin for the whole test program.
class SkinEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { skinppLoadSkin((SkinFolder() + "skin.ini").c_str(), 1); }
    void TearDown() override { skinppRemoveSkin(); }
};

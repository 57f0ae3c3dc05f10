#pragma once
// What the card area and the seat plates need from the play area they paint
// into: its window and size, its background and the layers of other panes
// that overlap theirs, the game state and the player's settings. The table
// view implements it; every partial repaint goes through CTableRepaint.
#include "platform/mfc/cstring.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/wnd.h"

class CCardArea;
struct GameTableInfo;
class CSeatPlateOverlay;

class CTableCanvas
{
public:
    virtual ~CTableCanvas() = default;

    // The play area's window (timers, repaints); null before it exists.
    virtual CWnd* GetCanvasWnd() = 0;
    // The stored client size of the play area.
    virtual int GetViewWidth() = 0;
    virtual int GetViewHeight() = 0;
    // The play area's background over rect (view pixels).
    virtual void OnDrawBackground(CDC* dc, const CRect& rect) = 0;
    // Layers of the play area that partial repaints include where they
    // overlap rect: the score panel and the banner.
    virtual void DrawScorePanelLayer(CDC* dc, const CRect& rect);
    virtual void DrawBannerLayer(CDC* dc, const CRect& rect);

    virtual CCardArea* GetCardArea() = 0;
    virtual CSeatPlateOverlay* GetSeatPlates() = 0;
    // The client game state's table record; null before there is one.
    virtual const GameTableInfo* GetTableInfo() = 0;
    virtual int GetOwnChair() = 0;
    virtual int GetSortFlag() = 0;
    // The name shown on a chair's plate; empty for an empty chair.
    virtual CString GetChairUserName(int chair) = 0;
    virtual void PlayGameSound(int soundId, int flags) = 0;

    // The end of the deal on the play area's side: the turn clock, the play
    // status, the buttons and a repaint of everything.
    virtual void OnDealFinished() {}
    // What a restore of a running game asks of the play area: the presence
    // report (request 401004), the game clock's timer, the play buttons of
    // the own turn and the sort buttons.
    virtual void SendOnlineStatus(int status);
    virtual void StartGameClock();
    virtual void ShowPlayButtons();
    virtual void ShowSortButtons();

    // One finished repaint: rect of memory (which is drawn in view pixels)
    // onto the screen.
    virtual void CopyToScreen(CDC* memory, const CRect& rect);
};

// The pattern of every partial repaint: a memory bitmap over rect, drawn in
// view pixels, starting from the background; the layers go into GetDC();
// the destructor copies it to the screen once.
class CTableRepaint
{
public:
    CTableRepaint(CTableCanvas* canvas, const CRect& rect);
    ~CTableRepaint();
    CTableRepaint(const CTableRepaint&) = delete;
    CTableRepaint& operator=(const CTableRepaint&) = delete;

    // Null when there is nothing to paint (no window, an empty rectangle).
    CDC* GetDC() { return m_ok ? &m_memory : nullptr; }
    const CRect& GetRect() const { return m_rect; }

private:
    CTableCanvas* m_canvas;
    CRect m_rect;
    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_old = nullptr;
    bool m_ok = false;
};

// Whether two rectangles share a pixel.
bool RectsOverlap(const CRect& a, const CRect& b);

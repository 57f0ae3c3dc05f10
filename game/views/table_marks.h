#pragma once
// The marks the play area paints over its layers: the automatic-play
// banner, the points in play, the ready marks and the finishing places,
// from the skin's bitmaps with their magenta left out. The table view owns
// one, gives it the state to show and draws it last into its picture.
#include <windows.h>

#include "game/views/card_area_canvas.h"
#include "platform/mfc/gdi_object.h"

constexpr COLORREF TABLE_MARK_KEY_COLOUR = RGB(255, 0, 255);

struct TableMarksState
{
    bool autoPlay = false;
    int autoPlayCount = 0;
    int pointsInPlay = 0;
    bool readyShown = false;
    bool readyAllowed = true;
    int places[4] = {};  // by chair: 1..4, 0 for none
};

class CTableMarks
{
public:
    explicit CTableMarks(CTableCanvas* canvas) : m_canvas(canvas) {}
    CTableMarks(const CTableMarks&) = delete;
    CTableMarks& operator=(const CTableMarks&) = delete;

    // "TG", "MaxDelay", "gain", "ready" and "sy" of the current skin; a
    // missing one is left undrawn.
    void LoadSkinBitmaps();

    // Everything, in the order banner, points, ready marks, places.
    void Draw(CDC* dc, const TableMarksState& state);
    void DrawBanner(CDC* dc, const TableMarksState& state);
    void DrawPointsCounter(CDC* dc, int points);
    void DrawReadyMarks(CDC* dc, const TableMarksState& state);
    void DrawPlaces(CDC* dc, const int places[4]);
    // The banner in a partial repaint of rect, where it overlaps.
    void DrawBannerLayer(CDC* dc, const CRect& rect, const TableMarksState& state);

    // View pixels, for repaints.
    CRect GetBannerRect();
    CRect GetPointsCounterRect();
    CRect GetReadyMarkRect(int seat);
    // Empty for a chair outside 0..3.
    CRect GetPlaceRectOfChair(int chair);

private:
    static CSize SizeOf(CBitmap& bitmap);
    void DrawCell(CDC* dc, CBitmap& bitmap, int x, int y, int width, int height, int cellX);

    CTableCanvas* m_canvas;
    CBitmap m_banner;
    CBitmap m_maxDelay;
    CBitmap m_digits;
    CBitmap m_ready;
    CBitmap m_places;
};

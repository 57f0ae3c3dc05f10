// The result dialog's rows: where each part of a row goes, what its bonus
// shows, and the hover that shows a bonus's tip once the mouse has rested
// on its icon.
#pragma once

#include <cstdint>
#include <string>

constexpr int RESULT_ROWS = 4;
constexpr uint32_t RESULT_REST_MS = 800;
constexpr int RESULT_NAME_X = 85;
constexpr int RESULT_TRANSFER_X = 232;
constexpr int RESULT_DELTA_X = 370;
constexpr uint32_t RESULT_TIP_FILL = 0x508264;

enum ResultBonus
{
    RESULT_BONUS_NONE,
    RESULT_BONUS_DOUBLED,
    RESULT_BONUS_WAIVED,
};

struct ResultRect
{
    int left;
    int top;
    int right;
    int bottom;

    // Strictly inside: a point on the edge does not count.
    bool ContainsInside(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// Top of the texts of row r (pixels).
int ResultRowTop(int row);
ResultRect ResultBadgeRect(int row);
ResultRect ResultIconRect(int row);
ResultRect ResultTipRect(int row);
void ResultTipTextPoint(int row, int* x, int* y);

// A member's bonus delta: above 0 doubled, below 0 waived.
ResultBonus ResultBonusOf(int32_t memberBonus);
// The tip of a bonus; empty for none.
const char* ResultTipText(ResultBonus bonus);
// A row's figure as the dialog writes it, sign kept: "-20分".
std::string FormatResultPoints(int32_t points);

// The hover timer's state: tips show for the rows whose icon the mouse has
// rested inside for more than RESULT_REST_MS, and all go when it moves.
class CResultHover
{
public:
    // One tick at the cursor (x, y) and tick count now; true when a tip
    // flag changed, so the window repaints.
    bool Tick(int x, int y, uint32_t now);
    bool IsTipFlagSet(int row) const;

private:
    int m_lastX = 0;
    int m_lastY = 0;
    uint32_t m_lastMove = 0;
    bool m_tips[RESULT_ROWS] = {};
};

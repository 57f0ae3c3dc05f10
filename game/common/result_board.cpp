/*
 * Holds the geometry, wording and hover logic of the result dialog, apart from any drawing. Every
 * rectangle moves down by kRowStep per row, so the parts of a row keep their places relative to
 * each other. CResultHover is the only part with state: a timer calls Tick with the cursor, which
 * tests the icon rectangles, and IsTipFlagSet then tells which tips to draw.
 */
#include "game/common/result_board.h"

#include <cstdio>

namespace
{
const int kFirstRowTop = 99;
const int kRowStep = 39;
}

int ResultRowTop(int row)
{
    // Rows 0 to 3 start at 99, 138, 177 and 216.
    return kFirstRowTop + kRowStep * row;
}

ResultRect ResultBadgeRect(int row)
{
    const int y = ResultRowTop(row);
    return {130, y - 4, 150, y + 16};
}

ResultRect ResultIconRect(int row)
{
    return {315, 90 + kRowStep * row, 347, 122 + kRowStep * row};
}

ResultRect ResultTipRect(int row)
{
    // Sits just above the icon and overlaps it by one pixel: in row 1 the tip spans 108 to 130 and
    // the icon 129 to 161.
    return {285, 69 + kRowStep * row, 385, 91 + kRowStep * row};
}

void ResultTipTextPoint(int row, int* x, int* y)
{
    *x = 289;
    *y = 71 + kRowStep * row;
}

ResultBonus ResultBonusOf(int32_t memberBonus)
{
    if (memberBonus > 0)
        return RESULT_BONUS_DOUBLED;
    if (memberBonus < 0)
        return RESULT_BONUS_WAIVED;
    return RESULT_BONUS_NONE;
}

const char* ResultTipText(ResultBonus bonus)
{
    switch (bonus)
    {
    case RESULT_BONUS_DOUBLED:
        return "会员积分翻倍";
    case RESULT_BONUS_WAIVED:
        return "会员输分免扣";
    default:
        return "";
    }
}

std::string FormatResultPoints(int32_t points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d分", static_cast<int>(points));
    return text;
}

bool CResultHover::Tick(int x, int y, uint32_t now)
{
    // Only a changed position restarts the rest time; ticks at the same point let it grow.
    if (x != m_lastX || y != m_lastY)
    {
        m_lastX = x;
        m_lastY = y;
        m_lastMove = now;
    }
    bool changed = false;
    // Unsigned, so the tick count's wrap-around still measures the rest.
    const bool moving = now - m_lastMove <= RESULT_REST_MS;
    for (int row = 0; row < RESULT_ROWS; ++row)
    {
        // At 800 ms the mouse still counts as moving, at 801 the tip appears. It then stays until
        // a move clears the flags of all rows.
        const bool show = !moving && (m_tips[row] || ResultIconRect(row).ContainsInside(x, y));
        if (show != m_tips[row])
        {
            m_tips[row] = show;
            changed = true;
        }
    }
    return changed;
}

bool CResultHover::IsTipFlagSet(int row) const
{
    // The range is tested before the index is used, so an unknown row answers false.
    return row >= 0 && row < RESULT_ROWS && m_tips[row];
}

/*
 * Builds the member tip from top to bottom, giving each privilege that is on the next free number
 * and line.
 */
#include "game/common/member_tip_lines.h"

std::vector<MemberTipLine> MemberTipLines(bool doubleScoreOn, bool waiveLossOn, bool checkInOn)
{
    std::vector<MemberTipLine> lines = {{MEMBER_TIP_FIRST_Y, "会员特权："}};
    const struct
    {
        bool on;
        const char* text;
    } privileges[] = {
        {doubleScoreOn, ".一定概率赢分翻倍"},
        {waiveLossOn, ".一定概率输分减免"},
        {checkInOn, ".每日签到领取积分奖励"},
    };
    int n = 0;
    for (const auto& p : privileges)
    {
        if (!p.on)
            continue;
        // Counts shown lines only, so number and height stay without gaps: with the first
        // privilege off, the other two are 1 at y = 66 and 2 at y = 96.
        ++n;
        lines.push_back({MEMBER_TIP_FIRST_Y + MEMBER_TIP_LINE_STEP * n, std::to_string(n) + p.text});
    }
    return lines;
}

#pragma once
// The member tip's lines: the heading, then a numbered line per privilege
// switched on at the table, numbered in the order shown.
#include <string>
#include <vector>

constexpr int MEMBER_TIP_TEXT_X = 50;
constexpr int MEMBER_TIP_FIRST_Y = 36;
constexpr int MEMBER_TIP_LINE_STEP = 30;

struct MemberTipLine
{
    int y;
    std::string text;
};

std::vector<MemberTipLine> MemberTipLines(bool doubleScoreOn, bool waiveLossOn, bool checkInOn);

#include "game/common/member_bonus_text.h"

#include <cstdio>
#include <cstdlib>

std::string MemberBonusText(const std::string& name, int amount)
{
    if (amount == 0)
        return std::string();
    const char* format = amount > 0 ? "%s发动会员“双倍积分”功能，额外增加%lld积分，嗨翻全场！"
                                    : "%s发动会员“护身符”功能，免扣%lld积分，真是坚不可摧！";
    // Widened first: the most negative int has no int absolute value.
    const long long shown = std::llabs(static_cast<long long>(amount));
    char text[256];
    std::snprintf(text, sizeof text, format, name.c_str(), shown);
    return text;
}

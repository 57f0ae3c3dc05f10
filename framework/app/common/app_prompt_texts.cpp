/*
 * Composes the silver questions, the low-income notice and the gift text. The questions share one
 * formatter and state the gap between the limit and the silver carried.
 */
#include "framework/app/common/app_prompt_texts.h"

#include <cstdio>
#include <vector>

#include "records/bounded_text.h"

namespace
{
std::string Formatted(const char* format, int32_t a, int32_t b, int64_t c)
{
    // Each format must use two %d and then one %lld, in that order. Longer output is cut to 255
    // bytes.
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, static_cast<long long>(c));
    return text;
}
}

std::string TakeSilverQuestion(int32_t minimum, int32_t carried)
{
    // Widened before subtracting, so the difference cannot overflow 32 bits; minimum 1000 with 300
    // carried reports 700.
    return Formatted("本房间最少需携带银子%d两\r\n您只携带了%d两\r\n仍少了%lld两,是否从保险箱划银？", minimum, carried,
                     static_cast<int64_t>(minimum) - carried);
}

std::string StoreSilverQuestion(int32_t maximum, int32_t carried)
{
    return Formatted("本房间最多可携带银子%d两\r\n您携带了%d两\r\n仍超了%lld两,是否将银子存入保险箱？", maximum, carried,
                     static_cast<int64_t>(carried) - maximum);
}

std::string LowIncomeChatLine(const char* errorText, const char* fallback)
{
    const char* text = errorText && errorText[0] ? errorText : fallback;
    const std::string line = std::string(" <z=bv系统通知> <c=255>") + text + "\r\n";
    if (line.size() <= CHAT_LINE_MAX)
        return line;
    // Cut the text, keep the line's end.
    std::vector<char> cut(CHAT_LINE_MAX + 1 - 2);
    // The 254-byte buffer holds 253 bytes and a zero; the line end then brings the result to at
    // most 255.
    CopyTextField(cut.data(), cut.size(), line.c_str());
    return std::string(cut.data()) + "\r\n";
}

std::string LowIncomeGiftText(int32_t amount)
{
    char text[128];
    std::snprintf(text, sizeof text, "已赠送银子%d两到%s中!", amount, "游戏");
    return text;
}

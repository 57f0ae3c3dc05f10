#pragma once
// The texts of the silver prompts and the low-income outcomes.
#include <cstdint>
#include <string>

constexpr size_t CHAT_LINE_MAX = 255;

// The question when the safe box can make up the room's minimum.
std::string TakeSilverQuestion(int32_t minimum, int32_t carried);
// The question when the safe box can take what is above the room's maximum.
std::string StoreSilverQuestion(int32_t maximum, int32_t carried);
// The system notice in the chat pane, with fallback when the text is empty;
// cut to 255 characters without splitting a double-byte character.
std::string LowIncomeChatLine(const char* errorText, const char* fallback);
std::string LowIncomeGiftText(int32_t amount);

/*
 * Turns chat markup into pieces of text and their formats. SplitChatMarkup cuts a message into
 * tags, each with the text that follows it. ApplyChatBaseFormat prepares a format, and
 * ParseChatTag fills it from the tag's keys, which FindKey locates and TextValue or DecimalValue
 * reads. The base format has to come first, because the tag's effects are added to those it kept.
 */
#include "framework/controls/common/chat_markup.h"

#include <cstring>

#include "framework/app/common/decimal_text.h"

const char CHAT_DEFAULT_FACE[] = "宋体";

namespace
{
// This is the lead byte range of GBK, which includes that of GB2312.
bool IsLeadByte(unsigned char ch)
{
    return ch >= 0x81 && ch <= 0xFE;
}

// The first occurrence of the key; it counts only after "<", "," or a blank.
// npos when absent.
size_t FindKey(const std::string& tag, const char* key)
{
    const size_t at = tag.find(key);
    if (at == std::string::npos || at == 0)
        return std::string::npos;
    const char before = tag[at - 1];
    if (before != '<' && before != ',' && before != ' ')
        return std::string::npos;
    // Steps over the key itself, so keys must be exactly two bytes long, like "s=".
    return at + 2;
}

// The value from the key up to the first "," after it, else the first ">".
std::string TextValue(const std::string& tag, size_t from)
{
    // In "<f=Arial,s=200>" the value of "f=" ends at the comma and is "Arial"; without a comma it
    // would run to ">".
    size_t end = tag.find(',', from);
    if (end == std::string::npos)
        end = tag.find('>', from);
    if (end == std::string::npos)
        end = tag.size();
    return tag.substr(from, end - from);
}

// Copies at most size - 1 bytes, never leaving half a double-byte character.
void CopyBounded(char* out, size_t size, const std::string& value)
{
    size_t n = 0;
    while (n < value.size())
    {
        // A lead byte that ends the value has no partner and counts as a single byte.
        const size_t step = IsLeadByte(static_cast<unsigned char>(value[n])) && n + 1 < value.size() ? 2 : 1;
        // With size 4 and two double-byte characters, the second would need byte 4, which is kept
        // for the terminator, so only two bytes are copied.
        if (n + step > size - 1)
            break;
        n += step;
    }
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
}

int32_t DecimalValue(const std::string& tag, size_t from, size_t maxBytes)
{
    return ParseDecimal(tag.substr(from, maxBytes).c_str());
}
}

std::vector<ChatPiece> SplitChatMarkup(const char* message)
{
    std::vector<ChatPiece> pieces;
    if (!message)
        return pieces;
    // Valid GB2312 and GBK trail bytes are never "<" or ">", so a byte search
    // cuts exactly where the characters are.
    const std::string all(message);
    size_t start = 0;
    while (start < all.size())
    {
        // The search starts one past start so that the "<" opening this piece is not found again.
        // "Hi<c=255>red" gives the text "Hi", then the tag "<c=255>" with the text "red".
        size_t end = all.find('<', start + 1);
        if (end == std::string::npos)
            end = all.size();
        const std::string piece = all.substr(start, end - start);
        ChatPiece out;
        const size_t close = piece[0] == '<' ? piece.find('>') : std::string::npos;
        // A "<" with no ">" before the next "<" is shown as plain text, not dropped.
        if (close == std::string::npos)
            out.text = piece;
        else
        {
            out.tag = piece.substr(0, close + 1);
            out.text = piece.substr(close + 1);
        }
        pieces.push_back(std::move(out));
        start = end;
    }
    return pieces;
}

void ApplyChatBaseFormat(ChatCharFormat& format)
{
    format.dwMask |= CHAT_BASE_MASK;
    format.dwEffects &= CHAT_BASE_EFFECTS_KEEP;
    format.bCharSet = CHAT_CHARSET_GB2312;
}

// Height, colour, face and target are set even when their keys are missing, so earlier values of
// these do not survive; effects and sign are only ever added.
ChatTagResult ParseChatTag(const std::string& tag, int maxHeight, bool linksEnabled, LinkFormat& link)
{
    ChatCharFormat& format = link.format;
    ChatTagResult result;

    size_t at = FindKey(tag, "s=");
    format.yHeight = CHAT_DEFAULT_HEIGHT;
    if (at != std::string::npos)
    {
        // A negative height is no size Rich Edit can draw; it is raised to 0.
        const int32_t height = DecimalValue(tag, at, std::string::npos);
        // With maxHeight 2000, a height of 5000 becomes 2000 and -10 becomes 0.
        format.yHeight = height > maxHeight ? maxHeight : (height < 0 ? 0 : height);
    }

    at = FindKey(tag, "c=");
    // The number is a decimal colour with red in the low byte, so 255 is pure red; without the key
    // the text is black.
    format.crTextColor = at != std::string::npos ? static_cast<uint32_t>(DecimalValue(tag, at, std::string::npos)) : 0;

    at = FindKey(tag, "f=");
    CopyBounded(format.szFaceName, sizeof format.szFaceName,
                at != std::string::npos ? TextValue(tag, at) : std::string(CHAT_DEFAULT_FACE));

    at = FindKey(tag, "l=");
    CopyBounded(link.target, sizeof link.target, at != std::string::npos ? TextValue(tag, at) : std::string());

    at = FindKey(tag, "e=");
    if (at != std::string::npos)
    {
        // The letters combine in any order: "ub" is underlined and bold. With links disabled "l"
        // is ignored, though the target above has been stored.
        const std::string letters = TextValue(tag, at);
        if (letters.find('u') != std::string::npos)
            format.dwEffects |= CHAT_CFE_UNDERLINE;
        if (letters.find('b') != std::string::npos)
            format.dwEffects |= CHAT_CFE_BOLD;
        if (letters.find('i') != std::string::npos)
            format.dwEffects |= CHAT_CFE_ITALIC;
        if (linksEnabled && letters.find('l') != std::string::npos)
            format.dwEffects |= CHAT_CFE_LINK;
        if (letters.find('p') != std::string::npos)
            link.sign = 1;
    }

    at = FindKey(tag, "z=");
    if (at != std::string::npos)
    {
        result.hasFace = true;
        // At most three bytes after the key are read, so "z=1234" is read as 123.
        result.faceNumber = DecimalValue(tag, at, 3);
    }
    return result;
}

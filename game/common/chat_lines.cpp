/*
 * Composes chat lines with colour tags and classifies the text of clicked links. Player names pass
 * through ChatPlainText before they are joined to the tags. The link tests walk the text by
 * characters and not by bytes, because the second byte of a double-byte character can have the
 * value of an ASCII letter or sign.
 */
#include "game/common/chat_lines.h"

#include <cctype>
#include <vector>

#include "framework/views/common/chat_plain_text.h"

namespace
{
bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

// The byte offsets at which the text's characters begin.
std::vector<std::size_t> CharacterStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();)
    {
        starts.push_back(i);
        // A lead byte that ends the text counts as a single character, so the step never passes
        // the end.
        i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
    return starts;
}
}

std::string ChatRoundStartText(const GameTableInfo& info, const std::string& firstPlayerName)
{
    return "【" + std::to_string(info.setCounter) + "-" + std::to_string(info.roundNumber) + "】基础分<c=255>" +
           std::to_string(info.baseScore) + "<>分," + ChatPlainText(firstPlayerName) + "先出\r\n";
}

std::string ChatReadyText(const std::string& name)
{
    return "<c=" + std::to_string(CHAT_READY_COLOR) + "> " + ChatPlainText(name) + " 已经开始\r\n";
}

std::string ChatWatchPermissionText(const std::string& player, bool allow, const std::string& watcher)
{
    return " <c=2906200>" + ChatPlainText(player) + (allow ? "允许" : "禁止") + ChatPlainText(watcher) + "看牌 \r\n";
}

std::string ChatGameEchoText(bool highlight, const std::string& text)
{
    const char* style = highlight ? "<c=255,e=b,s=300>" : "<c=8421440>";
    // The empty tag ends the style opened before the text.
    return std::string(" 我说: ") + style + text + "<>\r\n";
}

bool IsPictureLink(const std::string& text)
{
    const std::vector<std::size_t> starts = CharacterStarts(text);
    if (starts.size() < 4)
        return false;
    const std::size_t from = starts[starts.size() - 4];
    // Four characters take exactly four bytes only when each is a single byte.
    if (text.size() - from != 4)
        return false;   // a double-byte character among the last four
    const char* ext = ".jpg";
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(text[from + i])) != ext[i])
            return false;
    }
    return true;
}

bool IsMembershipLink(const std::string& text)
{
    const std::string key = "成为会员";
    // Comparing only at character starts keeps a match from beginning on the second byte of
    // another character.
    for (std::size_t start : CharacterStarts(text))
    {
        if (text.compare(start, key.size(), key) == 0)
            return true;
    }
    return false;
}

bool PictureSelectParameter(const std::string& text, std::string* parameter)
{
    // The size test comes first because three bytes are indexed after it. A bare drive root has
    // three characters and is refused.
    if (text.size() < 4 || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':' || text[2] != '\\')
        return false;
    // Bytes are taken as unsigned so that those of double-byte characters do not turn negative and
    // fail the control character test.
    for (unsigned char c : text)
    {
        if (c < 0x20 || c == '"')
            return false;
    }
    *parameter = "/select,\"" + text + "\"";
    return true;
}

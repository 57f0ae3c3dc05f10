// A chat line as the chat panes show it: cut into pieces at every "<", each
// tag read into a character format, its link target and face number.
#include <cstring>

#include "framework/controls/common/chat_link.h"
#include "framework/controls/common/chat_markup.h"
#include "fuzz/targets/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t options = in.Byte();
    const int maxHeight = 100 + 20 * (options >> 2);
    const bool links = (options & 1) != 0;
    const std::string message = in.RestText();

    std::size_t shown = 0;
    for (const ChatPiece& piece : SplitChatMarkup(message.c_str()))
    {
        shown += piece.tag.size() + piece.text.size();
        LinkFormat link;
        ApplyChatBaseFormat(link.format);
        if (piece.tag.empty())
            continue;
        ParseChatTag(piece.tag, maxHeight, links, link);
        // An asked size is lowered to the maximum; a tag without one keeps the default.
        FUZZ_CHECK(link.format.yHeight <= (maxHeight > CHAT_DEFAULT_HEIGHT ? maxHeight : CHAT_DEFAULT_HEIGHT));
        FUZZ_CHECK(std::memchr(link.format.szFaceName, 0, sizeof link.format.szFaceName) != nullptr);
        FUZZ_CHECK(std::memchr(link.target, 0, sizeof link.target) != nullptr);
        ChatLinkToOpen(piece.text.c_str(), link.target);
    }
    FUZZ_CHECK(shown <= std::strlen(message.c_str()));
    return 0;
}

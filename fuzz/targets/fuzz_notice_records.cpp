// The records of the notices the chat pane shows (chat, system chat, call,
// silver, amulet, lottery) and the chat lines made of them, and the room's
// notice file, which is shown when it begins with its mark.
#include "framework/app/common/notice_text.h"
#include "framework/controls/common/chat_markup.h"
#include "framework/views/common/chat_notice_records.h"
#include "framework/views/common/chat_notice_texts.h"
#include "fuzz/targets/fuzz_bytes.h"

// The first byte picks a record kind and the rest is its body. A reader that accepts the body lets
// its formatter build the chat line, and the markup splitter then takes whatever line resulted.
// Nothing is compared here, so only a crash or a sanitizer report fails the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::vector<std::uint8_t> b = in.Rest();
    // An empty vector's data() may or may not be null; this makes it null, so readers meet a null
    // pointer with size 0.
    const unsigned char* body = b.empty() ? nullptr : b.data();
    std::string error;
    std::string line;
    // Remainders 0 to 7 pick records and 8 falls to the default: byte 255 gives 3, the silver
    // notice.
    switch (choice % 9)
    {
    case 0:
    {
        ChatNotice notice;
        if (ReadChatNotice(body, b.size(), &notice, &error))
            line = ChatMessageText("name", notice.text);
        break;
    }
    case 1:
    {
        SystemChatNotice notice;
        if (ReadSystemChatNotice(body, b.size(), &notice, &error))
            line = ChatSystemText(notice, "name");
        break;
    }
    case 2:
    {
        // No chat line is made from a call notice, so the splitter gets an empty string.
        CallNotice notice;
        ReadCallNotice(body, b.size(), &notice, &error);
        break;
    }
    case 3:
    {
        SilverNotice notice;
        if (ReadSilverNotice(body, b.size(), &notice, &error))
            for (const std::string& l : ChatSilverLines(notice, "name"))
                line += l;
        break;
    }
    case 4:
    {
        AmuletNotice notice;
        // Odd and even user ids get different answers from the first callback.
        if (ReadAmuletNotice(body, b.size(), &notice, &error))
            for (const std::string& l :
                 ChatAmuletLines(notice, [](std::int32_t user) { return user % 2 == 0; },
                                 [](std::int32_t) { return std::string("name"); }))
                line += l;
        break;
    }
    case 5:
    {
        LotteryState state;
        if (ReadLotteryState(body, b.size(), &state, &error))
            line = ChatLotteryStateText(7, state);
        // The same body and state go to the second reader, and += keeps the first reader's text.
        if (ReadLotteryStateChanged(body, b.size(), &state, &error))
            line += ChatLotteryStateChangedText(7, state);
        break;
    }
    case 6:
    {
        LotteryDraw draw;
        if (ReadLotteryDraw(body, b.size(), &draw, &error))
            line = ChatLotteryDrawText(draw);
        break;
    }
    case 7:
    {
        LotteryBroadcast broadcast;
        if (ReadLotteryBroadcast(body, b.size(), &broadcast, &error))
            line = ChatLotteryBroadcastText(broadcast);
        break;
    }
    default:
        // The notice file: its start is checked on the first piece fetched.
        if (IsNoticeStart(reinterpret_cast<const char*>(body), b.size()))
            line.assign(b.begin(), b.end());
        break;
    }
    // The c_str() call ends the text at its first zero byte.
    SplitChatMarkup(line.c_str());
    return 0;
}

/*
 * Builds the finished strings for the chat pane: a function takes plain values or a notice record,
 * picks the wording and usually fills it through the printf-style Format helper. Functions that
 * take a player's name pass it through ChatPlainText first, so the name cannot add mark-up or line
 * breaks. Table numbers arrive counted from 0 and are shown counted from 1. Nothing is kept
 * between calls; an empty string or vector means there is no line to show.
 */
#include "framework/views/common/chat_notice_texts.h"

#include <cstdarg>
#include <cstdio>

#include "framework/views/common/chat_plain_text.h"

namespace
{
// Runs vsnprintf twice, first to measure and then to write, so a line has no fixed length limit.
// The attribute lets the compiler check the arguments against the format. A std::string must be
// passed as c_str(), and its text ends at the first zero byte.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the copy for the writing pass has to be taken before it.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    // A formatting error (negative) and an empty result both leave out empty.
    if (n > 0)
    {
        // vsnprintf also writes a terminating zero. For n = 5 the buffer is 6 bytes, then cut back
        // to 5 so that the zero does not count as text.
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(&out[0], out.size(), format, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

// Shared by the two lottery state functions. It takes seven ints, and the order of the arguments
// alone decides which label a value gets.
const char* const COUNTERS =
    "myID=%d, ntfID=%d, \r\n剩余次数：%d, 已玩局数:%d, 多少局一抽=%d, 最大次数=%d, 已使用=%d\r\n";
}

std::string ChatWelcomeText(bool hiddenTable, const std::string& area, const std::string& room, int tableNo)
{
    // With hidden tables the number is left out altogether and tableNo is not read; otherwise
    // tableNo 0 shows as table 1.
    if (hiddenTable)
        return Format(" 欢迎来到<s=180,c=%d,e=b>%s\r\n<> 您的位置：%s \r\n", CHAT_WELCOME_COLOR, area.c_str(),
                      room.c_str());
    return Format(" 欢迎来到<s=180,c=%d,e=b>%s\r\n<> 您的位置：%s 第%d桌\r\n", CHAT_WELCOME_COLOR, area.c_str(),
                  room.c_str(), tableNo + 1);
}

std::string ChatWatcherJoinedText(const std::string& name)
{
    // The temporary string behind c_str() lives until the whole expression ends, so the pointer is
    // still valid while Format runs.
    return Format(" <c=%d>%s进入旁观 \r\n", CHAT_WATCHER_COLOR, ChatPlainText(name).c_str());
}

std::string ChatWatcherLeftText(const std::string& name)
{
    return Format(" <c=%d>%s退出旁观 \r\n", CHAT_WATCHER_COLOR, ChatPlainText(name).c_str());
}

std::string ChatColorTag(int color)
{
    return Format("<c=%d>", color);
}

std::string ChatMessageText(const std::string& name, const std::string& text)
{
    // The name loses its angle brackets as well as its line breaks, while the text goes through
    // ChatOneLine and loses only the breaks, so colours and faces in it still work.
    return Format(" %s说：%s%s\r\n", ChatPlainText(name).c_str(), ChatColorTag(CHAT_LINE_COLOR).c_str(),
                  ChatOneLine(text).c_str());
}

std::string ChatOwnEchoText(const std::string& text)
{
    return Format(" 我说：%s%s<>\r\n", ChatColorTag(CHAT_LINE_COLOR).c_str(), text.c_str());
}

std::string ChatFaceLine(int face)
{
    return Format("<><z=%d>", face);
}

std::string ChatFaceEchoText(const std::string& faceLine)
{
    return Format(" 我说：%s\r\n", faceLine.c_str());
}

std::string ChatSystemText(const SystemChatNotice& notice, const std::string& name)
{
    if (notice.kind == SYSTEM_CHAT_PLAIN)
        return notice.text;
    // Neither this line nor the plain one gets a line break here; the notice's text is used as it
    // came.
    if (notice.kind == SYSTEM_CHAT_SPOKEN)
        return Format(" %s说：%s", ChatPlainText(name).c_str(), notice.text.c_str());
    return std::string();
}

std::string ChatCalledText(const std::string& caller, const std::string& called)
{
    return Format(" %s呼叫 <c=%d>%s\r\n", ChatPlainText(caller).c_str(), CHAT_CALLED_COLOR,
                  ChatPlainText(called).c_str());
}

std::string ChatSatDownText(const std::string& name, int tableNo)
{
    return Format(" <c=%d>%s进入第%d桌 \r\n", CHAT_RED, ChatPlainText(name).c_str(), tableNo + 1);
}

std::string ChatLeftText(const std::string& name, int tableNo)
{
    return Format(" <c=%d>%s离开第%d桌 \r\n", CHAT_RED, ChatPlainText(name).c_str(), tableNo + 1);
}

std::string ChatRandomTableText(bool hiddenTable, int tableNo)
{
    if (hiddenTable)
        return " <c=255>随机分桌成功，游戏开始\r\n";
    return Format(" <c=255>您已经被随机分配到第%d桌\r\n", tableNo + 1);
}

std::string ChatMovedToTableText(int tableNo)
{
    return Format(" <c=255>您已经被换到第%d桌\r\n", tableNo + 1);
}

std::vector<std::string> ChatAmuletLines(const AmuletNotice& notice, const std::function<bool(std::int32_t)>& isMember,
                                         const std::function<std::string(std::int32_t)>& nameOf)
{
    std::vector<std::string> lines;
    // Bit 0 of flags switches the whole notice: flags 2 gives no lines, flags 3 does.
    if ((notice.flags & 1) == 0)
        return lines;
    for (int seat = 0; seat < AMULET_SEATS; ++seat)
    {
        const std::int32_t user = notice.userIds[seat];
        // Points are tested first, so isMember is asked only about seats with something to show,
        // and nameOf only about members. Both callbacks must be set when bit 0 is on.
        if (notice.points[seat] <= 0 || !isMember(user))
            continue;
        lines.push_back(Format(" <c=%d>%s<>发动<c=%d>会员积分护身符<>技能，补回<c=%d>%d<>分\r\n", CHAT_AMULET_COLOR,
                               ChatPlainText(nameOf(user)).c_str(), CHAT_AMULET_COLOR, CHAT_RED, notice.points[seat]));
    }
    return lines;
}

std::vector<std::string> ChatSilverLines(const SilverNotice& notice, const std::string& name)
{
    std::vector<std::string> lines;
    // Held in a local because who points into it for the rest of the function; a temporary would
    // be gone after its own statement.
    const std::string plain = ChatPlainText(name);
    const char* who = plain.c_str();
    switch (notice.kind)
    {
    case SILVER_TAKEN:
        lines.push_back(Format("【保险箱】<c=255>%s<>从保险箱中取出<c=255>%d<>两银子, 现有<c=255>%d<>两银子 \r\n", who,
                               notice.amount, notice.balance));
        break;
    case SILVER_STORED:
        lines.push_back(Format("【保险箱】<c=255>%s<>存入<c=255>%d<>两银子到保险箱, 现有<c=255>%d<>两银子 \r\n", who,
                               notice.amount, notice.balance));
        break;
    case SILVER_SUBSIDY:
        lines.push_back(Format("<c=255>【系统】%s<>领取了低保到%s, 共<c=255>%d<>两银子 \r\n", who,
                               notice.target == 0 ? "游戏" : "后备箱", notice.amount));
        break;
    default:
        break;
    }
    // Independent of the switch: an unknown kind with baseSilver 500 still gives this one line,
    // and a known kind gives two. Zero or less adds nothing. The subsidy has its own prefix to
    // match its first line.
    if (notice.baseSilver > 0)
    {
        if (notice.kind == SILVER_SUBSIDY)
            lines.push_back(Format("<c=255>【系统】<>当前基础银为<c=255>%d<>两 \r\n", notice.baseSilver));
        else
            lines.push_back(Format("【保险箱】当前基础银为<c=255>%d<>两 \r\n", notice.baseSilver));
    }
    return lines;
}

std::string ChatClothingText(const std::string& name)
{
    return Format(" <c=255>%s穿上了一件新服装! \r\n", ChatPlainText(name).c_str());
}

std::string ChatMemberText(const std::string& name, bool member)
{
    if (member)
        return Format(" <c=255>%s成为了会员 \r\n", ChatPlainText(name).c_str());
    return Format(" <c=255>%s的会员身份到期 \r\n", ChatPlainText(name).c_str());
}

std::string ChatLotteryStateText(std::int32_t ownUserId, const LotteryState& state)
{
    // A ready-made text wins over the counters, which are then ignored.
    if (!state.text.empty())
        return state.text;
    const std::int32_t* v = state.values;
    return Format(COUNTERS, ownUserId, v[0], v[1], v[2], v[3], v[4], v[5]);
}

std::string ChatLotteryStateChangedText(std::int32_t ownUserId, const LotteryState& state)
{
    if (!state.text.empty())
        return state.text;
    const std::int32_t* v = state.values;
    // This record keeps its counters in another order than the one ChatLotteryStateText reads.
    // Values 1,2,3,4,5,6 are printed here as 1,4,5,3,2,6, so that remaining draws come from v[3],
    // rounds played from v[4], rounds per draw from v[2] and the maximum from v[1].
    return Format(COUNTERS, ownUserId, v[0], v[3], v[4], v[2], v[1], v[5]);
}

std::string ChatLotteryDrawText(const LotteryDraw& draw)
{
    // In these cases prize holds the whole message and is returned unchanged. Status 0 with an
    // amount, or a positive status, goes on to the drawn-prize wording.
    if (draw.status < 0 || (draw.status == 0 && draw.amount == 0))
        return draw.prize;
    // Without a code the amount follows the prize name; with one, the code is shown and the amount
    // is not.
    if (draw.code.empty())
        return Format("抽中%s%d\r\n剩余次数：%d, 已玩局数:%d, 多少局一抽=%d, 最大次数=%d, 已使用=%d\r\n",
                      draw.prize.c_str(), draw.amount, draw.left, draw.played, draw.roundsEach, draw.most, draw.used);
    return Format("抽中%s, 代号%s\r\n剩余次数：%d, 已玩局数:%d, 多少局一抽=%d, 最大次数=%d, 已使用=%d\r\n",
                  draw.prize.c_str(), draw.code.c_str(), draw.left, draw.played, draw.roundsEach, draw.most,
                  draw.used);
}

std::string ChatLotteryBroadcastText(const LotteryBroadcast& broadcast)
{
    if (broadcast.kind != 1)
        return std::string();
    return Format("收到广播[抽奖]\r\n来自:%s, 信息:%s\r\n", broadcast.from.c_str(), broadcast.message.c_str());
}

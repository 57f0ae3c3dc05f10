// Writes the seed corpora, fuzz/corpus/<target>/, from the tests' fixtures
// and the product's own writers: each seed is a sound input of its target,
// with the choice bytes the target reads first. Run once after a change of
// a target's input layout (scripts/fuzz --seeds); the corpora are committed.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/hall_records.h"
#include "records/player_entry.h"
#include "framework/views/common/host_list_file.h"
#include "fuzz/targets/fuzz_bytes.h"
#include "fuzz/targets/fuzz_codec.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_records.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/le_int32.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_message.h"
#include "support/packet_header.h"
#include "tests/framework/enter_data_builder.h"
#include "tools/art/common/png_file.h"
#include "tools/art/common/rgba_image.h"

namespace
{

using Bytes = std::vector<unsigned char>;
// The corpus directory. Seed reads it on each call, so main has to set it before WriteAll runs.
std::filesystem::path g_root;

// Writes one seed file, replacing an earlier one of the same name. Prefix and body go out back to
// back with nothing between them, so the split is for the reader of this code only: the target has
// to find the border from its own input layout.
void Seed(const char* target, const char* name, const Bytes& prefix, const Bytes& body)
{
    const std::filesystem::path dir = g_root / target;
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(prefix.data()), std::streamsize(prefix.size()));
    out.write(reinterpret_cast<const char*>(body.data()), std::streamsize(body.size()));
}

// For bodies that are text. The characters are copied as they are and no terminating zero is
// added, so a body that needs one has to carry it itself.
void Seed(const char* target, const char* name, const Bytes& prefix, const std::string& text)
{
    Seed(target, name, prefix, Bytes(text.begin(), text.end()));
}

// Four bytes, low byte first, the order in which CFuzzBytes::Int reads them: Le(4096) is 00 10 00
// 00.
Bytes Le(std::int32_t v)
{
    Bytes b(4);
    PutInt32LE(b.data(), v);
    return b;
}

// Joins the parts in order. A braced part such as {4, 0} is the two bytes 4 and 0, because vector
// prefers its initializer-list constructor, while Bytes(16, 0) in parentheses is sixteen zeros.
// Mixing the two up changes the layout without a compile error.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One notification of a sequence: choice, 16-bit length, body.
Bytes Notification(std::uint8_t choice, const Bytes& body)
{
    // The length goes low byte first, as NextNotification reads it: a body of 136 bytes gets 88
    // 00, one of 300 gets 2C 01. A body must stay below 65536 bytes, since higher bits of the size
    // are lost.
    return Cat({{choice, static_cast<unsigned char>(body.size() & 0xFF), static_cast<unsigned char>(body.size() >> 8)},
                body});
}

Bytes Record(std::size_t size, void (*write)(unsigned char*, const void*), const void* record)
{
    Bytes b(size);
    write(b.data(), record);
    return b;
}

// A hall with three players and one watcher. WriteAll uses it for the enter seeds and also cuts a
// single entry out of it at a fixed offset, so a change of the layout here reaches those seeds
// too.
Bytes EnterBlock()
{
    EnterDataBuilder builder;
    builder.players = {{1001, 0, 1, 0, "东家"}, {1002, 1, 1, 0, "南家"}, {1003, 2, 1, 0, "西家"}};
    builder.watchers = {{2001, 0, 1, 1, "看客"}};
    builder.levelNames = true;
    builder.levelBlock = "新手|学徒|高手";
    return builder.Build();
}

Bytes TableInfo()
{
    GameTableInfo info;
    info.currentChair = 1;
    info.status = 1;
    // Ten cards, 0, 3, 6 up to 27, which cardsHeld[0] below has to match.
    for (int i = 0; i < 10; ++i)
        info.hand[i] = i * 3;
    info.cardsHeld[0] = 10;
    Bytes b(GAME_TABLE_INFO_SIZE);
    WriteGameTableInfo(info, b.data(), GAME_TABLE_INFO_SIZE);
    return b;
}

Bytes StartInfo()
{
    GameStartInfo info;
    info.currentChair = 0;
    // A hand of 27 different cards, 0 to 26.
    for (int i = 0; i < 27; ++i)
        info.hand[i] = i;
    Bytes b(GAME_START_INFO_SIZE);
    WriteGameStartInfo(info, b.data(), GAME_START_INFO_SIZE);
    return b;
}

Bytes ResultInfo()
{
    GameResultInfo info;
    info.chairCount = 4;
    info.banker = 0;
    std::strcpy(info.titles[0], "高手");
    Bytes b(GAME_RESULT_INFO_SIZE);
    WriteGameResultInfo(info, b.data(), GAME_RESULT_INFO_SIZE);
    return b;
}

// Builds what a receiver gets from the network: the body is encoded into chunks under the chosen
// codec, then FrameChunks puts the packet headers around them. Compare Assembled, which stops
// before the framing.
Bytes Wire(const Bytes& body, bool cipher, bool compress, bool checksum)
{
    const CodecParams codec = FuzzCodec(cipher, compress, 512);
    NetMessage message;
    message.header.id = 201210;
    message.bodyLength = static_cast<std::int32_t>(body.size());
    // NetMessage holds a non-const pointer, hence the cast. The message borrows the bytes of body,
    // so body has to outlive the encoding.
    message.body = const_cast<unsigned char*>(body.data());
    CByteBuffer chunks;
    EncodeMessageChunks(message, codec, chunks);
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.serial = 1;
    // A fresh counter for each call, so a seed's bytes do not depend on which seeds were written
    // before it.
    std::atomic<std::int32_t> sequence{0};
    CByteBuffer framed;
    FrameChunks(chunks, header, sequence, checksum, framed);
    return Bytes(framed.GetData(), framed.GetData() + framed.GetSize());
}

// A message as it stands once the packets are off: the envelope, then the encoded chunks. The
// choice has to be the one the seed's prefix carries, or the target would decode with another
// codec than the one used here.
Bytes Assembled(const Bytes& body, std::uint8_t choice)
{
    const CodecParams codec = FuzzCodec(choice);
    NetMessage message;
    message.header.id = 211011;
    message.bodyLength = static_cast<std::int32_t>(body.size());
    message.body = const_cast<unsigned char*>(body.data());
    CByteBuffer chunks;
    EncodeMessageChunks(message, codec, chunks);
    Bytes head(MESSAGE_ENVELOPE_SIZE);
    MessageEnvelope envelope;
    envelope.serial = 3;
    WriteMessageEnvelope(head.data(), envelope);
    return Cat({head, Bytes(chunks.GetData(), chunks.GetData() + chunks.GetSize())});
}

Bytes Png()
{
    CRgbaImage image(5, 3);
    // The factors keep each channel within a byte for this 5 by 3 picture: the highest values are
    // 170, 40, 200 and 56, and the lowest is 0. The first channel changes with x and the second
    // with y, so no two pixels are alike.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.Set(x, y, Argb(40 * x + 10, 20 * y, 200 - 30 * x, x * y * 7));
    return EncodePng(image);
}

// A menu template: version, header size, then the items (as the menu test writes them).
Bytes Menu()
{
    Bytes b;
    // Sixteen bits, low byte first.
    auto word = [&b](unsigned w) {
        b.push_back(static_cast<unsigned char>(w & 0xFF));
        b.push_back(static_cast<unsigned char>(w >> 8));
    };
    // UTF-16 units closed by a zero word, the form of strings in a menu template.
    auto text = [&word](const std::u16string& t) {
        for (char16_t c : t)
            word(c);
        word(0);
    };
    word(0);
    word(0);
    // 0x10 marks a popup and 0x80 the last item of its level. A popup item has no id word, so its
    // text follows the flags directly; the two plain items after it are its children and do carry
    // an id.
    word(0x80 | 0x10);
    text(u"playerlist");
    word(0x01);
    word(1901);
    text(u"详细信息");
    // 0x80 again, now closing the popup's own level. Without it a reader would go on looking for
    // items past the end of the template.
    word(0x80);
    word(1905);
    text(u"呼叫玩家");
    return b;
}

void WriteAll()
{
    const Bytes none;
    // Has a zero in the middle, so it is kept as bytes: a string literal passed as text would be
    // cut off after the letters.
    const Bytes body = {'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3};

    Seed("fuzz_base64", "text", none, "aGVsbG8gd29ybGQ=\r\n");
    // Matches the target's reads: choice byte 0 picks 128 bits, the next 32 bytes are the key (16
    // real ones and 16 zeros), and the 21 letters left are the data. 21 is no multiple of 16, so
    // the last block is a partial one.
    Seed("fuzz_aes_layer", "block", Cat({{0}, Bytes(FuzzKey(), FuzzKey() + 16), Bytes(16, 0)}), std::string(21, 'a'));
    Seed("fuzz_zlib_layer", "text", Le(4096), std::string("hello hello hello hello"));
    // Each chunk has its length in front: 4 before abcd, 2 before ef. The net message seed below
    // does the same with 5 before hello, so a changed text needs a changed length.
    Seed("fuzz_chunk_list", "two", Cat({{4, 0}, Le(4096), Le(4), {'a', 'b', 'c', 'd'}, Le(2)}), std::string("ef"));
    Seed("fuzz_net_message", "message", Cat({Le(0), Le(42), Bytes(16, 0), Le(5)}), std::string("hello"));
    // The same choice goes into the prefix and into Assembled, so that the bytes are encoded with
    // the codec the prefix announces.
    for (std::uint8_t choice : {0, 1, 3, 7})
        Seed("fuzz_packet_codec", ("codec" + std::to_string(choice)).c_str(), Cat({{choice}, Le(1 << 20)}),
             Assembled(body, choice));
    // The two seeds complement each other: this one has a checksum but no cipher or compression,
    // the next has both and no checksum. The leading choice bytes must stay in step with the flags
    // given to Wire.
    Seed("fuzz_packet_receiver", "plain", Cat({{8, 7}, Le(1)}), Wire(body, false, false, true));
    Seed("fuzz_packet_receiver", "coded", Cat({{3, 0}, Le(1)}), Wire(body, true, true, false));

    // Proxy replies: SOCKS4 granted, SOCKS5 no-auth then success, HTTP 200.
    Seed("fuzz_proxy_handshake", "socks4", {0, 8}, Bytes{0, 90, 0x1B, 0x58, 127, 0, 0, 1});
    // The first 5, 0 accepts the no-auth method. The rest is the connect reply: success, address
    // type 1 (IPv4), four address bytes, and port 0x1B58, which is 7000 in network order.
    Seed("fuzz_proxy_handshake", "socks5", {2, 16}, Bytes{5, 0, 5, 0, 0, 1, 127, 0, 0, 1, 0x1B, 0x58});
    // Here 5, 2 asks for user name and password and 1, 0 accepts them. The connect reply uses
    // address type 3, a host name with its length 4 in front, then port 80.
    Seed("fuzz_proxy_handshake", "socks5login", {2 | 32, 16}, Bytes{5, 2, 1, 0, 5, 0, 0, 3, 4, 'h', 'o', 's', 't', 0, 80});
    Seed("fuzz_proxy_handshake", "http", {3, 16}, std::string("HTTP/1.1 200 Connection established\r\n\r\n"));

    Seed("fuzz_launch_record", "record", none, std::string("\"7|game.local|3|-4660|9|1001|5|2|0|1|牌局|4000|65|64|88\""));
    Seed("fuzz_enter_data", "enter", Cat({Le(1001), {1, 0}}), EnterBlock());

    // Hall blocks, as plain records enciphered by the target (0x40).
    const Bytes enter = EnterBlock();
    // The block length as two bytes, low byte first. The seeds below write the same pair by hand:
    // 16, 0 is 16, 0x10, 1 is 272 and 0x40, 1 is 320, so a changed record size has to be carried
    // over to them.
    const Bytes size = {static_cast<unsigned char>(enter.size() & 0xFF), static_cast<unsigned char>(enter.size() >> 8)};
    Seed("fuzz_hall_block", "enter", Cat({{0x40, 1}, size, enter, Le(1001), {1, 0}}), none);
    PlayerQuitNotice quit{0x1234, 1002, 12, 1};
    Bytes quitBytes(PLAYER_QUIT_NOTICE_SIZE);
    WritePlayerQuitNotice(quit, quitBytes.data());
    Seed("fuzz_hall_block", "quit", Cat({{0x40 | 2, 1, 16, 0}, quitBytes, Le(1001), {1, 0}}), none);
    SignReply sign;
    sign.userId = 1001;
    sign.sign = "0123456789abcdef";
    sign.reference = 1;
    Bytes signBytes(SIGN_REPLY_SIZE);
    WriteSignReply(sign, signBytes.data());
    Seed("fuzz_hall_block", "sign", Cat({{0x40 | 5, 1, 0x10, 1}, signBytes, Le(1001), {1, 0}}), none);
    // The offset is a plain number that does not follow the builder: after a change of EnterBlock
    // or its layout, work it out again. The block must hold at least 620 + PLAYER_ENTRY_SIZE
    // bytes.
    const Bytes watcher(enter.begin() + 620, enter.begin() + 620 + PLAYER_ENTRY_SIZE);
    Seed("fuzz_hall_block", "watcher", Cat({{0x40 | 1, 1, 0x40, 1}, watcher}), none);
    Seed("fuzz_hall_block", "info", Cat({{0x40 | 3, 1, 0x40, 1}, watcher}), none);
    // Enciphered here, so the choice byte below goes without 0x40. Its length is written as one
    // byte and a zero, which holds only up to 255 bytes.
    const Bytes sealed = EncipherHallData(FuzzKey(), quitBytes.data(), quitBytes.size());
    Seed("fuzz_hall_block", "sealed", Cat({{2, 1, static_cast<unsigned char>(sealed.size()), 0}, sealed}), none);

    // Notification sequences: a player sits down, chats, and silver changes.
    Bytes seatRecord(136, 0);
    // The four records all name user 1002, so that the later ones act on the player whom this one
    // seats.
    PutInt32LE(&seatRecord[0], 1002);
    PutInt32LE(&seatRecord[16], 1);
    std::memcpy(&seatRecord[36], "南家", 4);
    Bytes chat(48, 0);
    PutInt32LE(&chat[0], 1002);
    const std::string said = "<c=255>你好<>";
    // The text goes behind the 48 zeroed bytes of the head and gets its own terminating zero. The
    // finished record is used again for the notice seed further down.
    chat.insert(chat.end(), said.begin(), said.end());
    chat.push_back(0);
    Bytes silver(24, 0);
    PutInt32LE(&silver[0], 1002);
    PutInt32LE(&silver[4], 1);
    PutInt32LE(&silver[8], 2);
    Bytes updates(20 + 52, 0);
    PutInt32LE(&updates[0], 1);
    // Offset 20 is where the 52-byte entry starts, right behind the 20-byte head.
    PutInt32LE(&updates[20], 1002);
    Seed("fuzz_framework_notify", "seated",
         Cat({Le(1001), {12, 1, 0}, Notification(4, seatRecord), Notification(13, chat), Notification(8, silver),
              Notification(0, updates)}),
         none);

    CardsThrownNotice thrown;
    thrown.chair = 1;
    thrown.nextChair = 2;
    thrown.cards = {3, 4, 5};
    PassedNotice passed{1002, 2, 3, 0};
    Bytes passedBytes(PASSED_NOTICE_SIZE);
    WritePassed(passedBytes.data(), passed);
    // The order is that of a round: the start deals the hands, cards are thrown, someone passes,
    // and the result comes last.
    Seed("fuzz_game_notify", "round",
         Cat({Notification(1, StartInfo()), Notification(7, WriteCardsThrown(thrown)), Notification(10, passedBytes),
              Notification(2, ResultInfo())}),
         none);

    // The prefix byte selects the record kind, so it has to go with the body: 0 table, 1 start, 2
    // result.
    Seed("fuzz_game_records", "table", {0}, TableInfo());
    Seed("fuzz_game_records", "start", {1}, StartInfo());
    Seed("fuzz_game_records", "result", {2}, ResultInfo());
    Seed("fuzz_game_reply", "table", {2, 1, 0}, TableInfo());
    TurnReply turn{2, 1};
    Bytes turnBytes(TURN_REPLY_SIZE);
    WriteTurnReply(turnBytes.data(), turn);
    Seed("fuzz_game_reply", "turn", {0, 1, 0}, turnBytes);
    Seed("fuzz_game_reply", "refusal", {4, 1, 0}, WriteThrowRefusal({3, 4, 5}));
    Seed("fuzz_framework_reply", "version", {1, 0, 0}, Cat({Le(4), Le(1), Bytes(20, 0)}));

    // Card area: deal a hand to the own seat, throw from it, restore from a table record.
    Bytes deal = {0, 0, 1, 12};
    for (unsigned char c : {3, 4, 5, 16, 17, 30, 31, 44, 100, 160, 161, 0xFF})
        deal.push_back(c);
    deal.push_back(20);
    Seed("fuzz_card_area", "deal", none, Cat({deal, {3, 2, 2, 3, 4, 0, 0, 0, 0}, {7, 1, 0}, {6, 1, 0}, TableInfo()}));

    Seed("fuzz_chat_markup", "line", {1}, std::string("<s=300><c=255><f=宋体>红字<e=ubl><l=http://game.example/>链接<>平常<z=3>"));
    Seed("fuzz_notice_records", "chat", {0}, chat);
    Seed("fuzz_notice_records", "notice", {8}, std::string("<notify><c=255>今晚维护<>"));

    Seed("fuzz_ini_file", "settings", none, std::string("; settings\r\n[GameHall]\r\nHallKey = \"00112233445566778899aabbccddeeff\"\r\n[DLGBAR]\r\nBTNWidth=60\r\n"));
    // Has a value for each kind of reader: name, number, colour and file path. Among them are a
    // negative number and a path that steps up to the parent folder.
    Seed("fuzz_skin_ini", "skin", none, std::string("[SKIN]\r\nName=经典\r\n[DLGBAR]\r\nBTNWidth=60\r\nAdvertLeft=-3\r\n[FRAMECOLOR]\r\nLeftIn=255\r\n[BitmapResource]\r\nTableCloth=table.bmp\r\nOperateBK=..\\x.bmp\r\n[JPGResource]\r\nTableBK=bk.jpg\r\n"));
    Seed("fuzz_menu_template", "menu", none, Menu());
    Seed("fuzz_checkin_reply", "query", {0}, std::string(R"({"Status":0,"Message":"ok","TotalJoinNum":2,"Reward":[{"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":10},{"ContinueJoinNum":2,"IsRewarded":false,"IsCheck":true,"SilverNum":120}]})"));
    Seed("fuzz_checkin_reply", "claim", {1}, std::string(R"({"Status":1,"Message":"ok","SilverNum":10})"));
    Seed("fuzz_png_decode", "picture", none, Png());
    // Needs more than plain tags: the relative link ../b resolves against the base folder a/, the
    // list items are left unclosed, pre keeps its double space, and the numeric entity 20013 is
    // U+4E2D.
    Seed("fuzz_page_text", "page", {0}, std::string("<html><head><base href=\"http://game.example/a/\"><title>T</title><style>p{}</style></head><body><p>Hello   <b>big</b>\n world</p><a href=\"../b?c=1#d\">link</a><a href='#top'>top</a><ul><li>one<li>two</ul><pre>a  b</pre>&amp;&lt;&#20013;</body></html>"));
    Seed("fuzz_page_text", "plain", {1}, std::string("line one\r\nline two\n"));
    // A table inside a cell of another, with unquoted attributes and cells that are closed only by
    // the end of their table.
    Seed("fuzz_page_text", "tables", {0x40}, std::string("<table width=50% border cellpadding=3><tr><td width=30 valign=top>a<img src=x width=20 height=9><td align=right><table><tr><th>b<hr><center>c</center></table></table><p align=right><a href=y><img src=z alt=Z></a>"));
    Seed("fuzz_host_list", "hosts", none, MakeHostRecords(FuzzKey(), {"game.example", "www.example.org"}));
    Seed("fuzz_key_region", "picture", Cat({{4, 3, 4}, Le(0xFF00FF)}), Bytes{1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0});
}

} // namespace

int main(int argc, char** argv)
{
    // argc counts the program name, so exactly one argument is accepted. Exit code 2 reports wrong
    // usage, before anything is written.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    g_root = argv[1];
    WriteAll();
    return 0;
}

// The hall's WM_COPYDATA blocks on the client's portable road: the kind and
// size check, deciphering under the hall key, then the reader of each kind.
// The block comes either as the fuzzer wrote it (enciphered, so mostly
// noise once deciphered) or as plain bytes enciphered here first, so that
// the readers see the fuzzer's own records; those decipher back equal.
#include <cstring>

#include "framework/app/common/enter_data.h"
#include "framework/app/common/hall_block_check.h"
#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"
#include "framework/app/common/hall_watchers.h"
#include "framework/app/common/player_quit_rule.h"
#include "framework/app/common/sign_requests.h"
#include "fuzz/targets/fuzz_bytes.h"
#include "game/common/player_info_texts.h"

namespace
{

// Takes one block through the steps of a hall message: build or accept the enciphered bytes, check
// kind, size and sender, decipher, then read by kind. The entry point does all but the last step
// and hands the deciphered bytes to TakePlain, along with the input's remaining bytes for the
// values the readers need besides the block. A block refused by the check or the deciphering ends
// the run normally.
const int kKinds[] = {COPYDATA_ENTER_DATA, COPYDATA_WATCHER_JOINED, COPYDATA_PLAYER_QUIT,
                      COPYDATA_PLAYER_INFO, COPYDATA_CUSTOM, COPYDATA_SIGN_REPLY};
const std::uintptr_t kHall = 0x1234;

// Reads the deciphered block by its kind and checks the record or the table slot that comes out.
// The custom kind has no reader here and falls to the default.
void TakePlain(int kind, const std::vector<unsigned char>& plain, CFuzzBytes& in)
{
    // Static, so the tables outlive the input: watchers and enter data from earlier inputs are
    // still there for the next.
    static EnterTables tables;
    const OwnSeat own{in.Int(), in.Byte() % 10 - 1, in.Byte() & 1};
    switch (kind)
    {
    case COPYDATA_ENTER_DATA:
    {
        std::string error;
        StoreEnterData(plain.data(), plain.size(), own, &tables, &error);
        break;
    }
    case COPYDATA_WATCHER_JOINED:
    {
        const int slot = AddJoinedWatcher(&tables, plain.data(), plain.size());
        // -1 means that no slot was taken; any other value must be a valid index, as it is used as
        // one just below.
        FUZZ_CHECK(slot >= -1 && slot < MAX_WATCHERS);
        // Clearing on an odd byte frees the slot again, so joins can still succeed in tables kept
        // between inputs.
        if (slot >= 0 && (in.Byte() & 1))
            tables.watchers[slot].Clear();
        break;
    }
    case COPYDATA_PLAYER_QUIT:
    {
        PlayerQuitNotice notice;
        if (!ReadPlayerQuitNotice(plain.data(), plain.size(), &notice))
            break;
        const PlayerQuitContext context{1, in.Int(), static_cast<int32_t>(kHall), own.lookOn};
        const PlayerQuitAction action = DecidePlayerQuit(notice, context);
        // The chair is checked only if the decision says to act; a notice with any other chair may
        // be read but must lead to no action.
        if (action.act)
            FUZZ_CHECK(notice.chair >= 0 && notice.chair < MAX_SEATS);
        unsigned char back[PLAYER_QUIT_NOTICE_SIZE];
        WritePlayerQuitNotice(notice, back);
        // Compares the notice's own size only, since the plain block can be longer by the cipher's
        // padding.
        FUZZ_CHECK(std::memcmp(back, plain.data(), sizeof back) == 0);
        break;
    }
    case COPYDATA_PLAYER_INFO:
    {
        // Load is given no size, so a shorter block has to be turned away first.
        if (plain.size() < PLAYER_ENTRY_SIZE)
            break;
        PlayerEntry record;
        record.Load(plain.data());
        MakePlayerInfoTexts(record);
        break;
    }
    case COPYDATA_SIGN_REPLY:
    {
        SignReply reply;
        if (!ReadSignReply(plain.data(), plain.size(), &reply))
            break;
        FUZZ_CHECK(reply.sign.size() < SIGN_TEXT_FIELD);
        CSignRequestList signs;
        const std::uint32_t reference = signs.Register(own.userId);
        // The reply's reference comes from the block and need not match the one just registered,
        // so both a known and an unknown reference must be handled, as must a cancel after
        // completion.
        signs.Complete(reply.reference, reply.userId, reply.sign);
        signs.Cancel(reference);
        unsigned char back[SIGN_REPLY_SIZE];
        WriteSignReply(reply, back);
        SignReply again;
        FUZZ_CHECK(ReadSignReply(back, sizeof back, &again));
        FUZZ_CHECK(again.userId == reply.userId && again.sign == reply.sign && again.reference == reply.reference);
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    // The top bit allows any kind at all; otherwise the low seven bits pick a listed one. 0x41 is
    // 65, whose remainder by 6 is 5, the sign reply, and its 0x40 bit also marks the bytes as
    // plain.
    const int kind = (choice & 0x80) ? in.Int() : kKinds[(choice & 0x7F) % 6];
    const bool plainGiven = (choice & 0x40) != 0;
    // A byte whose low four bits are zero, one value in 16, gives a sender other than the hall.
    const std::uintptr_t sender = (in.Byte() & 0x0F) ? kHall : 0x999;
    const std::size_t length = (in.Byte() | in.Byte() << 8);
    std::vector<unsigned char> bytes = in.Take(length);

    if (plainGiven)
    {
        // A copy, because bytes is overwritten with the enciphered form and the original is needed
        // for the comparison.
        const std::vector<unsigned char> plain = bytes;
        bytes = EncipherHallData(FuzzKey(), plain.data(), plain.size());
        FUZZ_CHECK(bytes.size() == HallCipherSize(plain.size()));
        std::vector<unsigned char> back;
        FUZZ_CHECK(DecipherHallData(FuzzKey(), bytes.data(), bytes.size(), &back));
        // Deciphering does not strip the padding, so the result may be longer, and only the
        // original length is compared.
        FUZZ_CHECK(back.size() >= plain.size());
        FUZZ_CHECK(plain.empty() || std::memcmp(back.data(), plain.data(), plain.size()) == 0);
    }

    const HallBlockVerdict verdict = CheckHallBlock(kind, bytes.size(), sender, kHall);
    HallBlockVerdictText(verdict);
    if (verdict != HALL_BLOCK_OK)
        return 0;
    std::vector<unsigned char> plain;
    if (!DecipherHallData(FuzzKey(), bytes.data(), bytes.size(), &plain))
        return 0;
    FUZZ_CHECK(plain.size() == bytes.size());
    TakePlain(kind, plain, in);
    return 0;
}

/*
 * Turns the game's notifications into byte records and back, one Write and Read pair for those the
 * game encodes itself, and a reader alone for the ready and watch requests. A reader first checks
 * the size, then fills a local copy, checks its fields and assigns the output last, so a refusal
 * leaves the caller's data untouched. The shared helpers in the unnamed namespace word the error
 * and return false. Writers check nothing: the fixed-size ones need a buffer of the record's full
 * size from the caller, those with card lists return a vector sized to the cards.
 */
#include "game/common/game_notify_records.h"

#include <cstring>

#include "framework/net/common/request_head.h"
#include "framework/net/common/wire_text.h"
#include "rules/card_model.h"
#include "support/le_int32.h"

namespace
{

// The readers and writers below mix named offsets with plain numbers, so these checks stop the
// build when one is changed alone. Here the cards must follow their 4-byte count directly: 80 + 4
// = 84 and 8 + 4 = 12.
static_assert(CARDS_NOTICE_CARDS == CARDS_NOTICE_COUNT + 4, "cards notice layout");
static_assert(HAND_SHOWN_CARDS == HAND_SHOWN_COUNT + 4, "hand shown layout");
// Four 4-byte values from 36 end at 52, the record's size. The team points fill 4 to 19 and so
// stay clear of the points won at 36.
static_assert(POINTS_NOTICE_WON + 16 == POINTS_NOTICE_SIZE, "points notice layout");
static_assert(POINTS_NOTICE_TEAM + 16 <= POINTS_NOTICE_WON, "points notice layout");
// The last field has to end where the record does: 12 + 32 = 44 here, 20 + 16 + 4 = 40 for the
// level score and 24 + 4 = 28 for the aborted game.
static_assert(12 + MEMBER_BONUS_NAME_SIZE == MEMBER_BONUS_SIZE, "member bonus layout");
static_assert(20 + LEVEL_NAME_FIELD + 4 == LEVEL_SCORE_SIZE, "level score layout");
static_assert(24 + 4 == GAME_ABORTED_SIZE, "game aborted layout");

const int kChairs = 4;
// The error texts and the array in TableLayoutNotice write this limit out as 41, so a change has
// to reach them too.
const int kMaxCards = HAND_LIST_SIZE;

// Returning false lets a caller report and leave in one statement. A null error pointer just drops
// the text.
bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// A null body is refused whatever size comes with it and is reported as 0 bytes. Anything longer
// than needed passes, so extra bytes at the end are ignored.
bool SizeOk(const char* record, const unsigned char* in, std::size_t size, std::size_t need, std::string* error)
{
    if (in && size >= need)
        return true;
    return Fail(error, std::string(record) + " of " + std::to_string(in ? size : 0) + " bytes, " +
                           std::to_string(need) + " needed");
}

bool ChairOk(const char* record, const char* field, std::int32_t chair, std::string* error)
{
    if (chair >= 0 && chair < kChairs)
        return true;
    return Fail(error, std::string(record) + ": " + field + " " + std::to_string(chair) + " outside 0..3");
}

// Stricter than a truth test: 2 or -1 is refused, not taken as set.
bool FlagOk(const char* record, const char* field, std::int32_t flag, std::string* error)
{
    if (flag == 0 || flag == 1)
        return true;
    return Fail(error, std::string(record) + ": " + field + " " + std::to_string(flag) + " is not 0 or 1");
}

bool CardOk(const char* record, std::int32_t card, std::string* error)
{
    if (IsValidCardId(card))
        return true;
    return Fail(error, std::string(record) + ": card id " + std::to_string(card) + " outside 0..161");
}

// A count in 0..41 at countAt, that many ids from cardsAt, all inside.
bool ReadCardList(const char* record, const unsigned char* in, std::size_t size, std::size_t countAt,
                  std::size_t cardsAt, std::vector<std::int32_t>* cards, std::string* error)
{
    // Read before any size check in here, so callers must already have made sure the body reaches
    // cardsAt, which lies just behind the count.
    const std::int32_t count = GetInt32LE(in + countAt);
    if (count < 0 || count > kMaxCards)
        return Fail(error, std::string(record) + ": card count " + std::to_string(count) + " outside 0..41");
    // The range check comes first so that a negative count is never converted to a huge unsigned
    // size. With the cards at 84, a count of 3 needs 84 + 12 = 96 bytes.
    if (!SizeOk(record, in, size, cardsAt + 4 * static_cast<std::size_t>(count), error))
        return false;
    std::vector<std::int32_t> list(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        list[i] = GetInt32LE(in + cardsAt + 4 * i);
        if (!CardOk(record, list[i], error))
            return false;
    }
    // Swapped in only after the last id has passed, so a bad card leaves the caller's list as it
    // was.
    cards->swap(list);
    return true;
}

// Does not grow the vector: it must already hold cardsAt + 4 bytes per card. An empty list writes
// just the count 0.
void PutCardList(std::vector<unsigned char>& out, std::size_t countAt, std::size_t cardsAt,
                 const std::vector<std::int32_t>& cards)
{
    PutInt32LE(&out[countAt], static_cast<std::int32_t>(cards.size()));
    for (std::size_t i = 0; i < cards.size(); ++i)
        PutInt32LE(&out[cardsAt + 4 * i], cards[i]);
}

// Keeps at most one byte less than the field, leaving room for a terminator, so a 16-byte level
// name gives at most 15 bytes. GbkCutLength picks the cut so that a two-byte character is not
// split.
std::string CutText(const unsigned char* field, std::size_t fieldSize)
{
    const std::string text = GetWireText(field, fieldSize);
    return text.substr(0, GbkCutLength(text.c_str(), fieldSize - 1));
}

}  // namespace

bool ReadReadyNotice(const unsigned char* in, std::size_t size, RequestHead* head, std::string* error)
{
    // Asks only for the request head the reader uses, which may be shorter than the record sent.
    if (!SizeOk("ready", in, size, REQUEST_HEAD_SIZE, error))
        return false;
    const RequestHead read = ReadRequestHead(in);
    // The chair is the one field checked; the user id and the rest of the head are passed on as
    // they came.
    if (!ChairOk("ready", "chair", read.chairNo, error))
        return false;
    *head = read;
    return true;
}

std::vector<unsigned char> WriteCardsThrown(const CardsThrownNotice& notice)
{
    // Filled with zeros first, so offsets no field is written to, such as 16 and 24 to 55, go out
    // as 0. A throw of two cards makes 84 + 8 = 92 bytes.
    std::vector<unsigned char> out(CARDS_NOTICE_CARDS + 4 * notice.cards.size(), 0);
    PutInt32LE(&out[0], notice.userId);
    PutInt32LE(&out[4], notice.chair);
    PutInt32LE(&out[8], notice.nextChair);
    PutInt32LE(&out[12], notice.leadFlag);
    PutInt32LE(&out[20], notice.cardsLeft);
    PutInt32LE(&out[56], notice.type);
    PutInt32LE(&out[60], notice.newTrick);
    PutInt32LE(&out[64], notice.pointsInPlay);
    PutCardList(out, CARDS_NOTICE_COUNT, CARDS_NOTICE_CARDS, notice.cards);
    return out;
}

bool ReadCardsThrown(const unsigned char* in, std::size_t size, CardsThrownNotice* notice, std::string* error)
{
    const char* name = "cards thrown";
    // Covers the fixed part including the count, which ReadCardList relies on; the cards
    // themselves are measured there once the count is known.
    if (!SizeOk(name, in, size, CARDS_NOTICE_CARDS, error))
        return false;
    CardsThrownNotice read;
    read.userId = GetInt32LE(in + 0);
    read.chair = GetInt32LE(in + 4);
    read.nextChair = GetInt32LE(in + 8);
    read.leadFlag = GetInt32LE(in + 12);
    read.cardsLeft = GetInt32LE(in + 20);
    read.type = GetInt32LE(in + 56);
    read.newTrick = GetInt32LE(in + 60);
    read.pointsInPlay = GetInt32LE(in + 64);
    // Checks stop at the first failure, so the error names one field even when several are wrong.
    // The type is not checked and reaches the caller as sent.
    if (!ChairOk(name, "thrower", read.chair, error) || !ChairOk(name, "next chair", read.nextChair, error) ||
        !FlagOk(name, "lead flag", read.leadFlag, error) || !FlagOk(name, "new-trick flag", read.newTrick, error))
        return false;
    // 0 is valid here: the thrower has just played the last cards.
    if (read.cardsLeft < 0 || read.cardsLeft > kMaxCards)
        return Fail(error, std::string(name) + ": cards left " + std::to_string(read.cardsLeft) + " outside 0..41");
    if (read.pointsInPlay < 0 || read.pointsInPlay > 300)
        return Fail(error, std::string(name) + ": points in play " + std::to_string(read.pointsInPlay) +
                               " outside 0..300");
    if (!ReadCardList(name, in, size, CARDS_NOTICE_COUNT, CARDS_NOTICE_CARDS, &read.cards, error))
        return false;
    // ReadCardList accepts a count of 0, which suits a revealed or shown hand, but a throw needs
    // at least one card.
    if (read.cards.empty())
        return Fail(error, std::string(name) + ": no cards");
    *notice = read;
    return true;
}

// Uses the throw's offsets for the count and cards, so the record is as long as a throw's; apart
// from the chair, everything before the count stays 0.
std::vector<unsigned char> WriteCardsRevealed(const CardsRevealedNotice& notice)
{
    std::vector<unsigned char> out(CARDS_NOTICE_CARDS + 4 * notice.cards.size(), 0);
    PutInt32LE(&out[4], notice.chair);
    PutCardList(out, CARDS_NOTICE_COUNT, CARDS_NOTICE_CARDS, notice.cards);
    return out;
}

bool ReadCardsRevealed(const unsigned char* in, std::size_t size, CardsRevealedNotice* notice, std::string* error)
{
    const char* name = "cards revealed";
    if (!SizeOk(name, in, size, CARDS_NOTICE_CARDS, error))
        return false;
    CardsRevealedNotice read;
    read.chair = GetInt32LE(in + 4);
    // An empty hand is accepted and gives an empty list with a valid chair.
    if (!ChairOk(name, "chair", read.chair, error) ||
        !ReadCardList(name, in, size, CARDS_NOTICE_COUNT, CARDS_NOTICE_CARDS, &read.cards, error))
        return false;
    *notice = read;
    return true;
}

// Same idea as the revealed hand with a shorter head: three cards make 12 + 12 = 24 bytes, and the
// word at 0 stays 0.
std::vector<unsigned char> WriteHandShown(const HandShownNotice& notice)
{
    std::vector<unsigned char> out(HAND_SHOWN_CARDS + 4 * notice.cards.size(), 0);
    PutInt32LE(&out[4], notice.chair);
    PutCardList(out, HAND_SHOWN_COUNT, HAND_SHOWN_CARDS, notice.cards);
    return out;
}

bool ReadHandShown(const unsigned char* in, std::size_t size, HandShownNotice* notice, std::string* error)
{
    const char* name = "hand shown";
    if (!SizeOk(name, in, size, HAND_SHOWN_CARDS, error))
        return false;
    HandShownNotice read;
    read.chair = GetInt32LE(in + 4);
    if (!ChairOk(name, "chair", read.chair, error) ||
        !ReadCardList(name, in, size, HAND_SHOWN_COUNT, HAND_SHOWN_CARDS, &read.cards, error))
        return false;
    *notice = read;
    return true;
}

void WritePassed(unsigned char* out, const PassedNotice& notice)
{
    // The buffer must hold all 16 bytes; the four fields then fill it without a gap.
    std::memset(out, 0, PASSED_NOTICE_SIZE);
    PutInt32LE(out + 0, notice.userId);
    PutInt32LE(out + 4, notice.chair);
    PutInt32LE(out + 8, notice.nextChair);
    PutInt32LE(out + 12, notice.leadFlag);
}

bool ReadPassed(const unsigned char* in, std::size_t size, PassedNotice* notice, std::string* error)
{
    const char* name = "pass";
    if (!SizeOk(name, in, size, PASSED_NOTICE_SIZE, error))
        return false;
    PassedNotice read;
    read.userId = GetInt32LE(in + 0);
    read.chair = GetInt32LE(in + 4);
    read.nextChair = GetInt32LE(in + 8);
    read.leadFlag = GetInt32LE(in + 12);
    // Both chairs must be real seats, so a pass always has to name a next chair within 0..3.
    if (!ChairOk(name, "chair", read.chair, error) || !ChairOk(name, "next chair", read.nextChair, error) ||
        !FlagOk(name, "lead flag", read.leadFlag, error))
        return false;
    *notice = read;
    return true;
}

void WritePointsTaken(unsigned char* out, const PointsTakenNotice& notice)
{
    std::memset(out, 0, POINTS_NOTICE_SIZE);
    PutInt32LE(out + 0, notice.chair);
    // Chair 3, for example, has its team points at 4 + 12 = 16 and its points won at 36 + 12 = 48.
    // The bytes from 20 to 35 belong to no field and stay 0.
    for (std::size_t c = 0; c < kChairs; ++c)
    {
        PutInt32LE(out + POINTS_NOTICE_TEAM + 4 * c, notice.teamPoints[c]);
        PutInt32LE(out + POINTS_NOTICE_WON + 4 * c, notice.pointsWon[c]);
    }
}

bool ReadPointsTaken(const unsigned char* in, std::size_t size, PointsTakenNotice* notice, std::string* error)
{
    const char* name = "points taken";
    if (!SizeOk(name, in, size, POINTS_NOTICE_SIZE, error))
        return false;
    PointsTakenNotice read;
    read.chair = GetInt32LE(in + 0);
    for (std::size_t c = 0; c < kChairs; ++c)
    {
        read.teamPoints[c] = GetInt32LE(in + POINTS_NOTICE_TEAM + 4 * c);
        read.pointsWon[c] = GetInt32LE(in + POINTS_NOTICE_WON + 4 * c);
        // One negative value refuses the whole record, and the error names the first chair that
        // has one.
        if (read.teamPoints[c] < 0 || read.pointsWon[c] < 0)
            return Fail(error, std::string(name) + ": negative points for chair " + std::to_string(c));
    }
    *notice = read;
    return true;
}

// Clears all 288 bytes first, so the 32 bytes ahead of the address are sent as 0.
void WriteAdvertUrl(unsigned char* out, const char* url)
{
    std::memset(out, 0, ADVERT_URL_NOTICE_SIZE);
    PutWireText(out + ADVERT_URL_OFFSET, ADVERT_URL_FIELD, url);
}

bool ReadAdvertUrl(const unsigned char* in, std::size_t size, std::string* url, std::string* error)
{
    // The address may end before the field does; it is read up to the body's end.
    if (!SizeOk("advert address", in, size, ADVERT_URL_OFFSET, error))
        return false;
    // The size check above keeps this unsigned subtraction from wrapping. A body of 100 bytes
    // leaves 68 for the address; one of 300 would leave 268 and is held to 256.
    std::size_t field = size - ADVERT_URL_OFFSET;
    if (field > ADVERT_URL_FIELD)
        field = ADVERT_URL_FIELD;
    std::string text = GetWireText(in + ADVERT_URL_OFFSET, field);
    // An address that fills all 256 bytes is still cut to 255 or fewer, the limit that CutText
    // would set for a full field.
    text.resize(GbkCutLength(text.c_str(), ADVERT_URL_FIELD - 1));
    *url = text;
    return true;
}

bool ReadWatchRequestNotice(const unsigned char* in, std::size_t size, std::int32_t* watcherUserId,
                            std::string* error)
{
    // Four bytes are enough, since nothing beyond the user id is used.
    if (!SizeOk("watch request", in, size, 4, error))
        return false;
    *watcherUserId = GetInt32LE(in);
    return true;
}

// Slots start as NO_CARD because 0 is itself a valid card id: a layout with fewer than 41 cards
// would otherwise seem to hold extra ones.
TableLayoutNotice::TableLayoutNotice()
{
    for (std::int32_t& card : cards)
        card = NO_CARD;
}

void WriteTableLayout(unsigned char* out, const TableLayoutNotice& notice)
{
    std::memset(out, 0, TABLE_LAYOUT_SIZE);
    PutInt32LE(out + 0, notice.chair);
    // Always writes 41 slots, so the record keeps its size and the unused ones carry NO_CARD.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxCards); ++i)
        PutInt32LE(out + 4 + 4 * i, notice.cards[i]);
}

bool ReadTableLayout(const unsigned char* in, std::size_t size, TableLayoutNotice* notice, std::string* error)
{
    const char* name = "table layout";
    if (!SizeOk(name, in, size, TABLE_LAYOUT_SIZE, error))
        return false;
    TableLayoutNotice read;
    read.chair = GetInt32LE(in);
    if (!ChairOk(name, "chair", read.chair, error))
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxCards); ++i)
    {
        read.cards[i] = GetInt32LE(in + 4 + 4 * i);
        // NO_CARD is tested first because CardOk would refuse it. It may stand in any slot, not
        // just after the last card.
        if (read.cards[i] != NO_CARD && !CardOk(name, read.cards[i], error))
            return false;
    }
    *notice = read;
    return true;
}

void WriteMemberBonus(unsigned char* out, const MemberBonusNotice& notice)
{
    std::memset(out, 0, MEMBER_BONUS_SIZE);
    PutInt32LE(out + 0, notice.userId);
    PutInt32LE(out + 4, notice.chair);
    PutInt32LE(out + 8, notice.amount);
    // The name starts right after the three numbers and has 32 bytes to fit in.
    PutWireText(out + 12, MEMBER_BONUS_NAME_SIZE, notice.name.c_str());
}

bool ReadMemberBonus(const unsigned char* in, std::size_t size, MemberBonusNotice* notice, std::string* error)
{
    if (!SizeOk("member bonus", in, size, MEMBER_BONUS_SIZE, error))
        return false;
    MemberBonusNotice read;
    read.userId = GetInt32LE(in + 0);
    read.chair = GetInt32LE(in + 4);
    read.amount = GetInt32LE(in + 8);
    // At most 31 bytes are kept, even when the name fills its field.
    read.name = CutText(in + 12, MEMBER_BONUS_NAME_SIZE);
    *notice = read;
    return true;
}

// No clearing is needed, as the three fields cover all 12 bytes.
void WriteMemberSwitches(unsigned char* out, const MemberSwitchesNotice& notice)
{
    PutInt32LE(out + 0, notice.doubleScore);
    PutInt32LE(out + 4, notice.waiveLoss);
    PutInt32LE(out + 8, notice.checkIn);
}

bool ReadMemberSwitches(const unsigned char* in, std::size_t size, MemberSwitchesNotice* notice,
                        std::string* error)
{
    if (!SizeOk("member switches", in, size, MEMBER_SWITCHES_NOTICE_SIZE, error))
        return false;
    // Written straight to the output, without a local copy: after the size check nothing can
    // refuse the record. The values are not limited to 0 and 1.
    notice->doubleScore = GetInt32LE(in + 0);
    notice->waiveLoss = GetInt32LE(in + 4);
    notice->checkIn = GetInt32LE(in + 8);
    return true;
}

void WriteLevelScore(unsigned char* out, const LevelScoreNotice& notice)
{
    std::memset(out, 0, LEVEL_SCORE_SIZE);
    PutInt32LE(out + 0, notice.userId);
    PutInt32LE(out + 4, notice.roomId);
    PutInt32LE(out + 8, notice.tableNo);
    PutInt32LE(out + 12, notice.chair);
    PutInt32LE(out + 16, notice.score);
    PutWireText(out + 20, LEVEL_NAME_FIELD, notice.levelName.c_str());
    // Directly behind the level name: 20 + 16 = 36.
    PutInt32LE(out + 36, notice.levelIndex);
}

bool ReadLevelScore(const unsigned char* in, std::size_t size, LevelScoreNotice* notice, std::string* error)
{
    if (!SizeOk("level score", in, size, LEVEL_SCORE_SIZE, error))
        return false;
    LevelScoreNotice read;
    read.userId = GetInt32LE(in + 0);
    read.roomId = GetInt32LE(in + 4);
    read.tableNo = GetInt32LE(in + 8);
    read.chair = GetInt32LE(in + 12);
    read.score = GetInt32LE(in + 16);
    // Cut to at most 15 bytes, as the notice promises for its level name.
    read.levelName = CutText(in + 20, LEVEL_NAME_FIELD);
    read.levelIndex = GetInt32LE(in + 36);
    *notice = read;
    return true;
}

void WriteGameAborted(unsigned char* out, const GameAbortedNotice& notice)
{
    // The words at 0, 12 and 16 have no field in the notice and go out as 0.
    std::memset(out, 0, GAME_ABORTED_SIZE);
    PutInt32LE(out + 4, notice.chair);
    PutInt32LE(out + 8, notice.forced);
    PutInt32LE(out + 20, notice.scoreChange);
    PutInt32LE(out + 24, notice.silverChange);
}

bool ReadGameAborted(const unsigned char* in, std::size_t size, GameAbortedNotice* notice, std::string* error)
{
    const char* name = "game aborted";
    if (!SizeOk(name, in, size, GAME_ABORTED_SIZE, error))
        return false;
    GameAbortedNotice read;
    read.chair = GetInt32LE(in + 4);
    // Any non-zero value becomes 1, so users of the notice can rely on 0 or 1; the writer sends
    // the value unchanged.
    read.forced = GetInt32LE(in + 8) != 0 ? 1 : 0;
    read.scoreChange = GetInt32LE(in + 20);
    read.silverChange = GetInt32LE(in + 24);
    // The chair alone can refuse the record here; both changes may be negative.
    if (!ChairOk(name, "chair", read.chair, error))
        return false;
    *notice = read;
    return true;
}

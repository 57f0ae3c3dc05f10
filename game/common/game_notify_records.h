#pragma once
// The records of the game's own server notifications: 32-bit little-endian
// fields at fixed offsets. The server writes them; the client reads them
// with their sizes, chairs (0..3), counts and card ids checked, and a
// refused record leaves the output as it was and says why. Notifications
// that share their id with a request carry that request's record (see
// game_req_records.h); the game's start and result records are the rules
// engine's. The game's dispatcher zero-fills a short body to its record's
// size first (game_notify_record_size.h), so that it reads as zeros there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A player is ready (REQ_START): the head of that player, 0 the user id and
// 12 the chair (0..3); the server sends the 32-byte head record.
struct RequestHead;
bool ReadReadyNotice(const unsigned char* in, std::size_t size, RequestHead* head, std::string* error);

// A throw (REQ_CARDS_THROWN): 0 the thrower's user id, 4 the thrower's
// chair, 8 the next chair, 12 whether it leads, 20 the cards the thrower
// still holds, 56 the throw's type, 60 whether the throw began a trick, 64
// the points in play, 80 the card count, the cards from 84 (84 + 4 n bytes).
const std::size_t CARDS_NOTICE_COUNT = 80;
const std::size_t CARDS_NOTICE_CARDS = 84;
struct CardsThrownNotice
{
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t nextChair = 0;
    std::int32_t leadFlag = 0;
    std::int32_t cardsLeft = 0;
    std::int32_t type = 0;
    std::int32_t newTrick = 0;
    std::int32_t pointsInPlay = 0;
    std::vector<std::int32_t> cards;
};
std::vector<unsigned char> WriteCardsThrown(const CardsThrownNotice& notice);
bool ReadCardsThrown(const unsigned char* in, std::size_t size, CardsThrownNotice* notice, std::string* error);

// A hand laid open at the round's end (REQ_CARDS_REVEALED): 4 the chair, 80
// the count, the cards from 84.
struct CardsRevealedNotice
{
    std::int32_t chair = 0;
    std::vector<std::int32_t> cards;
};
std::vector<unsigned char> WriteCardsRevealed(const CardsRevealedNotice& notice);
bool ReadCardsRevealed(const unsigned char* in, std::size_t size, CardsRevealedNotice* notice, std::string* error);

// A hand shown to the watcher allowed to see it (REQ_HAND_SHOWN): 4 the
// chair, 8 the count, the cards from 12.
const std::size_t HAND_SHOWN_COUNT = 8;
const std::size_t HAND_SHOWN_CARDS = 12;
struct HandShownNotice
{
    std::int32_t chair = 0;
    std::vector<std::int32_t> cards;
};
std::vector<unsigned char> WriteHandShown(const HandShownNotice& notice);
bool ReadHandShown(const unsigned char* in, std::size_t size, HandShownNotice* notice, std::string* error);

// A pass (REQ_PASSED): 0 the user id, 4 the chair that passed, 8 the next
// chair, 12 whether it leads.
const std::size_t PASSED_NOTICE_SIZE = 16;
struct PassedNotice
{
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t nextChair = 0;
    std::int32_t leadFlag = 0;
};
void WritePassed(unsigned char* out, const PassedNotice& notice);
bool ReadPassed(const unsigned char* in, std::size_t size, PassedNotice* notice, std::string* error);

// Points taken by a trick (REQ_POINTS_TAKEN): 0 the chair that took them,
// 4..16 team points per chair, 36..48 points won per chair.
const std::size_t POINTS_NOTICE_SIZE = 52;
const std::size_t POINTS_NOTICE_TEAM = 4;
const std::size_t POINTS_NOTICE_WON = 36;
struct PointsTakenNotice
{
    std::int32_t chair = 0;
    std::int32_t teamPoints[4] = {};
    std::int32_t pointsWon[4] = {};
};
void WritePointsTaken(unsigned char* out, const PointsTakenNotice& notice);
bool ReadPointsTaken(const unsigned char* in, std::size_t size, PointsTakenNotice* notice, std::string* error);

// The advert page (REQ_ADVERT_URL): the address at 32, 256 bytes.
const std::size_t ADVERT_URL_OFFSET = 32;
const std::size_t ADVERT_URL_FIELD = 256;
const std::size_t ADVERT_URL_NOTICE_SIZE = ADVERT_URL_OFFSET + ADVERT_URL_FIELD;
void WriteAdvertUrl(unsigned char* out, const char* url);
// At most 255 bytes, never a half character.
bool ReadAdvertUrl(const unsigned char* in, std::size_t size, std::string* url, std::string* error);

// A watcher asks to see the cards (REQ_WATCH_REQUEST): the watcher's head
// record; only the user id at 0 is read.
bool ReadWatchRequestNotice(const unsigned char* in, std::size_t size, std::int32_t* watcherUserId,
                            std::string* error);

// One chair's cards laid open for a watcher (REQ_TABLE_LAYOUT): 0 the chair,
// 41 card ids from 4 padded with -1.
const std::size_t TABLE_LAYOUT_SIZE = 4 + 4 * 41;
struct TableLayoutNotice
{
    std::int32_t chair = 0;
    std::int32_t cards[41];
    TableLayoutNotice();
};
void WriteTableLayout(unsigned char* out, const TableLayoutNotice& notice);
bool ReadTableLayout(const unsigned char* in, std::size_t size, TableLayoutNotice* notice, std::string* error);

// A member's bonus (REQ_MEMBER_BONUS): 0 the user id, 4 the chair, 8 the
// amount (positive: a doubled win, negative: a waived loss), 12 the name.
const std::size_t MEMBER_BONUS_SIZE = 44;
const std::size_t MEMBER_BONUS_NAME_SIZE = 32;
struct MemberBonusNotice
{
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t amount = 0;
    std::string name;
};
void WriteMemberBonus(unsigned char* out, const MemberBonusNotice& notice);
bool ReadMemberBonus(const unsigned char* in, std::size_t size, MemberBonusNotice* notice, std::string* error);

// The member switches (REQ_MEMBER_SWITCHES): double score, waived loss,
// check-in.
const std::size_t MEMBER_SWITCHES_NOTICE_SIZE = 12;
struct MemberSwitchesNotice
{
    std::int32_t doubleScore = 0;
    std::int32_t waiveLoss = 0;
    std::int32_t checkIn = 0;
};
void WriteMemberSwitches(unsigned char* out, const MemberSwitchesNotice& notice);
bool ReadMemberSwitches(const unsigned char* in, std::size_t size, MemberSwitchesNotice* notice,
                        std::string* error);

// A player's level and score (REQ_LEVEL_SCORE): head (user, room, table,
// chair), 16 the score, 20 the level name (16 bytes), 36 the level index.
const std::size_t LEVEL_SCORE_SIZE = 40;
const std::size_t LEVEL_NAME_FIELD = 16;
struct LevelScoreNotice
{
    std::int32_t userId = 0;
    std::int32_t roomId = 0;
    std::int32_t tableNo = 0;
    std::int32_t chair = 0;
    std::int32_t score = 0;
    std::string levelName;   // at most 15 bytes
    std::int32_t levelIndex = 0;
};
void WriteLevelScore(unsigned char* out, const LevelScoreNotice& notice);
// The chair is not checked here: a chair outside 0..3 changes nothing, which
// the handler decides.
bool ReadLevelScore(const unsigned char* in, std::size_t size, LevelScoreNotice* notice, std::string* error);

// The game ended because a player left (the framework's REQ_GAME_ABORTED):
// 4 the leaver's chair, 8 forced (1) or not, 20 the score change, 24 the
// silver change.
const std::size_t GAME_ABORTED_SIZE = 28;
struct GameAbortedNotice
{
    std::int32_t chair = 0;
    std::int32_t forced = 0;
    std::int32_t scoreChange = 0;
    std::int32_t silverChange = 0;
};
void WriteGameAborted(unsigned char* out, const GameAbortedNotice& notice);
bool ReadGameAborted(const unsigned char* in, std::size_t size, GameAbortedNotice* notice, std::string* error);

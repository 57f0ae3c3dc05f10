/*
 * Answers how many bytes a notification's record takes, so that a shorter body can be filled up
 * before it is read. Ids with a fixed layout answer with a constant, while card lists and the
 * table assignment look into the body for a count, so their size depends on what arrived. Ids
 * without a case of their own go to the framework's NotifyRecordSize. Nothing is refused here; the
 * readers check the contents later.
 */
#include "game/common/game_notify_record_size.h"

#include "framework/app/common/enter_data.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_record_size.h"
#include "framework/net/common/request_head.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_records.h"
#include "rules/card_model.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"

namespace
{
// The count comes from the body itself, with HAND_LIST_SIZE as the most cards and 4 bytes per card
// id. Three thrown cards from offset 84 end at 96.
std::size_t CardListSize(const unsigned char* body, std::size_t size, std::size_t countAt, std::size_t cardsAt)
{
    return CountedRecordSize(cardsAt, NotifyWordOrZero(body, size, countAt), HAND_LIST_SIZE, 4);
}
}

std::size_t GameNotifyRecordSize(int id, const unsigned char* body, std::size_t size)
{
    switch (id)
    {
    case REQ_START:
    case REQ_WATCH_REQUEST: return HEAD_RECORD_SIZE;
    case REQ_GAME_START: return GAME_START_INFO_SIZE;
    case REQ_GAME_RESULT: return GAME_RESULT_INFO_SIZE;
    case REQ_POINTS_TAKEN: return POINTS_NOTICE_SIZE;
    case REQ_ADVERT_URL: return ADVERT_URL_NOTICE_SIZE;
    case REQ_WATCH_PERMISSION_CHANGED: return WATCH_PERMISSION_SIZE;
    case REQ_CARDS_THROWN:
    case REQ_CARDS_REVEALED: return CardListSize(body, size, CARDS_NOTICE_COUNT, CARDS_NOTICE_CARDS);
    case REQ_HAND_SHOWN: return CardListSize(body, size, HAND_SHOWN_COUNT, HAND_SHOWN_CARDS);
    case REQ_PASSED: return PASSED_NOTICE_SIZE;
    case REQ_ONLINE_STATUS: return ONLINE_STATUS_SIZE;
    case REQ_QUIT_REQUEST: return QUIT_REQUEST_SIZE;
    case REQ_QUIT_REPLY: return QUIT_REPLY_SIZE;
    case REQ_TIMEOUT_REPORT: return TIMEOUT_REPORT_SIZE;
    case REQ_TABLE_LAYOUT: return TABLE_LAYOUT_SIZE;
    case REQ_MEMBER_BONUS: return MEMBER_BONUS_SIZE;
    case REQ_MEMBER_SWITCHES: return MEMBER_SWITCHES_NOTICE_SIZE;
    case REQ_LEVEL_SCORE: return LEVEL_SCORE_SIZE;
    case REQ_GAME_ABORTED: return GAME_ABORTED_SIZE;
    case REQ_TABLE_ASSIGNED:
    {
        const std::size_t players = NotifyRecordSize(id, body, size);
        // A count of 0 still adds the start record; a negative one or one above MAX_SEATS leaves
        // only the framework's size.
        const int count = NotifyWordOrZero(body, size, 8);
        // The start record follows only players the head can hold.
        return count >= 0 && count <= MAX_SEATS ? players + GAME_START_INFO_SIZE : players;
    }
    default: return NotifyRecordSize(id, body, size);
    }
}

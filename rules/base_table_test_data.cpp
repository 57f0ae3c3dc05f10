// Test data: made-up players and the enter record built from them, for
// running a table without a hall.
#include "rules/base_table.h"

#include "records/record_writer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int TEST_SILVER = 1000;
constexpr int TEST_SCORE = 100;

// Never more than MAX_CHAIRS or the whole player records that fit behind the head. A negative
// count gives 0, as does a buffer no longer than its head. With a count of 4 and room for 2
// records the answer is 2.
int EntriesThatFit(int count, int size, int headSize)
{
    int room = size > headSize ? (size - headSize) / PLAYER_INFO_SIZE : 0;
    return std::max(0, std::min({count, MAX_CHAIRS, room}));
}

} // namespace

const char* CBaseTable::GetDefaultPlayerName(int chair)
{
    static const char* const names[MAX_CHAIRS] = {
        "游戏玩家【甲】", "游戏玩家【乙】", "游戏玩家【丙】", "游戏玩家【丁】",
        "游戏玩家【戊】", "游戏玩家【己】", "游戏玩家【庚】", "游戏玩家【辛】"};
    if (chair < 0 || chair >= MAX_CHAIRS)
        return "游戏玩家【-】";
    return names[chair];
}

// Completes a record in place: the caller has already put the entry count and the user ids in it,
// and they decide which entries get data. The return value is 1 even when the record is refused,
// so it tells nothing about success.
int CBaseTable::MakeTestPlayers(uint8_t* record, int size, int ownChair)
{
    if (!record || size < ASSIGN_HEAD_SIZE)
        return 1;
    CRecordWriter w(record, static_cast<size_t>(size));
    const int entries = EntriesThatFit(Get32(record + ASSIGN_COUNT), size, ASSIGN_HEAD_SIZE);
    for (int i = 0; i < entries; ++i)
    {
        // The viewer's own entry and entries without a positive user id keep the bytes the caller
        // put there.
        if (i == ownChair || Get32(record + ASSIGN_USER_IDS + 4 * i) <= 0)
            continue;
        const size_t at = ASSIGN_HEAD_SIZE + static_cast<size_t>(PLAYER_INFO_SIZE) * i;
        CRandomSource& random = Random();
        // True for the draws 90 to 99, so about one player in ten gets the flag.
        w.Put32(at + PI_FLAG_BITS, random.RandomInt(100) > 89);
        const int extraA = random.RandomInt(2);
        w.Put32(at + PI_EXTRA_A, extraA);
        w.Put32(at + PI_PORTRAIT, random.RandomInt(107));
        w.Put32(at + PI_EXTRA_B, random.RandomInt(91) + 10);
        int clothing = random.RandomInt(186);
        // Clothing 0 is not combined with an extra A of 1: a draw of 0 is then stored as 1, while
        // with extra A 0 it stays 0.
        if (clothing == 0 && extraA == 1)
            clothing = 1;
        w.Put32(at + PI_CLOTHING, clothing);
        w.PutText(at + PI_NAME, GetDefaultPlayerName(i), PI_NAME_SIZE);
        w.PutText(at + PI_NICKNAME, "", PI_NICKNAME_SIZE);
        w.Put32(at + PI_SILVER, TEST_SILVER);
        w.Put32(at + PI_LEVEL, GetLevel(TEST_SCORE, m_levelScale));
        w.Put32(at + PI_SCORE, TEST_SCORE);
        w.Zero(at + PI_EXTRA_C, 24);
    }
    // Has to follow the loop, because it copies values out of the entries just filled.
    // MakeTestEnterRecord later reads them back, so both records show the same players.
    StoreChairStats(record, size, ownChair);
    return 1;
}

// The viewer's row keeps each entry's +20, +24 and +32 values.
void CBaseTable::StoreChairStats(const uint8_t* record, int size, int viewer)
{
    if (!record || size <= 0 || !ValidIndex(viewer) || size < ASSIGN_HEAD_SIZE)
        return;
    const size_t bytes = static_cast<size_t>(GetChairStatsSize());
    if (m_chairStats.empty())
        m_chairStats.assign(bytes, 0);
    // A buffer of another size is left alone, since the row offset below is worked out from the
    // present chair count and could fall outside it.
    if (m_chairStats.size() != bytes)
        return;
    // One row per viewer, one slot per chair: with 4 chairs, viewer 2 starts at slot 8.
    const size_t row = static_cast<size_t>(viewer) * m_chairCount * CHAIR_STATS_SLOT;
    CRecordWriter w(m_chairStats.data() + row, static_cast<size_t>(m_chairCount) * CHAIR_STATS_SLOT);
    w.Zero(0, w.Size());
    // The chair count is a limit too, or a long record would run past the viewer's row. Chairs
    // beyond the last entry keep the zeros written above.
    const int entries = std::min(m_chairCount, EntriesThatFit(Get32(record + ASSIGN_COUNT), size, ASSIGN_HEAD_SIZE));
    for (int i = 0; i < entries; ++i)
    {
        const uint8_t* entry = record + ASSIGN_HEAD_SIZE + static_cast<size_t>(PLAYER_INFO_SIZE) * i;
        const size_t slot = static_cast<size_t>(CHAIR_STATS_SLOT) * i;
        w.Put32(slot, Get32(entry + PI_EXTRA_A));
        w.Put32(slot + 4, Get32(entry + PI_PORTRAIT));
        w.Put32(slot + 8, Get32(entry + PI_CLOTHING));
    }
}

// One player record per occupied seat, in chair order, so an empty seat
// does not hide the seats after it; the game's table record follows when
// it fits.
void CBaseTable::MakeTestEnterRecord(uint8_t* out, int size, int value, int table, int viewer, int hideHands)
{
    // StoreChairStats must have run before. On any refusal here, out is left untouched, not even
    // zeroed.
    if (!out || size < ENTER_HEAD_SIZE || m_chairStats.empty() || !ValidIndex(viewer))
        return;
    if (m_chairStats.size() != static_cast<size_t>(GetChairStatsSize()))
        return;
    CRecordWriter w(out, static_cast<size_t>(size));
    w.Zero(0, static_cast<size_t>(size));
    const int seated = CountSeatedPlayers();
    const int fit = EntriesThatFit(seated, size, ENTER_HEAD_SIZE);
    w.Put32(ENTER_VALUE, value);
    w.Put32(ENTER_TABLE, table);
    // The count goes in before the records do. It holds because the loop skips seats by the same
    // test that CountSeatedPlayers uses and stops at fit.
    w.Put32(ENTER_SEATED, fit);
    w.PutInts(ENTER_CHAIR_STATUS, m_chairStatus, MAX_CHAIRS);

    const uint8_t* row = m_chairStats.data() + static_cast<size_t>(viewer) * m_chairCount * CHAIR_STATS_SLOT;
    int written = 0;
    for (int chair = 0; chair < m_chairCount && written < fit; ++chair)
    {
        const CTableUser* user = m_seats[chair].get();
        if (!user || user->userId <= 0)
            continue;
        // Records are packed by written, while the stats are looked up by chair. With chairs 0 and
        // 2 taken, chair 2 fills the second record but reads the third slot.
        const size_t at = ENTER_HEAD_SIZE + static_cast<size_t>(PLAYER_INFO_SIZE) * written;
        const uint8_t* stats = row + static_cast<size_t>(CHAIR_STATS_SLOT) * chair;
        CRandomSource& random = Random();
        w.Put32(at + PI_USER_ID, user->userId);
        // The flag and extra B are drawn anew, so they can differ from those of MakeTestPlayers;
        // extra A, portrait and clothing come from the stored slot.
        w.Put32(at + PI_FLAG_BITS, random.RandomInt(100) > 89);
        w.Put32(at + PI_STATUS, m_chairStatus[chair]);
        w.Put32(at + PI_TABLE, table);
        w.Put32(at + PI_CHAIR, chair);
        w.Put32(at + PI_EXTRA_A, Get32(stats));
        w.Put32(at + PI_PORTRAIT, Get32(stats + 4));
        w.Put32(at + PI_EXTRA_B, random.RandomInt(91) + 10);
        w.Put32(at + PI_CLOTHING, Get32(stats + 8));
        w.PutText(at + PI_NAME, GetDefaultPlayerName(chair), PI_NAME_SIZE);
        w.Put32(at + PI_SILVER, TEST_SILVER);
        w.Put32(at + PI_LEVEL, GetLevel(TEST_SCORE, m_levelScale));
        w.Put32(at + PI_SCORE, TEST_SCORE);
        ++written;
    }

    const int tail = ENTER_HEAD_SIZE + PLAYER_INFO_SIZE * written;
    const int infoSize = GetGameTableInfoSize();
    // The table record is written whole or not at all, directly behind the last player record.
    if (infoSize > 0 && size - tail >= infoSize)
        FillGameTableInfo(out + tail, infoSize, viewer, hideHands);
}

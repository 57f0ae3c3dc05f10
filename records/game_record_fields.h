// Shared pieces of the game's three travelling records: the seat record,
// the number of chairs of this game and the checks a reader applies to what
// the server sends.
#pragma once

#include "records/card_ids.h"
#include "records/record_writer.h"

#include <cstdint>
#include <string>

constexpr int GAME_CHAIRS = 4;

// Seat record (16 bytes): chair, two words, one flag byte, three unused.
constexpr int SEAT_RECORD_SIZE = 16;

struct GameSeatRecord
{
    int32_t chair = 0;
    int32_t wordA = 0;
    int32_t wordB = 0;
    uint8_t flag = 0;

    bool operator==(const GameSeatRecord& o) const
    {
        return chair == o.chair && wordA == o.wordA && wordB == o.wordB && flag == o.flag;
    }
};

void PutSeatRecords(CRecordWriter& w, size_t offset, const GameSeatRecord* seats);
void GetSeatRecords(const uint8_t* in, size_t offset, GameSeatRecord* seats);
void GetInts(const uint8_t* in, size_t offset, int32_t* values, int n);

// Checks of a record read from outside; each adds a message to error and
// answers false on the first value out of range.
class CRecordCheck
{
public:
    explicit CRecordCheck(std::string* error) : m_error(error) {}

    bool Size(const char* record, int size, int expected);
    // -1 (none) or 0..chairs-1.
    bool Chair(const char* field, int32_t chair, int chairs = GAME_CHAIRS);
    bool ChairList(const char* field, const int32_t* chairs, int n, int chairCount = GAME_CHAIRS);
    bool Range(const char* field, int32_t value, int32_t lo, int32_t hi);
    // Card ids or -1.
    bool Cards(const char* field, const int32_t* cards, int n);

    bool Ok() const { return m_ok; }

private:
    bool Fail(const std::string& text);

    std::string* m_error;
    bool m_ok = true;
};

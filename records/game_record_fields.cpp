/*
 * Moves seat records and integer lists between structures and record bytes, and checks values read
 * from outside. CRecordCheck remembers a failure, so a reader may run all its checks in a row and
 * ask Ok once at the end.
 */
#include "records/game_record_fields.h"

void PutSeatRecords(CRecordWriter& w, size_t offset, const GameSeatRecord* seats)
{
    for (int c = 0; c < GAME_CHAIRS; ++c)
    {
        // Seat 2 starts 32 bytes after offset.
        const size_t at = offset + static_cast<size_t>(SEAT_RECORD_SIZE) * c;
        w.Put32(at, seats[c].chair);
        w.Put32(at + 4, seats[c].wordA);
        w.Put32(at + 8, seats[c].wordB);
        w.Put32(at + 12, seats[c].flag);   // the flag byte, then three zero bytes
    }
}

void GetSeatRecords(const uint8_t* in, size_t offset, GameSeatRecord* seats)
{
    for (int c = 0; c < GAME_CHAIRS; ++c)
    {
        const uint8_t* p = in + offset + static_cast<size_t>(SEAT_RECORD_SIZE) * c;
        seats[c].chair = Get32(p);
        seats[c].wordA = Get32(p + 4);
        seats[c].wordB = Get32(p + 8);
        // Only the first byte of the last word counts; the other three are ignored.
        seats[c].flag = p[12];
    }
}

void GetInts(const uint8_t* in, size_t offset, int32_t* values, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = Get32(in + offset + 4 * static_cast<size_t>(i));
}

bool CRecordCheck::Fail(const std::string& text)
{
    // The first failure's message is kept and later ones are dropped; error may be null.
    if (m_ok && m_error)
        *m_error = text;
    m_ok = false;
    return false;
}

bool CRecordCheck::Size(const char* record, int size, int expected)
{
    // A longer record passes, so the reader must limit how much it copies.
    if (size < expected)
        return Fail(std::string(record) + ": " + std::to_string(size) + " bytes, needs " + std::to_string(expected));
    // This is the state of all checks so far: a good value after a bad one still answers false.
    return m_ok;
}

bool CRecordCheck::Chair(const char* field, int32_t chair, int chairs)
{
    if (chair < NO_CHAIR || chair >= chairs)
        return Fail(std::string(field) + ": chair " + std::to_string(chair) + " out of range");
    return m_ok;
}

bool CRecordCheck::ChairList(const char* field, const int32_t* chairs, int n, int chairCount)
{
    // Stops at the first failure, and checks nothing if an earlier check has failed.
    for (int i = 0; i < n && m_ok; ++i)
        Chair(field, chairs[i], chairCount);
    return m_ok;
}

bool CRecordCheck::Range(const char* field, int32_t value, int32_t lo, int32_t hi)
{
    if (value < lo || value > hi)
        return Fail(std::string(field) + ": " + std::to_string(value) + " out of range");
    return m_ok;
}

bool CRecordCheck::Cards(const char* field, const int32_t* cards, int n)
{
    for (int i = 0; i < n; ++i)
        if (cards[i] != NO_CARD && !IsValidCardId(cards[i]))
            return Fail(std::string(field) + ": card id " + std::to_string(cards[i]) + " out of range");
    return m_ok;
}

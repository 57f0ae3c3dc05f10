#include "records/player_info_record.h"

namespace
{
// Offsets of the same value in the record and in the entry.
struct IntPair
{
    size_t record;
    size_t entry;
};
const IntPair kInts[] = {
    {0, 0},     // user id
    {4, 4},     // flags
    {8, 8},     // status
    {12, 140},  // table
    {16, 144},  // chair
    {20, 68},   // extraA
    {24, 72},   // portrait
    {28, 116},  // extraB
    {32, 76},   // clothing
    {84, 80},   // silver
    {88, 84},   // level index
    {92, 104},  // score
    {96, 112},  // extraC
    {100, 120}, {104, 124}, {108, 128}, {112, 132}, {116, 136},  // extraD
};
}

bool ReadPlayerInfoRecord(const unsigned char* data, size_t size, PlayerInfoRecord* out)
{
    if (!data || size < PLAYER_INFO_SIZE)
        return false;
    out->Load(data);
    out->TerminateTexts();
    return true;
}

void FillPlayerEntryFields(PlayerEntry* entry, const PlayerInfoRecord& record, const char* levelName)
{
    for (const IntPair& p : kInts)
        entry->SetInt(p.entry, record.Int(p.record));
    entry->SetName(record.GetName());
    entry->SetNickname(record.GetNickname());
    entry->SetLevelName(levelName ? levelName : "");
    entry->SetExtraE(record.Int(116) / 60);
}

void PlayerEntryToInfoRecord(PlayerInfoRecord* record, const PlayerEntry& entry)
{
    for (const IntPair& p : kInts)
        record->SetInt(p.record, entry.Int(p.entry));
    record->SetText(36, PLAYER_NAME_SIZE, entry.GetName());
    record->SetText(68, PLAYER_NICKNAME_SIZE, entry.GetNickname());
}

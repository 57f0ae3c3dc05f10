/*
 * Gives typed access to a room record that stays in its raw bytes: getters and setters work
 * directly on fixed offsets. TerminateTexts has to run once the bytes are filled in and before a
 * text is read as a string.
 */
#pragma once
// The hall's room record (444 bytes), kept whole.
#include "records/record_bytes.h"

constexpr int ROOM_RECORD_SIZE = 444;
constexpr int ROOM_TEXT_SIZE = 64;

struct RoomRecord : RecordBytes<ROOM_RECORD_SIZE>
{
    int32_t GetRecordId() const { return Int(12); }
    int32_t GetRoomOptions() const { return Int(16); }
    void SetRoomOptions(int32_t v) { SetInt(16, v); }
    const char* GetAreaName() const { return Text(20); }
    const char* GetAdvertBase() const { return Text(84); }
    const char* GetNoticeBase() const { return Text(148); }
    const char* GetRoomName() const { return Text(212); }
    int32_t GetNoticeInterval() const { return Int(280); }
    int32_t GetRoomConfig() const { return Int(292); }
    void SetRoomConfig(int32_t v) { SetInt(292, v); }
    int32_t GetEnterParam() const { return Int(304); }
    int32_t GetRoomValue() const { return Int(308); }
    void SetRoomValue(int32_t v) { SetInt(308, v); }
    int32_t GetHasLevelNames() const { return Int(320); }

    void TerminateTexts()
    {
        // The four texts lie back to back, 64 bytes each: 20, 84, 148, 212, ending at 276.
        for (size_t at : {20, 84, 148, 212})
            TerminateText(at, ROOM_TEXT_SIZE);
    }
};
// A data member added to the struct would break this, since the record must consist of its raw
// bytes alone.
static_assert(sizeof(RoomRecord) == ROOM_RECORD_SIZE, "room record layout");

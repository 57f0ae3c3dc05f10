/*
 * Names the fixed byte offsets of a record whose bytes are its only state: a getter decodes them
 * on each call and a setter writes straight into them. After Load from outside data,
 * TerminateTexts has to run before a text getter is used, since those hand out pointers into the
 * bytes and a reader stops only at a zero. FillPlayerEntryFields and PlayerEntryToInfoRecord reach
 * the same integers by raw offset, so a field moved here must move in their table too.
 */
#pragma once
// A seated player or a watcher as the hall sends it and the application
// keeps it (320 bytes).
#include "records/record_bytes.h"

constexpr int PLAYER_ENTRY_SIZE = 320;
constexpr int PLAYER_NAME_SIZE = 32;
constexpr int PLAYER_NICKNAME_SIZE = 16;
constexpr int PLAYER_LEVEL_NAME_SIZE = 16;
constexpr int PLAYER_EXTRA_D_COUNT = 5;
constexpr int32_t USER_FLAG_MEMBER = 0x1;
constexpr int32_t USER_FLAG_HIGHLIGHT = 0x1000;

struct PlayerEntry : RecordBytes<PLAYER_ENTRY_SIZE>
{
    int32_t GetUserId() const { return Int(0); }
    void SetUserId(int32_t v) { SetInt(0, v); }
    int32_t GetFlags() const { return Int(4); }
    void SetFlags(int32_t v) { SetInt(4, v); }
    int32_t GetStatus() const { return Int(8); }
    void SetStatus(int32_t v) { SetInt(8, v); }
    // Points into the record itself, so the text changes with SetName and ends with the record's
    // lifetime.
    const char* GetName() const { return Text(20); }
    void SetName(const char* s) { SetText(20, PLAYER_NAME_SIZE, s); }
    const char* GetNickname() const { return Text(52); }
    void SetNickname(const char* s) { SetText(52, PLAYER_NICKNAME_SIZE, s); }
    int32_t GetExtraA() const { return Int(68); }
    void SetExtraA(int32_t v) { SetInt(68, v); }
    int32_t GetPortraitId() const { return Int(72); }
    void SetPortraitId(int32_t v) { SetInt(72, v); }
    int32_t GetClothing() const { return Int(76); }
    void SetClothing(int32_t v) { SetInt(76, v); }
    int32_t GetSilver() const { return Int(80); }
    void SetSilver(int32_t v) { SetInt(80, v); }
    int32_t GetLevelIndex() const { return Int(84); }
    void SetLevelIndex(int32_t v) { SetInt(84, v); }
    const char* GetLevelName() const { return Text(88); }
    void SetLevelName(const char* s) { SetText(88, PLAYER_LEVEL_NAME_SIZE, s); }
    int32_t GetScore() const { return Int(104); }
    void SetScore(int32_t v) { SetInt(104, v); }
    int32_t GetExtraE() const { return Int(108); }
    void SetExtraE(int32_t v) { SetInt(108, v); }
    int32_t GetExtraC() const { return Int(112); }
    void SetExtraC(int32_t v) { SetInt(112, v); }
    int32_t GetExtraB() const { return Int(116); }
    void SetExtraB(int32_t v) { SetInt(116, v); }
    // The index is not checked: i = 4 reads offset 136, the last of the five, while i = 5 would
    // read the table number at 140.
    int32_t GetExtraD(int i) const { return Int(120 + 4 * static_cast<size_t>(i)); }
    void SetExtraD(int i, int32_t v) { SetInt(120 + 4 * static_cast<size_t>(i), v); }
    int32_t GetTableNo() const { return Int(140); }
    void SetTableNo(int32_t v) { SetInt(140, v); }
    int32_t GetChair() const { return Int(144); }
    void SetChair(int32_t v) { SetInt(144, v); }
    int32_t GetLookOn() const { return Int(148); }
    void SetLookOn(int32_t v) { SetInt(148, v); }
    int32_t GetFriend() const { return Int(160); }
    int32_t GetUnwelcome() const { return Int(164); }
    int32_t GetKnown() const { return Int(168); }

    // Overwrites bytes 51, 67 and 103, so a name filling all 32 bytes keeps its first 31.
    void TerminateTexts()
    {
        TerminateText(20, PLAYER_NAME_SIZE);
        TerminateText(52, PLAYER_NICKNAME_SIZE);
        TerminateText(88, PLAYER_LEVEL_NAME_SIZE);
    }
};
// Holds only while the byte array is the sole data; another member or a virtual function would
// change the size.
static_assert(sizeof(PlayerEntry) == PLAYER_ENTRY_SIZE, "player entry layout");

/*
 * Turns the hall's fixed-layout player record into the strings of the details popup. Text fields
 * are cut out by byte offset, numbers come from the record's getters, and the two rates are worked
 * out from wins, losses and draws. The strings are copies, so SetPlayerInfoWatching has to run
 * before MakePlayerInfoTexts for the watched name to appear among them.
 */
#include "game/common/player_info_texts.h"

#include <cstdio>
#include <cstring>

#include "records/bounded_text.h"
#include "framework/app/common/wealth_title.h"

namespace
{
std::string Field(const PlayerEntry& record, size_t offset, size_t size)
{
    const char* text = record.Text(offset);
    // The search ends with the field: without a terminator the text is all size bytes and does not
    // run on into the next field.
    const void* end = std::memchr(text, 0, size);
    return std::string(text, end ? static_cast<const char*>(end) - text : size);
}

std::string Number(long long value)
{
    return std::to_string(value);
}

std::string Percent(double part, long long total)
{
    char text[64];
    // The division is done in double; between integers a part smaller than the total would always
    // give 0.
    std::snprintf(text, sizeof text, "%.2f%%", part / static_cast<double>(total) * 100.0);
    return text;
}
} // namespace

PlayerInfoTexts MakePlayerInfoTexts(const PlayerEntry& record)
{
    PlayerInfoTexts texts;
    texts.name = Field(record, 20, PLAYER_NAME_SIZE);
    texts.nickname = Field(record, 52, PLAYER_NICKNAME_SIZE);
    texts.wealthTitle = GetWealthTitle(record.GetSilver());
    texts.silver = Number(record.GetSilver()) + "两";
    texts.levelName = Field(record, 88, PLAYER_LEVEL_NAME_SIZE);
    texts.score = Number(record.GetScore());
    texts.experience = Number(record.GetExtraE());
    texts.netSpeed = Number(record.GetExtraB());
    const long long wins = record.GetExtraD(0);
    const long long losses = record.GetExtraD(1);
    const long long draws = record.GetExtraD(2);
    texts.wins = Number(wins);
    texts.losses = Number(losses);
    texts.draws = Number(draws);
    // In 64 bits: the hall's counts may be anything. A total of 0 (or a
    // sum that is not positive) has no rate to divide by.
    const long long total = wins + losses + draws;
    texts.disconnectRate = total > 0 ? Percent(record.GetExtraC(), total) : "0.00%";
    // Draws count as games played: 3 wins, 4 losses and 1 draw give 37.50%.
    texts.winRate = total > 0 ? Percent(static_cast<double>(wins), total) : "100%";
    // A flag that is not set gives an empty text, not a "no".
    texts.isFriend = record.GetFriend() ? "是" : "";
    texts.isUnwelcome = record.GetUnwelcome() ? "是" : "";
    texts.watching = Field(record, PLAYER_INFO_WATCHING_OFFSET, PLAYER_INFO_WATCHING_SIZE);
    return texts;
}

void SetPlayerInfoWatching(PlayerEntry* record, const char* name)
{
    // A null name is written as an empty one, so a name left from an earlier use does not linger
    // in the record. The size given is the room up to the record's end.
    CopyTextField(reinterpret_cast<char*>(record->m_bytes + PLAYER_INFO_WATCHING_OFFSET), PLAYER_INFO_WATCHING_SIZE,
                  name ? name : "");
}

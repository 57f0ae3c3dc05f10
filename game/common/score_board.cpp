/*
 * Prepares the score board's rows, shortens GBK text to a byte limit and reads the game-over flag
 * from a raw result record. The three jobs are independent and keep no state; only EllipsizeText
 * builds on another function here, GbkPrefixLength, to find its cut.
 */
#include "game/common/score_board.h"

#include "rules/card_model.h"

namespace
{
const char kEllipsis[] = "\xA1\xAD";  // "…" in GBK
}

std::vector<ScoreBoardRow> PackScoreBoardRows(const std::string* names, const int32_t* lastDeltas,
                                              const int32_t* totals)
{
    std::vector<ScoreBoardRow> rows;
    for (int chair = 0; chair < SCORE_BOARD_CHAIRS; ++chair)
    {
        if (names[chair].empty())
            continue;
        ScoreBoardRow row;
        row.chair = chair;
        row.name = names[chair];
        row.lastDelta = lastDeltas[chair];
        row.total = totals[chair];
        // Counts the rows packed so far, not the chairs, so an empty chair leaves no hole: with
        // only chairs 0 and 2 named, chair 2 takes the second row.
        row.y = SCORE_BOARD_FIRST_ROW_Y + SCORE_BOARD_ROW_STEP * int(rows.size());
        rows.push_back(row);
    }
    return rows;
}

size_t GbkPrefixLength(const std::string& text, size_t n)
{
    size_t at = 0;
    while (at < text.size())
    {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // A lead byte that ends the text counts as one byte, so the position cannot pass the end.
        const size_t width = (c >= 0x81 && c <= 0xFE && at + 1 < text.size()) ? 2 : 1;
        // Stops before a character that would straddle the limit: two double-byte characters and n
        // = 3 give 2, not half a character.
        if (at + width > n)
            break;
        at += width;
    }
    return at;
}

std::string EllipsizeText(const std::string& text, size_t n)
{
    if (text.size() <= n)
        return text;
    // The ellipsis comes on top of the limit, so the result can be n + 2 bytes long.
    return text.substr(0, GbkPrefixLength(text, n)) + kEllipsis;
}

bool IsGameOverResult(const unsigned char* record, int size)
{
    if (!record || size < 4)
        return false;
    // Read byte by byte, lowest first, so neither the record's alignment nor the machine's byte
    // order matters.
    const uint32_t flags = uint32_t(record[0]) | uint32_t(record[1]) << 8 | uint32_t(record[2]) << 16 |
                           uint32_t(record[3]) << 24;
    return (flags & uint32_t(RF_GAME_OVER)) != 0;
}

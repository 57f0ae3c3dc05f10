/*
 * Turns a column description text into entries and fits the described widths into a pane.
 * ParseColumnSpec cuts the text into fields and reads the two numbers of each triple with
 * ParseLeadingInt; the resulting entries serve FindColumnCaption and FitColumnWidths. The
 * functions share no state, and widths are summed as long long so that many wide columns do not
 * overflow.
 */
#include "framework/controls/common/column_layout.h"

#include <climits>

#include "records/text_fields.h"

namespace
{
const int MAX_FIELDS = 1024;

char FoldLatin(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}

int ParseLeadingInt(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        value = value * 10 + (*text - '0');
        // Capping after each digit keeps value from overflowing however long the digit run is. The
        // cap is one above INT_MAX so that "-2147483648" survives the negation; without a minus
        // the check below lowers it to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

std::vector<ColumnSpecEntry> ParseColumnSpec(const std::string& text)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    std::vector<char*> fields(MAX_FIELDS);
    char* rest = nullptr;
    const int count = SplitFields(copy.data(), fields.data(), MAX_FIELDS, &rest);
    std::vector<ColumnSpecEntry> columns;
    // With 7 fields, triples start at 0 and 3; the seventh field is left over and makes no column.
    for (int i = 0; i + 2 < count; i += 3)
        columns.push_back({fields[i], ParseLeadingInt(fields[i + 1]), ParseLeadingInt(fields[i + 2])});
    return columns;
}

int FindColumnCaption(const std::vector<ColumnSpecEntry>& columns, const char* caption)
{
    if (!caption)
        return -1;
    for (size_t i = 0; i < columns.size(); i++)
    {
        const std::string& c = columns[i].caption;
        size_t k = 0;
        while (k < c.size() && caption[k] && FoldLatin(c[k]) == FoldLatin(caption[k]))
            ++k;
        // Both texts must end together, so "Name" does not match "name2".
        if (k == c.size() && !caption[k])
            return static_cast<int>(i);
    }
    return -1;
}

namespace
{
// Each width scaled by room / total, rounded down; the rounding left over
// goes to the first columns that have any width, one pixel each.
std::vector<int> Scaled(const std::vector<int>& widths, long long total, long long room)
{
    // Widths 30, 50, 20 in a room of 55 give 16, 27, 11, and the pixel left goes to the first: 17,
    // 27, 11.
    std::vector<int> out;
    long long used = 0;
    for (int w : widths)
    {
        out.push_back(static_cast<int>(total > 0 ? w * room / total : 0));
        used += out.back();
    }
    for (size_t i = 0; i < out.size() && used < room && total > 0; i++)
        if (widths[i] > 0)
        {
            out[i]++;
            used++;
        }
    return out;
}
} // namespace

std::vector<int> FitColumnWidths(const std::vector<ColumnSpecEntry>& columns, const std::vector<int>& needs,
                                 int available)
{
    std::vector<int> widths;
    std::vector<int> kept;
    long long total = 0;
    long long needed = 0;
    for (size_t i = 0; i < columns.size(); i++)
    {
        widths.push_back(columns[i].width > 0 ? columns[i].width : 0);
        const int need = i < needs.size() && needs[i] > 0 ? needs[i] : 0;
        // Capped at the described width, so what a column gives up below is never negative.
        kept.push_back(need < widths.back() ? need : widths.back());
        total += widths.back();
        needed += kept.back();
    }
    const long long room = available > 0 ? available : 0;
    if (total <= room)
        return widths;
    if (needed > room)
        return Scaled(kept, needed, room);
    std::vector<int> given;
    for (size_t i = 0; i < widths.size(); i++)
        given.push_back(widths[i] - kept[i]);
    // Here needed <= room < total, so the divisor is above 0. Widths 100 and 60 with needs 40 and
    // 50 in 120 pixels give up 60 and 10; the 30 spare pixels split into 26 and 4, making 66 and
    // 54.
    const std::vector<int> share = Scaled(given, total - needed, room - needed);
    for (size_t i = 0; i < kept.size(); i++)
        kept[i] += share[i];
    return kept;
}

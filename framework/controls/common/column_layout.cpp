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
        if (k == c.size() && !caption[k])
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> FitColumnWidths(const std::vector<ColumnSpecEntry>& columns, int available)
{
    std::vector<int> widths;
    long long total = 0;
    for (const ColumnSpecEntry& c : columns)
    {
        widths.push_back(c.width > 0 ? c.width : 0);
        total += widths.back();
    }
    if (available < 0)
        available = 0;
    if (total <= available)
        return widths;
    int used = 0;
    for (size_t i = 0; i + 1 < widths.size(); i++)
    {
        widths[i] = static_cast<int>(widths[i] * static_cast<long long>(available) / total);
        used += widths[i];
    }
    widths.back() = available - used;
    return widths;
}

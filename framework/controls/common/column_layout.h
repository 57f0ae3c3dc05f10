// The report list's column description: caption "|" width "|" format "|", repeated.
#pragma once
#include <string>
#include <vector>

struct ColumnSpecEntry
{
    std::string caption; // as written, not trimmed
    int width;           // pixels
    int format;          // 0 left, 1 right, 2 centred
};

// One entry per whole triple among the first 1024 fields; an incomplete
// last triple makes no column.
std::vector<ColumnSpecEntry> ParseColumnSpec(const std::string& text);

// Leading blanks, an optional sign, then digits up to the first other
// character; none gives 0. Values beyond the int range stop at its ends.
int ParseLeadingInt(const char* text);

// The first entry whose caption equals caption without regard to Latin
// letter case; -1 when none does.
int FindColumnCaption(const std::vector<ColumnSpecEntry>& columns, const char* caption);

// The widths as described when they fit into available pixels. Otherwise
// each column keeps what its texts need (needs[i], at most its described
// width; a missing need is 0) and the rest of the room is shared in
// proportion to what each gave up; when even the needs do not fit, they
// shrink in proportion. So every column shows in a narrow pane and the sum
// never passes available. Negative values count as 0.
std::vector<int> FitColumnWidths(const std::vector<ColumnSpecEntry>& columns, const std::vector<int>& needs,
                                 int available);

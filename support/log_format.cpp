/*
 * Builds log text purely from its arguments, with FormatLogLine bounding each line to the fixed
 * buffer and FormatLogFileName deriving the day's name.
 */
#include "support/log_format.h"

#include <cstdio>
#include <cstring>

#include "support/log.h"

size_t FormatLogLine(const LogTime& time, const char* entry, unsigned flags,
                     char* out)
{
    int head = std::snprintf(out, LOG_BUFFER_SIZE,
                             "%04d/%02d/%02d  %02d:%02d:%02d  ", time.year,
                             time.month, time.day, time.hour, time.minute,
                             time.second);
    if (head < 0)
    {
        out[0] = '\0';
        return 0;
    }
    size_t used = static_cast<size_t>(head);
    // snprintf answers the length it wanted, which can exceed what it stored.
    if (used >= LOG_BUFFER_SIZE)
        used = LOG_BUFFER_SIZE - 1;
    const size_t tail = (flags & LOG_NEWLINE) ? 2 : 0;
    // The usual head is 22 characters, so with CR LF 4096 - 1 - 2 - 22 leaves 4071 for the entry.
    const size_t room = LOG_BUFFER_SIZE - 1 - tail - used;
    size_t length = entry ? std::strlen(entry) : 0;
    if (length > room)
        length = room;
    std::memcpy(out + used, entry, length);
    used += length;
    if (tail)
    {
        out[used++] = '\r';
        out[used++] = '\n';
    }
    out[used] = '\0';
    return used;
}

std::string FormatLogFileName(const std::string& prefix, const LogTime& time)
{
    char date[32];
    // Zero padding gives 5 March 2024 as 20240305, so names sort by date.
    std::snprintf(date, sizeof date, "%04d%02d%02d", time.year, time.month,
                  time.day);
    return prefix + date + ".log";
}

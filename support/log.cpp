/*
 * Keeps the process-wide log state and turns entries into lines of the day's file. LogWrite
 * formats into g_entry, WriteLineLocked builds the dated line in g_line, and the backend appends
 * it. The public functions take the lock around all use of this state, which lets threads share
 * the two buffers.
 */
#include "support/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "support/log_backend.h"
#include "support/log_clock.h"
#include "support/log_format.h"

namespace
{
constexpr unsigned kDefaultFlags = LOG_TO_FILE | LOG_NEWLINE;
constexpr size_t kMaxPrefix = 259;

// All of it is guarded by the log lock.
bool g_open = false;
std::string g_prefix = "ZEPLog";
unsigned g_flags = kDefaultFlags;
LogClock g_clock = nullptr;
char g_entry[LOG_BUFFER_SIZE];
char g_line[LOG_BUFFER_SIZE];

// The caller must hold the log lock, since g_line and the settings are shared.
void WriteLineLocked(const char* text)
{
    if (!g_open)
        return;
    // One reading serves both the line and the file name, so an entry at midnight cannot carry one
    // date and land in another day's file.
    const LogTime now = g_clock ? g_clock() : LogLocalTime();
    const size_t length = FormatLogLine(now, text, g_flags, g_line);
    if (!(g_flags & LOG_TO_FILE))
        return;
    LogAppendFile(LogProgramFolder() + FormatLogFileName(g_prefix, now),
                  g_line, length);
}
}  // namespace

void LogInit(const char* prefix, unsigned flags)
{
    LogLockEnter();
    g_prefix = "ZEPLog";
    if (prefix && *prefix)
        g_prefix.assign(prefix, std::min(std::char_traits<char>::length(prefix), kMaxPrefix));
    // Nonzero flags replace the defaults entirely: LOG_TO_FILE alone writes no line ends.
    g_flags = flags ? flags : kDefaultFlags;
    g_open = true;
    LogLockLeave();
}

void LogShutdown()
{
    LogLockEnter();
    g_open = false;
    LogLockLeave();
}

void LogSetClock(LogClock clock)
{
    LogLockEnter();
    g_clock = clock;
    LogLockLeave();
}

void LogWrite(const char* format, ...)
{
    if (!format)
        return;
    LogLockEnter();
    if (g_open)
    {
        va_list args;
        va_start(args, format);
        // vsnprintf cuts an entry longer than the buffer.
        if (std::vsnprintf(g_entry, sizeof g_entry, format, args) < 0)
            g_entry[0] = '\0';
        va_end(args);
        WriteLineLocked(g_entry);
    }
    LogLockLeave();
}

void LogWriteLine(const char* text)
{
    LogLockEnter();
    WriteLineLocked(text ? text : "");
    LogLockLeave();
}

#pragma once
// The process-wide daily log: one line per entry, appended to a file per day
// in the program's folder.

// Only these two bits of the flags matter; others are accepted and ignored.
constexpr unsigned LOG_NEWLINE = 0x8;      // end each line with CR LF
constexpr unsigned LOG_TO_FILE = 0x80000;  // append lines to the day's file

// Opens the log. A null or empty prefix keeps "ZEPLog"; flags of 0 keep
// LOG_TO_FILE | LOG_NEWLINE. Entries written before LogInit are dropped.
void LogInit(const char* prefix, unsigned flags);

// Closes the log; later entries are dropped.
void LogShutdown();

// Formats one entry (cut to the entry buffer) and writes its line.
// Never pass outside text as the format: use LogWriteLine or "%s".
void LogWrite(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Writes one already formatted entry as it stands.
void LogWriteLine(const char* text);

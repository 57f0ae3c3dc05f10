#pragma once
// The log's text: the line and the day's file name, free of any clock or file.
#include <cstddef>
#include <string>

struct LogTime
{
    int year;
    int month;  // 1..12
    int day;
    int hour;
    int minute;
    int second;
};

// Size of the entry buffer and of the line buffer, terminator included.
constexpr size_t LOG_BUFFER_SIZE = 4096;

// "YYYY/MM/DD  hh:mm:ss  " + entry (+ CR LF with LOG_NEWLINE) into out,
// which holds LOG_BUFFER_SIZE bytes. An entry too long is cut so that the
// line end still fits. Answers the line's length.
size_t FormatLogLine(const LogTime& time, const char* entry, unsigned flags,
                     char* out);

// prefix + "YYYYMMDD" + ".log".
std::string FormatLogFileName(const std::string& prefix, const LogTime& time);

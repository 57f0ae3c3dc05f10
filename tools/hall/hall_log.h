#pragma once
// The hall's log: one line per event, appended and flushed at once, so that
// a test reading it sees every line the moment it is written.
#include <string>

void OpenHallLog(const std::string& path);
void HallLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

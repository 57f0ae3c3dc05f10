/*
 * Appends printf-style lines to one process-wide file; until OpenHallLog succeeds HallLog returns
 * at once, so a missing log stops nothing.
 */
#include "tools/hall/hall_log.h"

#include <cstdarg>
#include <cstdio>

namespace
{
std::FILE* g_log = nullptr;
}

void OpenHallLog(const std::string& path)
{
    g_log = std::fopen(path.c_str(), "ab");
}

void HallLog(const char* format, ...)
{
    if (!g_log)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(g_log, format, args);
    va_end(args);
    std::fputs("\r\n", g_log);
    std::fflush(g_log);
}

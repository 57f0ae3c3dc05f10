/*
 * Reads the steady clock in milliseconds, cut to 32 bits, through one shared instance created on
 * first use.
 */
#include "rules/tick_source.h"

#include <chrono>

uint32_t CSystemTickSource::GetTickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

CSystemTickSource& CSystemTickSource::Instance()
{
    static CSystemTickSource source;
    return source;
}

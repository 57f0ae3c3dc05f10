#pragma once
#include <windows.h>

// Deletes a lock member; for unwinding the construction or destruction of an
// object that owns one.
inline void DeleteLock(CRITICAL_SECTION* lock)
{
    if (lock)
        DeleteCriticalSection(lock);
}

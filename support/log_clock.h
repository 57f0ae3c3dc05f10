#pragma once
// Lets tests decide what time the log sees.
#include "support/log_format.h"

using LogClock = LogTime (*)();

// A null clock restores the system's local time.
void LogSetClock(LogClock clock);

#pragma once
// What the log needs of the system (support/log_system.cpp).
#include <cstddef>
#include <string>

#include "support/log_format.h"

// The log lock; it lives for the whole process, so a late writer on another
// thread never meets a deleted lock.
void LogLockEnter();
void LogLockLeave();
// Takes the lock only when it is free at once: true when taken.
bool LogLockTryEnter();

// The local date and time now.
LogTime LogLocalTime();

// The program's folder, ending in the path separator.
std::string LogProgramFolder();

// Appends the bytes to the file as they stand (no line-end translation);
// a file that cannot be opened loses them silently.
void LogAppendFile(const std::string& path, const char* data, size_t size);

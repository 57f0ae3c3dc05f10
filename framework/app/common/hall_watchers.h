#pragma once
// A watcher the hall reports (kind 4): the entry goes into the first free
// slot of the watcher table.
#include <cstddef>

#include "framework/app/common/enter_data.h"

// The slot taken; -1 when the payload is shorter than an entry, names no
// user, or all 64 slots are taken (the entry is dropped then).
int AddJoinedWatcher(EnterTables* tables, const unsigned char* payload, size_t size);

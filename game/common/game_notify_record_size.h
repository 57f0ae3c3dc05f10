#pragma once
// How long the record of each notification is as the game reads it: the
// game's own, and the framework's (those the game reads further, the aborted
// game and the start record behind a table assignment, grow). The game's
// dispatcher zero-fills a shorter body to this size before any handler or
// pane reads it.
#include <cstddef>

// 0 for an id without a record.
std::size_t GameNotifyRecordSize(int id, const unsigned char* body, std::size_t size);

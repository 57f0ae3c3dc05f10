#pragma once
// How long the record of each of the game's notifications is (and of the
// framework's that the game reads further: the aborted game, and the start
// record behind a table assignment). The game's dispatcher zero-fills a
// shorter body to this size before any handler or pane reads it.
#include <cstddef>

// 0 for an id the game reads no record of.
std::size_t GameNotifyRecordSize(int id, const unsigned char* body, std::size_t size);

#pragma once
// The table record of an enter or table-data reply into the game state. A
// header of its own, free of the rules engine's names, so that Windows code
// that also sees the framework's records can call it.
#include <string>

class CCardGameState;

// At most the record's 756 bytes are taken; a record that is short or
// out of range leaves the state as it was and says why.
bool StoreTableRecord(CCardGameState* state, const unsigned char* data, int length, std::string* error);

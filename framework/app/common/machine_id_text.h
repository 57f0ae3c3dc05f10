#pragma once
#include <string>

constexpr int MACHINE_ID_SIZE = 32;  // 31 characters and the terminator
constexpr int MAC_BUFFER_SIZE = 128;

// The id from the adapters' addresses: the zero-padded 128-byte buffer as
// lower-case hexadecimal, first 31 characters.
void MachineIdFromMacBuffer(const unsigned char* buffer, char* id);
// 30 hexadecimal digits that depend only on seed: the id of a machine whose
// made-up id cannot be stored, so that it stays the same from call to call.
void DeriveMachineId(const std::string& seed, char* id);

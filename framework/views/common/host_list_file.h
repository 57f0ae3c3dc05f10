#pragma once
// The allowed-host file of the web panes: 64-byte records, each an AES-128
// enciphered, zero-terminated host entry. The key is a deployment setting
// ([Web] HostListKey, 32 hexadecimal digits), never compiled in.
#include <cstddef>
#include <string>
#include <vector>

constexpr size_t HOST_RECORD_BYTES = 64;
constexpr size_t HOST_LIST_KEY_BYTES = 16;

// False, with out untouched, unless text is exactly 32 hexadecimal digits.
bool ParseHostListKey(const std::string& text, unsigned char* out);

// The lower-cased entries of the whole records in data; a short tail is
// ignored, an empty record gives an empty entry (which matches no host).
std::vector<std::string> ReadHostRecords(const unsigned char* key, const unsigned char* data, size_t size);

// The file for a list of hosts; hosts of 64 bytes or more are cut to 63.
std::vector<unsigned char> MakeHostRecords(const unsigned char* key, const std::vector<std::string>& hosts);

#pragma once
#include <cstdint>

// This host's first IPv4 address by name lookup (network order), or 0.
uint32_t GetLocalIpAddress();

#pragma once
#include <cstdint>
#include <string>

std::string FormatInt(int value);
// Dotted text of an IPv4 address in network order.
std::string FormatIpAddress(uint32_t address);

/*
 * Turns numbers and IPv4 addresses into text.
 */
#include "framework/app/common/format_text.h"

#include "support/ip_text.h"

std::string FormatInt(int value)
{
    return std::to_string(value);
}

std::string FormatIpAddress(uint32_t address)
{
    char text[16] = {};
    IpToString(address, text);
    return text;
}

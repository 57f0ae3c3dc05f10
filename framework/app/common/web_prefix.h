#pragma once
#include <string>

// Puts "http://" in front of an address that does not begin with it (in any case).
void EnsureWebPrefix(std::string& address);

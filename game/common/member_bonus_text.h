#pragma once
// The roll bar's announcement of a member's bonus.
#include <string>

// A doubled win (amount > 0) or a waived loss (amount < 0) of the named
// player; empty for 0.
std::string MemberBonusText(const std::string& name, int amount);

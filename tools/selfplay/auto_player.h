// An automatic player with a simple legal strategy: lead the lowest group
// of one value, beat the last throw with the lowest group that beats it,
// else pass.
#pragma once

#include "rules/card_game_rules.h"

#include <vector>

class CAutoPlayer
{
public:
    // The cards to throw (64 entries, -1 padded), or an empty list to pass.
    static std::vector<int> Choose(CCardGameRules& rules, int chair);
};

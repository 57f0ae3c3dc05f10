/*
 * Sorts a chair's cards into groups of one rank and offers cards from a single group at a time,
 * letting the rules object judge each candidate that has to beat a throw. The groups sit in an
 * ordered map, so the first candidate that wins is also the lowest of its size. No state is kept
 * between calls.
 */
#include "tools/selfplay/auto_player.h"

#include <algorithm>
#include <map>

namespace {

// The chair's cards by rank value (jokers above the plain values).
std::map<int, std::vector<int>> GroupsOf(CCardGameRules& rules, int chair)
{
    int cards[CARD_LIST_SIZE];
    rules.GetChairCards(chair, cards, CARD_LIST_SIZE);
    std::map<int, std::vector<int>> groups;
    for (int card : cards)
    {
        if (card == NO_CARD)
            continue;
        const int value = rules.GetCardValue(card);
        // Jokers get slots of their own, so small and big ones never share a group.
        const int rank = card >= FIRST_JOKER ? (value == SMALL_JOKER ? SMALL_JOKER_SLOT : BIG_JOKER_SLOT) : value;
        groups[rank].push_back(card);
    }
    return groups;
}

// Takes at most n cards and pads the rest with NO_CARD to the fixed length the rules calls expect.
std::vector<int> ListOf(const std::vector<int>& group, size_t n)
{
    std::vector<int> list(CARD_LIST_SIZE, NO_CARD);
    std::copy(group.begin(), group.begin() + static_cast<long>(std::min(n, group.size())), list.begin());
    return list;
}

} // namespace

std::vector<int> CAutoPlayer::Choose(CCardGameRules& rules, int chair)
{
    const auto groups = GroupsOf(rules, chair);
    if (groups.empty())
        return {};
    // A chair that made the last throw itself leads again, as there is nothing of another chair to
    // beat.
    const bool leads = !(rules.GetStatus() & TS_FOLLOWING) || rules.GetLastThrower() == chair;
    if (leads)
        return ListOf(groups.begin()->second, groups.begin()->second.size());

    const int* last = rules.GetLastThrowCards();
    CardUnit lastUnit;
    rules.AnalyseCards(CARD_LIST_SIZE, last, &lastUnit);
    const size_t lastCount = static_cast<size_t>(CountCards(last, CARD_LIST_SIZE));
    auto beats = [&](const std::vector<int>& list) {
        CardUnit unit;
        if (!rules.AnalyseCards(CARD_LIST_SIZE, list.data(), &unit))
            return false;
        return rules.CompareUnits(CARD_LIST_SIZE, list.data(), unit, last, lastUnit) == 1;
    };
    // The same number of cards first, then bombs from the smallest up.
    for (const auto& [rank, group] : groups)
        if (group.size() >= lastCount && lastCount > 0)
        {
            // A larger group may be split: against a pair, two cards of a group of three are
            // tried.
            std::vector<int> list = ListOf(group, lastCount);
            if (beats(list))
                return list;
        }
    size_t largest = 0;
    for (const auto& entry : groups)
        largest = std::max(largest, entry.second.size());
    // The size already tried above is skipped. After a throw of three, every group gives four
    // cards before any gives five.
    for (size_t size = 3; size <= largest; ++size)
        for (const auto& [rank, group] : groups)
            if (group.size() >= size && size != lastCount)
            {
                std::vector<int> list = ListOf(group, size);
                if (beats(list))
                    return list;
            }
    return {};
}

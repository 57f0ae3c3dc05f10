// The portable analysis steps over a ThrowRules, in the shape the wildcard
// templates call them (the throw layer offers the same steps as virtual
// operations).
#pragma once

#include "rules/throw_rank.h"
#include "rules/throw_recognisers.h"
#include "rules/throw_values.h"
#include "rules/wild_search.h"

// Binds one rule set to the free analysis functions, so a template can call the steps without
// passing the rules itself. Each method adds the bound rules as the first argument and hands back
// the result unchanged.
struct PlainSteps
{
    // Held by reference: the rules must outlive this object, and later changes to them are seen by
    // the next call. The member also has to be given at construction and rules out assignment.
    const ThrowRules& rules;

    const ThrowRules& GetThrowRules() const { return rules; }
    // The leading :: is needed, since inside the struct the bare name would find the member, which
    // hides the free function and takes no rules.
    int IsSingle(const int* v) const { return ::IsSingle(rules, v); }
    int IsPair(const int* v) const { return ::IsPair(rules, v); }
    int IsTriple(const int* v) const { return ::IsTriple(rules, v); }
    // The minimum m is left to the caller; AnalyseFaceCounts, for one, passes 5 for straights, 3
    // for pair straights and 2 for triple straights.
    int IsStraight(const int* v, int m) const { return ::IsStraight(rules, v, m); }
    int IsPairStraight(const int* v, int m) const { return ::IsPairStraight(rules, v, m); }
    int IsTripleStraight(const int* v, int m) const { return ::IsTripleStraight(rules, v, m); }
    int IsBomb(const int* v, int* value, int m) const { return ::IsBomb(rules, v, value, m); }
    int IsBombRun(const int* v, int m, int width) const { return ::IsBombRun(rules, v, m, width); }
    int GetLowestValue(const int* v) const { return ::GetLowestValue(rules, v); }
    int GetHighestValue(const int* v) const { return ::GetHighestValue(rules, v); }
    int GetHighestValueWithCount(const int* v, int k) const { return ::GetHighestValueWithCount(rules, v, k); }
    int GetLowestValueWithCount(const int* v, int k) const { return ::GetLowestValueWithCount(rules, v, k); }
    int GetRankValue(const int* v, int type) const { return ::GetRankValue(rules, v, type); }
    int ListMissingValues(const int* v, int width, int* missing) const
    {
        return ::ListMissingValues(rules, v, width, missing);
    }
    // Here and in the four methods below v is not const, so a trial can write to the caller's
    // array.
    int TryWildcards(int w, int width, int* v, const int* missing, int length, int* rank) const
    {
        return ::TryWildcards(rules, w, width, v, missing, length, rank);
    }
    int TryOneWildcard(int width, int* v, const int* missing, int length, int* rank) const
    {
        return ::TryOneWildcard(rules, width, v, missing, length, rank);
    }
    int TryTwoWildcards(int width, int* v, const int* missing, int length, int* rank) const
    {
        return ::TryTwoWildcards(rules, width, v, missing, length, rank);
    }
    int TryThreeWildcards(int width, int* v, const int* missing, int length, int* rank) const
    {
        return ::TryThreeWildcards(rules, width, v, missing, length, rank);
    }
    int TryFourWildcards(int width, int* v, const int* missing, int length, int* rank) const
    {
        return ::TryFourWildcards(rules, width, v, missing, length, rank);
    }
    int IsRunOfWidth(int width, const int* v, int* rank) const { return ::IsRunOfWidth(rules, width, v, rank); }
};

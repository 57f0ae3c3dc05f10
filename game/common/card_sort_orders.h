// The orders of the own hand that the player chooses (SortFlag), the card
// order they build on, and the order an own thrown group is shown in.
#pragma once

class CCardAreaModel;

// SortFlag values; any other value leaves the hand as dealt.
constexpr int SORT_DESCENDING = 0;   // "从大到小"
constexpr int SORT_ASCENDING = 1;    // "从小到大"
constexpr int SORT_BY_COUNT = 2;     // "按个数排序"

// The card order, large to small: key descending (big joker, small joker,
// then value 13 down to 1), equal keys by suit descending; empty entries
// come last.
bool CardComesBefore(int a, int b);
// A card list put into that order, empty entries at the end.
void SortCardList(int* list, int n);

// The three orders of a seat's hand; cards stay in the present slots and
// the selection stays with its cards.
void SortHandDescending(CCardAreaModel& area, int seat);
void SortHandAscending(CCardAreaModel& area, int seat);
// Largest groups of one value first (by how many the hand holds), each group
// large to small; a hand holding one value more than 8 times stays as it is.
void SortHandByCount(CCardAreaModel& area, int seat);
// One of the orders above by SortFlag; false for a value outside 0..2.
bool SortHandByFlag(CCardAreaModel& area, int seat, int sortFlag);

// The own thrown group as it is laid on the table: pairs, triples, bombs and
// atoms of three cards in the card order, everything else as selected.
void ArrangeThrownGroup(int* list, int n);

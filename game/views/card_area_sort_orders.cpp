// The own hand's sort orders, the thrown group's order and its sound.
#include "game/views/card_area.h"

#include "game/common/card_sort_orders.h"
#include "game/common/throw_sound.h"

namespace
{
constexpr int SOUND_FROM_MEMORY = 4;
}

// The leading :: picks the free function. Without it the name would find this method again and the
// call would never end.
void CCardArea::SortCardList(int* list, int n)
{
    ::SortCardList(list, n);
}

void CCardArea::SortHandDescending(int seat)
{
    ::SortHandDescending(*this, seat);
}

void CCardArea::SortHandAscending(int seat)
{
    ::SortHandAscending(*this, seat);
}

void CCardArea::SortHandByCount(int seat)
{
    ::SortHandByCount(*this, seat);
}

// The first argument is not used; the order depends on the list alone.
void CCardArea::ArrangeThrownGroup(int, int* list, int n)
{
    ::ArrangeThrownGroup(list, n);
}

void CCardArea::PlayThrowSound(const int* list, int n, int flags)
{
    // The bit is added to the caller's flags, so 1 becomes 5.
    m_canvas->PlayGameSound(GetThrowSound(list, n), flags | SOUND_FROM_MEMORY);
}

/*
 * Picks the sound for a thrown group by its kind and, for bombs, its size.
 */
#include "game/common/throw_sound.h"

#include "game/common/card_area_model.h"

int GetThrowSound(const int* list, int n)
{
    if (!list || n <= 0)
        return SOUND_THROW;
    // Tested before bombs, so a group passing both tests sounds as an atom.
    if (CCardAreaModel::IsAtomGroup(list, n))
        return SOUND_ATOM;
    if (!CCardAreaModel::IsBombGroup(list, n))
        return SOUND_THROW;
    const int count = CountCards(list, n);
    if (count <= 4)
        return SOUND_BOMB_4;
    return count == 5 ? SOUND_BOMB_5 : SOUND_BOMB_MORE;
}

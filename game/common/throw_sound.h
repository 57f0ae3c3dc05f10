// The sound of a thrown group.
#pragma once

constexpr int SOUND_DEAL = 2000;
constexpr int SOUND_THROW = 2001;
constexpr int SOUND_DEAL_DONE = 2008;
constexpr int SOUND_BOMB_4 = 2018;
constexpr int SOUND_BOMB_5 = 2019;
constexpr int SOUND_BOMB_MORE = 2020;
constexpr int SOUND_ATOM = 2021;

// Bombs by their size, atoms, anything else the plain throw.
int GetThrowSound(const int* list, int n);

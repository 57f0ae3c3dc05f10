// The program's wave sounds: short synthesised tones and clicks, a
// distinct pitch and shape for each role.
#pragma once

#include <cstdint>
#include <vector>

constexpr uint32_t kSoundRate = 22050;

// Empty for an id the program has no sound for.
std::vector<int16_t> SynthesiseSound(int id);

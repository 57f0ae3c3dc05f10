#pragma once
// Lays out the hall folder as the client expects it: the per-machine file
// naming this program, the hall's settings with their PROXY section, the
// per-user file and the portrait folder.
#include <string>

#include "tools/hall/hall_settings.h"

// False with *error when a file or folder could not be written.
bool LayOutHallFolder(const std::string& folder, const std::string& exePath, const HallSettings& settings,
                      std::string* error);

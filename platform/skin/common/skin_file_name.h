// Names of files inside a skin's folder, as the skin.ini and callers give
// them (GBK): a plain name, never a path that leads out of the folder.
#pragma once

#include <string>

bool IsPlainFileName(const std::string& name);
// "r g b" as in skin.ini, to a COLORREF; false when it is not three 0..255 numbers.
bool ParseSkinColor(const std::string& text, unsigned long& colorref);

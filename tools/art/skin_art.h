// The default skin's pictures, drawn by name at the inventory's size.
// Transparent pixels become the key colour when written as bitmaps.
#pragma once

#include "tools/art/common/rgba_image.h"

#include <string>

bool DrawSkinBitmap(const std::string& name, int width, int height, CRgbaImage& out);
bool DrawSkinIcon(const std::string& name, int width, int height, CRgbaImage& out);
bool DrawSkinPicture(const std::string& name, int width, int height, CRgbaImage& out);

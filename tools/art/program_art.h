// The program's own resource pictures and the hall folder's portraits and
// faces. Transparent pixels become each picture's key colour when written.
#pragma once

#include "tools/art/common/rgba_image.h"

#include <string>
#include <vector>

// Bitmap resources by id (160 clock digits, 162 default portrait, 272 score board).
bool DrawResourceBitmap(int id, int width, int height, CRgbaImage& out);
// Icon resources by id, each with its images (the given size first).
bool DrawResourceIcon(int id, int width, int height, std::vector<CRgbaImage>& out);
CRgbaImage DrawPortrait(int id, int size);
CRgbaImage DrawFace(int number, int size);

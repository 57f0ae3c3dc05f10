// Windows bitmap files: written as 24-bit bottom-up DIBs, the form that
// LoadImage and windres take; read back from 24- or 32-bit files.
#pragma once

#include "tools/art/common/rgba_image.h"

#include <string>
#include <vector>

// Alpha is dropped: shaped bitmaps carry their key colour instead.
std::vector<uint8_t> EncodeBmp(const CRgbaImage& image);
bool DecodeBmp(const std::vector<uint8_t>& bytes, CRgbaImage& out);
bool WriteBmpFile(const std::string& path, const CRgbaImage& image);
bool ReadBmpFile(const std::string& path, CRgbaImage& out);

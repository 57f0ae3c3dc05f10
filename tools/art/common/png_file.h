// PNG files with an alpha channel (8-bit RGBA, no interlace).
#pragma once

#include "tools/art/common/rgba_image.h"

#include <string>
#include <vector>

std::vector<uint8_t> EncodePng(const CRgbaImage& image);
// Reads what EncodePng writes and other 8-bit RGB or RGBA files.
bool DecodePng(const std::vector<uint8_t>& bytes, CRgbaImage& out);
bool WritePngFile(const std::string& path, const CRgbaImage& image);
bool ReadPngFile(const std::string& path, CRgbaImage& out);

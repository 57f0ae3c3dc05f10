// Icon files: each image a 32-bit DIB with alpha plus its AND mask.
#pragma once

#include "tools/art/common/rgba_image.h"

#include <string>
#include <vector>

std::vector<uint8_t> EncodeIco(const std::vector<CRgbaImage>& images);
// The first image of an icon file, with its alpha.
bool DecodeIco(const std::vector<uint8_t>& bytes, CRgbaImage& out);
bool WriteIcoFile(const std::string& path, const std::vector<CRgbaImage>& images);
bool ReadIcoFile(const std::string& path, CRgbaImage& out);

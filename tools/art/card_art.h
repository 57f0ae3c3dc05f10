// The card-resource library's pictures: faces, sideways faces, small faces,
// the three masks and the backs. Faces and backs are black outside the
// card so that they can be ORed over their mask.
#pragma once

#include "tools/art/common/rgba_image.h"

// Upright face: index 0..51 is suit * 13 + value - 1 (value 1 the three up
// to 13 the two), 52 the small joker, 53 the big joker.
CRgbaImage DrawCardFace(int faceIndex, int width, int height);
// Bitmap of a card-library resource id, ready to be written.
bool DrawCardResource(int resourceId, int width, int height, CRgbaImage& out);
// Every face and back carries its resource id in pixel (3, 3) as
// RGB(0x5A, id >> 8, id & 0xFF), so a screenshot tells which card it shows.
constexpr int kCardCodeX = 3;
constexpr int kCardCodeY = 3;
constexpr int kCardCodeRed = 0x5A;

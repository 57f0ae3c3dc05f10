// Marks drawn without any font: block digits and letters, the four suits,
// stars, ticks and other signs the art is built from.
#pragma once

#include "tools/art/paint.h"

#include <string>

// Block glyphs 5 x 7 cells (the '1' is 3 wide), each cell scale pixels;
// known characters: 0-9, A, J, Q, K, O, E, R, T, U, X, '+', '-'.
int BlockTextWidth(const std::string& text, double scale);
// yScale, when given, stretches the glyphs vertically.
void DrawBlockText(CRgbaImage& img, const std::string& text, double x, double y, double scale, uint32_t colour,
                   double yScale = 0);
// Text with a one-pixel dark outline, for digits over pictures.
void DrawOutlinedBlockText(CRgbaImage& img, const std::string& text, double x, double y, double scale,
                           uint32_t colour, uint32_t outline, double yScale = 0);

// Suits: 0 diamonds, 1 clubs, 2 hearts, 3 spades; size is the mark's height.
void DrawSuit(CRgbaImage& img, int suit, double cx, double cy, double size, uint32_t colour);
uint32_t SuitColour(int suit);

void DrawStar(CRgbaImage& img, double cx, double cy, double r, uint32_t colour);
void DrawTick(CRgbaImage& img, double x, double y, double size, double t, uint32_t colour);
void DrawCross(CRgbaImage& img, double cx, double cy, double size, double t, uint32_t colour);
void DrawArrow(CRgbaImage& img, double cx, double cy, double size, bool left, uint32_t colour);
void DrawCoin(CRgbaImage& img, double cx, double cy, double r);

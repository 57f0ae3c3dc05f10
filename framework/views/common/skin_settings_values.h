#pragma once
// The values the program's panes read from a skin's skin.ini, with the
// default of a missing key. A value no skin can mean (a size beyond any
// screen, a file outside the skin's folder, a text longer than the file
// functions read) is logged and read as missing.
#include <cstdint>
#include <string>

#include "support/ini_file.h"

struct SkinIntKey
{
    const char* section;
    const char* key;
    int defaultValue;
};

struct SkinColorKey
{
    const char* section;
    const char* key;
    uint32_t defaultValue;
};

extern const SkinIntKey SKIN_ADVERT_LEFT;
extern const SkinIntKey SKIN_ADVERT_TOP;
extern const SkinIntKey SKIN_BUTTON_WIDTH;
extern const SkinIntKey SKIN_BUTTON_HEIGHT;
extern const SkinIntKey SKIN_BUTTON_TOP_OFFSET;
extern const SkinIntKey SKIN_BUTTON_INTERVAL;
extern const SkinIntKey SKIN_DLGBAR_LEFT_WIDTH;
extern const SkinIntKey SKIN_SPLITTER_WIDTH;
extern const SkinIntKey SKIN_SPLITTER_HEIGHT;

// LeftIn, LeftOut, RightIn, RightOut.
extern const SkinColorKey SKIN_FRAME_COLORS[4];
extern const SkinColorKey SKIN_TABLE_COLOR;
extern const SkinColorKey SKIN_WAIT_BAR_FG;
extern const SkinColorKey SKIN_WAIT_BAR_BG;

extern const char* const SKIN_DEFAULT_NAME;

// Sizes and offsets in pixels beyond this (either sign) are refused.
const int SKIN_MAX_PIXELS = 4096;
const size_t SKIN_NAME_MAX = 256;
const size_t SKIN_VALUE_MAX = 258;

int ReadSkinInt(const CIniFile& ini, const SkinIntKey& key);
uint32_t ReadSkinColor(const CIniFile& ini, const char* section, const char* key, uint32_t defaultColour);
// "SKIN"/"Name", the menu text of the skin.
std::string ReadSkinName(const CIniFile& ini);
// skinFolder + the file named under section/key; empty when the key is
// missing or the name leaves the skin's folder.
std::string ReadSkinFilePath(const CIniFile& ini, const std::string& skinFolder, const char* section,
                             const char* key);

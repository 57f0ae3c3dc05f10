/*
 * Reads typed values out of a skin's ini file and replaces unusable ones by defaults. Text values
 * pass through BoundedValue, which trims them and turns an over-long one into empty text, so the
 * callers treat too long and missing alike. Numbers go through ReadSkinInt with their own range
 * check. The key constants pair a section and key with the default.
 */
#include "framework/views/common/skin_settings_values.h"

#include <cerrno>
#include <cstdlib>

#include "framework/app/common/color_text.h"
#include "support/log.h"

const SkinIntKey SKIN_ADVERT_LEFT = {"DLGBAR", "AdvertLeft", 3};
const SkinIntKey SKIN_ADVERT_TOP = {"DLGBAR", "AdvertTop", 3};
const SkinIntKey SKIN_BUTTON_WIDTH = {"DLGBAR", "BTNWidth", 0};
const SkinIntKey SKIN_BUTTON_HEIGHT = {"DLGBAR", "BTNHeight", 0};
const SkinIntKey SKIN_BUTTON_TOP_OFFSET = {"DLGBAR", "BTNTopOffset", 0};
const SkinIntKey SKIN_BUTTON_INTERVAL = {"DLGBAR", "BTNInterval", 4};
const SkinIntKey SKIN_DLGBAR_LEFT_WIDTH = {"BitmapResource", "DlgBarBKLeftWidth", 0};
const SkinIntKey SKIN_SPLITTER_WIDTH = {"SPLITTER", "VerWidth", 8};
const SkinIntKey SKIN_SPLITTER_HEIGHT = {"SPLITTER", "HorHeight", 6};

const SkinColorKey SKIN_FRAME_COLORS[4] = {
    {"FRAMECOLOR", "LeftIn", 0},
    {"FRAMECOLOR", "LeftOut", 8421504},
    {"FRAMECOLOR", "RightIn", 13160660},
    {"FRAMECOLOR", "RightOut", 16777215},
};
const SkinColorKey SKIN_TABLE_COLOR = {"CommColors", "TableColor", 16384};
const SkinColorKey SKIN_WAIT_BAR_FG = {"CommColors", "WaitBarfg", 1721902};
const SkinColorKey SKIN_WAIT_BAR_BG = {"CommColors", "WaitBarbg", 4363379};

const char* const SKIN_DEFAULT_NAME = "方案";

namespace
{
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    // For "  12 " the first kept character is at 2 and the last at 3, so two characters are taken
    // from 2. Text made only of blanks has no first one and gives an empty result.
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The trimmed value, or empty (logged) when it is longer than limit.
std::string BoundedValue(const CIniFile& ini, const char* section, const char* key, size_t limit)
{
    const std::string value = Trimmed(ini.GetString(section, key, ""));
    if (value.size() <= limit)
        return value;
    LogWrite("skin: [%s] %s is %u characters long, ignored", section, key, static_cast<unsigned>(value.size()));
    return std::string();
}

// Refuses two dots in a row anywhere, so "a..b.bmp" is turned down as well as "..\a.bmp". The
// colon catches drive names such as "C:a.bmp". Callers rule out an empty name first.
bool LeavesFolder(const std::string& name)
{
    if (name.find("..") != std::string::npos || name.find(':') != std::string::npos)
        return true;
    return name[0] == '\\' || name[0] == '/';
}
}

int ReadSkinInt(const CIniFile& ini, const SkinIntKey& key)
{
    // Only a missing key gives the default here. A key that is present with a blank value goes on
    // to strtoll and reads as 0, so a blank AdvertLeft means 0 and not 3.
    if (!ini.HasKey(key.section, key.key))
        return key.defaultValue;
    const std::string value = Trimmed(ini.GetString(key.section, key.key, ""));
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    // The leading number counts, as the profile functions read it.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    // Checked while still a long long, before the cast to int could change the value. 4096 and
    // -4096 are accepted, 4097 gives the default; "12px" counts as 12.
    if (errno == ERANGE || n > SKIN_MAX_PIXELS || n < -SKIN_MAX_PIXELS)
    {
        LogWrite("skin: [%s] %s out of range, default %d", key.section, key.key, key.defaultValue);
        return key.defaultValue;
    }
    return static_cast<int>(n);
}

uint32_t ReadSkinColor(const CIniFile& ini, const char* section, const char* key, uint32_t defaultColour)
{
    return ParseColor(BoundedValue(ini, section, key, SKIN_VALUE_MAX).c_str(), defaultColour);
}

std::string ReadSkinName(const CIniFile& ini)
{
    const std::string name = BoundedValue(ini, "SKIN", "Name", SKIN_NAME_MAX);
    return name.empty() ? SKIN_DEFAULT_NAME : name;
}

std::string ReadSkinFilePath(const CIniFile& ini, const std::string& skinFolder, const char* section,
                             const char* key)
{
    const std::string name = BoundedValue(ini, section, key, SKIN_VALUE_MAX);
    if (name.empty())
        return std::string();
    if (LeavesFolder(name))
    {
        LogWrite("skin: [%s] %s names a file outside the skin, ignored", section, key);
        return std::string();
    }
    // Plain joining, so skinFolder must bring its final backslash. Whether the file exists is not
    // checked.
    return skinFolder + name;
}

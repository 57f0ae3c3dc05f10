// A skin's skin.ini as the panes read their values from it: sizes and
// colours in range or the default, names bounded, files inside the skin.
#include "framework/views/common/skin_settings_values.h"
#include "fuzz/targets/fuzz_file.h"

// The input text is loaded as an ini file and then read through the skin's key tables, so missing
// and malformed values take the same path as good ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    CIniFile ini;
    ini.Load(FuzzFile(in.RestText()));

    const SkinIntKey* ints[] = {&SKIN_ADVERT_LEFT, &SKIN_ADVERT_TOP, &SKIN_BUTTON_WIDTH,
                                &SKIN_BUTTON_HEIGHT, &SKIN_BUTTON_TOP_OFFSET, &SKIN_BUTTON_INTERVAL,
                                &SKIN_DLGBAR_LEFT_WIDTH, &SKIN_SPLITTER_WIDTH, &SKIN_SPLITTER_HEIGHT};
    for (const SkinIntKey* key : ints)
    {
        const int value = ReadSkinInt(ini, *key);
        // The default is accepted as it stands; another value must lie within SKIN_MAX_PIXELS on
        // either side of zero.
        FUZZ_CHECK(value == key->defaultValue || (value >= -SKIN_MAX_PIXELS && value <= SKIN_MAX_PIXELS));
    }
    // Colour results are dropped, so these reads are tried only for crashes.
    for (const SkinColorKey& key : SKIN_FRAME_COLORS)
        ReadSkinColor(ini, key.section, key.key, key.defaultValue);
    const SkinColorKey* colours[] = {&SKIN_TABLE_COLOR, &SKIN_WAIT_BAR_FG, &SKIN_WAIT_BAR_BG};
    for (const SkinColorKey* key : colours)
        ReadSkinColor(ini, key->section, key->key, key->defaultValue);
    FUZZ_CHECK(ReadSkinName(ini).size() <= SKIN_NAME_MAX);

    const std::string folder = "skins/skin1/";
    const char* const files[][2] = {{"BitmapResource", "TableCloth"}, {"BitmapResource", "OperateBK"},
                                    {"JPGResource", "TableBK"}, {"BitmapResource", "resultbk"}};
    for (const auto& file : files)
    {
        const std::string path = ReadSkinFilePath(ini, folder, file[0], file[1]);
        // An empty path means no file to use. It must be skipped before substr, which throws when
        // the start lies past the end.
        if (path.empty())
            continue;
        const std::string name = path.substr(folder.size());
        FUZZ_CHECK(path.compare(0, folder.size(), folder) == 0);
        // Parent steps, drive letters and, below, a leading slash could lead out of the skin's
        // folder.
        FUZZ_CHECK(name.find("..") == std::string::npos && name.find(':') == std::string::npos);
        FUZZ_CHECK(name[0] != '/' && name[0] != '\\');
    }
    return 0;
}

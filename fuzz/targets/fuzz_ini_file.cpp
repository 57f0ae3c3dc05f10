// Settings files as the program reads them, and a file the reader saves
// reads back with the same values.
#include "fuzz/targets/fuzz_file.h"
#include "support/ini_file.h"

namespace
{

const char* const kSections[] = {"GameHall", "Web", "SKIN", "DLGBAR", "a", ""};
const char* const kKeys[] = {"HallKey", "HostListKey", "Name", "BTNWidth", "x", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::string path = FuzzFile(in.RestText());
    CIniFile ini;
    ini.Load(path);
    std::vector<std::string> values;
    for (const char* section : kSections)
        for (const char* key : kKeys)
        {
            values.push_back(ini.GetString(section, key, "-"));
            ini.GetInt(section, key, -1);
            ini.HasKey(section, key);
        }
    // The one-call forms load the file themselves.
    FUZZ_CHECK(ReadProfileString(path, "GameHall", "HallKey", "-", 32).size() <= 32);
    FUZZ_CHECK(ReadProfileInt(path, "DLGBAR", "BTNWidth", 5) == ini.GetInt("DLGBAR", "BTNWidth", 5));

    FUZZ_CHECK(ini.Save(path));
    CIniFile again;
    again.Load(path);
    std::size_t i = 0;
    for (const char* section : kSections)
        for (const char* key : kKeys)
            FUZZ_CHECK(again.GetString(section, key, "-") == values[i++]);

    // A value written is the value read.
    again.SetString("SKIN", "Name", "skin one");
    again.SetInt("DLGBAR", "BTNWidth", -42);
    FUZZ_CHECK(again.GetString("SKIN", "Name", "") == "skin one");
    FUZZ_CHECK(again.GetInt("DLGBAR", "BTNWidth", 0) == -42);
    return 0;
}

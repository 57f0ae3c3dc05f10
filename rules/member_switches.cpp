#include "rules/member_switches.h"

#include "support/ini_file.h"
#include "support/log_backend.h"

#include <filesystem>
#include <system_error>

namespace {

const char SECTION[] = "memberfunction";

} // namespace

std::string CMemberSwitches::DefaultPath()
{
    return LogProgramFolder() + "Vornsvr.ini";
}

CMemberSwitches::CMemberSwitches(std::string path) : m_path(std::move(path))
{
}

const MemberSwitchValues& CMemberSwitches::Get()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = fs::u8path(m_path);
    const auto time = fs::last_write_time(file, error);
    const bool present = !error;
    const int64_t stamp = present ? static_cast<int64_t>(time.time_since_epoch().count()) : 0;
    const uintmax_t size = present ? fs::file_size(file, error) : 0;
    if (m_loaded && present == m_present && stamp == m_stamp && size == m_size)
        return m_values;

    CIniFile ini;
    ini.Load(m_path);
    MemberSwitchValues v;
    v.openFunction = ini.GetInt(SECTION, "openfunction", 0);
    v.doubleOpen = ini.GetInt(SECTION, "doubleopen", 0);
    v.doubleChance = ini.GetInt(SECTION, "doublechance", 0);
    v.reduceOpen = ini.GetInt(SECTION, "reduceopen", 0);
    v.reduceChance = ini.GetInt(SECTION, "reducechance", 0);
    v.checkInOpen = ini.GetInt(SECTION, "checkinopen", 0);
    v.needWriteInfo = ini.GetInt(SECTION, "needwriteinfo", 0);
    m_values = v;
    m_loaded = true;
    m_present = present;
    m_stamp = stamp;
    m_size = size;
    return m_values;
}

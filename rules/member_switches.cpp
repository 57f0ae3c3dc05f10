/*
 * Looks up integer switches in one section of an ini file whose path is fixed when the object is
 * built.
 */
#include "rules/member_switches.h"

#include "support/ini_file.h"
#include "support/log_backend.h"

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

int CMemberSwitches::Read(const char* key) const
{
    return ReadProfileInt(m_path, SECTION, key, 0);
}

// The member switches of the server-settings file (section memberfunction).
// The file is read once and kept; it is read again only when its time or
// size has changed, so a switch changed on the server takes effect at the
// next call without a file read on every call.
#pragma once

#include <cstdint>
#include <string>

struct MemberSwitchValues
{
    int openFunction = 0;
    int doubleOpen = 0;
    int doubleChance = 0;
    int reduceOpen = 0;
    int reduceChance = 0;
    int checkInOpen = 0;
    int needWriteInfo = 0;
};

class CMemberSwitches
{
public:
    // Vornsvr.ini in the program's folder.
    static std::string DefaultPath();

    explicit CMemberSwitches(std::string path = DefaultPath());

    const std::string& GetPath() const { return m_path; }
    // The values, read again first when the file changed since the last read.
    const MemberSwitchValues& Get();

private:
    std::string m_path;
    bool m_loaded = false;
    bool m_present = false;
    int64_t m_stamp = 0;
    uintmax_t m_size = 0;
    MemberSwitchValues m_values;
};

// The member switches of the server-settings file (section memberfunction).
// Every switch is read from the file at every call, so a change on the
// server takes effect at the next call.
#pragma once

#include <string>

// The keys of the switches.
constexpr char SWITCH_OPEN_FUNCTION[] = "openfunction";
constexpr char SWITCH_DOUBLE_OPEN[] = "doubleopen";
constexpr char SWITCH_DOUBLE_CHANCE[] = "doublechance";
constexpr char SWITCH_REDUCE_OPEN[] = "reduceopen";
constexpr char SWITCH_REDUCE_CHANCE[] = "reducechance";
constexpr char SWITCH_CHECK_IN_OPEN[] = "checkinopen";
constexpr char SWITCH_NEED_WRITE_INFO[] = "needwriteinfo";

class CMemberSwitches
{
public:
    // Vornsvr.ini in the program's folder.
    static std::string DefaultPath();

    explicit CMemberSwitches(std::string path = DefaultPath());

    const std::string& GetPath() const { return m_path; }
    // The key's value; 0 when the file or the key is missing.
    int Read(const char* key) const;

private:
    std::string m_path;
};

/*
 * Finds the machine's settings file, the hall's folder recorded in it, and an id for this machine.
 * The id comes from the first source that works: the network adapters, the stored UniqueID, a new
 * random id that can be stored, and last a value derived from the computer name and a disk serial.
 * Nothing is cached, so the hall's paths are read from the file on each call.
 */
#include "framework/app/machine_settings.h"

#include <cstring>
#include <string>
#include <windows.h>

#include "framework/app/common/machine_id_text.h"
#include "records/text_fields.h"
#include "support/hex_id.h"
#include "support/path_parts.h"
#include "support/win/mac_addresses.h"
#include "support/win/random_bytes.h"

namespace
{
const char kSection[] = "SYSTEM";

// Gives text such as PC1|12345. The serial is that of the drive holding Windows and stays 0 if it
// cannot be read.
std::string MachineSeed()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    ::GetComputerNameA(name, &size);
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    char root[4] = {windows[0] ? windows[0] : 'C', ':', '\\', 0};
    DWORD serial = 0;
    ::GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0);
    return std::string(name) + "|" + std::to_string(serial);
}

// The value is read back and compared, so true means that the id really can be found again in the
// file.
bool StoreId(const char* iniPath, const char* id)
{
    if (!::WritePrivateProfileStringA(kSection, "UniqueID", id, iniPath))
        return false;
    char back[MACHINE_ID_SIZE] = {};
    ::GetPrivateProfileStringA(kSection, "UniqueID", "", back, sizeof back, iniPath);
    return std::strcmp(back, id) == 0;
}
}

CString GetMachineIniPath()
{
    char dir[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryA(dir, MAX_PATH);
    // A result of MAX_PATH or more means that the buffer was too small. With the bare name the
    // profile calls look in the Windows folder.
    if (n == 0 || n >= MAX_PATH)
        return CString("hvnt.ini");
    CString path(dir);
    if (path.Right(1) != "\\")
        path += "\\";
    return path + "hvnt.ini";
}

CString GetHallExePath()
{
    char path[PATH_MAX_TEXT + 1] = {};
    ::GetPrivateProfileStringA(kSection, "ExePath", "", path, sizeof path, GetMachineIniPath());
    return CString(path);
}

CString GetHallFolder()
{
    char folder[PATH_MAX_TEXT] = {};
    GetPathParts(GetHallExePath(), PATH_DRIVE | PATH_DIR, folder);
    return CString(folder);
}

CString GetDomainListPath()
{
    CString path;
    path.Format("%sShare\\advert\\domain.dat", GetHallFolder().GetString());
    return path;
}

void ResolveMachineId(const char* iniPath, int macCount, const unsigned char* macBuffer, char* out)
{
    char id[MACHINE_ID_SIZE] = {};
    // Adapters win: the settings file is then neither read nor written.
    if (macCount > 0)
    {
        MachineIdFromMacBuffer(macBuffer, id);
        std::memcpy(out, id, MACHINE_ID_SIZE);
        return;
    }
    ::GetPrivateProfileStringA(kSection, "UniqueID", "", id, sizeof id, iniPath);
    TrimSpaces(id);
    if (!id[0])
    {
        // A made-up id that cannot be kept would change on every call.
        if (!MakeRandomHexId(id) || !StoreId(iniPath, id))
            DeriveMachineId(MachineSeed(), id);
    }
    std::memcpy(out, id, MACHINE_ID_SIZE);
}

void GetMachineId(char* out)
{
    unsigned char macs[MAC_BUFFER_SIZE] = {};
    const int count = GetMacAddresses(macs, sizeof macs);
    ResolveMachineId(GetMachineIniPath(), count, macs, out);
}

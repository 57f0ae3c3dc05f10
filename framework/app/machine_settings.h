#pragma once
// The shared per-machine settings file (hvnt.ini in the system folder):
// the machine id and the hall's install path.
#include "platform/mfc/cstring.h"

CString GetMachineIniPath();
CString GetHallExePath();
// The hall's drive and folder with a trailing backslash; empty without a path.
CString GetHallFolder();
// The list of hosts the web panes may open.
CString GetDomainListPath();

// The machine id (at most 31 characters) into out, which holds 32.
void GetMachineId(char* out);
// The same from a given settings file and adapter buffer (macCount adapters
// in the 128-byte macBuffer): adapters first, then the stored id, then a new
// one, which is stored; when it cannot be stored, an id derived from this
// machine, the same on every call.
void ResolveMachineId(const char* iniPath, int macCount, const unsigned char* macBuffer, char* out);

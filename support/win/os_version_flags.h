#pragma once
#include "support/os_version.h"

// The version word of the running system (see support/os_version.h) into
// flags; 0 with flags 0 when the version cannot be read.
int GetOsVersionFlags(unsigned* flags);

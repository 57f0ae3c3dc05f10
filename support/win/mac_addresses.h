#pragma once

// Copies the hardware addresses of all Ethernet adapters, one after another,
// into out (size bytes), as many whole addresses as fit. Answers how many
// were copied, or -1 when the adapter list cannot be read.
int GetMacAddresses(unsigned char* out, int size);

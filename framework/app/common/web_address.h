#pragma once
// What may be handed to the shell as a web page: outside text (server, hall,
// chat) must not name a program, a file or another scheme.

// True for an http:// or https:// address (any case) with a host, and with no
// blank, control character or double quote that could end the shell's parameter.
bool IsWebAddress(const char* url);

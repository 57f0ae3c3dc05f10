#pragma once
// Images of a page decoded with the system's imaging component (PNG, GIF,
// JPEG and BMP, the first frame). The bytes come from the web: any failure
// answers false with the reason, never more.
#include <string>

#include "platform/html/common/web_image.h"

// Call on a thread that may initialise COM for itself (the fetch workers).
// The pixels come out laid onto the page colour (0xRRGGBB).
bool DecodeWebImage(const std::string& bytes, unsigned background, WebImagePixels* out, std::string* why);

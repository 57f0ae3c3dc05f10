#pragma once
#include "platform/mfc/dc.h"

// The extent of text in font on dc; the DC's font is put back.
CSize MeasureText(CSize* out, CDC* dc, CFont* font, const CString& text);

/*
 * Measures text, a null font meaning the font already selected in the DC.
 */
#include "framework/app/text_measure.h"

CSize MeasureText(CSize* out, CDC* dc, CFont* font, const CString& text)
{
    HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    *out = dc->GetTextExtent(text);
    if (old)
        dc->SelectObject(old);
    return *out;
}

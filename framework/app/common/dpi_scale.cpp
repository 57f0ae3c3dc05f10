/*
 * Scales layout sizes from 96 dots per inch: 15 pixels at 120 become 18.75, returned as 18.
 */
#include "framework/app/common/dpi_scale.h"

int ScaleByDpi(int pixels, int dpi)
{
    return static_cast<int>(pixels * (dpi / 96.0));
}

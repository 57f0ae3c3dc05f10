#pragma once

// A layout size given at 96 dots per inch, at dpi dots per inch, truncated towards zero.
int ScaleByDpi(int pixels, int dpi);

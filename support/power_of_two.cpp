/*
 * Shifts 1 left by n, so 5 gives 32.
 */
#include "support/power_of_two.h"

int PowerOfTwo(int n)
{
    if (n <= 0)
        return 1;
    if (n > 30)
        return 0;
    return 1 << n;
}

#pragma once

// 2 to the power n; 1 for n of 0 or below. n above 30 does not fit an int
// and answers 0.
int PowerOfTwo(int n);

// qor_ftoa3: a number with up to three decimals, trailing zeros dropped.
#include "libc/ntb/qor_ntb_standard.h"

#include <cstdio>
#include <cstring>

void qor_ftoa3(double value, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    char work[352];
    std::snprintf(work, sizeof work, "%.3f", value);
    std::size_t n = std::strlen(work);
    for (int k = 0; k < 3 && n > 0 && work[n - 1] == '0'; ++k) work[--n] = '\0';
    if (n > 0 && work[n - 1] == '.') work[--n] = '\0';
    std::snprintf(text, size, "%s", work);
}

// qor_fmtTrimZero: a length as text without trailing zeros.
#include "libc/ntb/qor_ntb_beamaux.h"

#include <cstdio>
#include <cstring>

void qor_fmtTrimZero(double len, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    char work[352];  // "%.3f" of any double fits
    std::snprintf(work, sizeof work, "%.3f", len);
    std::size_t n = std::strlen(work);
    int removed = 0;
    while (removed < 3 && n > 0 && work[n - 1] == '0') {
        work[--n] = '\0';
        ++removed;
    }
    if (removed == 3 && n > 0 && work[n - 1] == '.') work[--n] = '\0';
    std::snprintf(text, size, "%s", work);
}

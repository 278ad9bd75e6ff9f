// qor_ftoa1: a number with one decimal, "1200.0" written as "1200".
#include "libc/kih/qor_kih.h"

#include <cstdio>
#include <cstring>

void qor_ftoa1(double value, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    std::snprintf(text, size, "%.1f", value);
    const std::size_t n = std::strlen(text);
    if (n >= 2 && std::strcmp(text + n - 2, ".0") == 0) text[n - 2] = '\0';
}

// qor_strtrim: removes the blanks around a text in place.
#include "libc/ntb/qor_ntb.h"

#include <cstring>

namespace {
constexpr std::size_t kMaxTrim = 257;
}  // namespace

int qor_strtrim(char* text)
{
    const std::size_t n = std::strlen(text);
    if (n == 0) return 0;
    if (n > kMaxTrim) return 1;
    std::size_t b = 0;
    while (b < n && text[b] == ' ') ++b;
    std::size_t e = n;
    while (e > b && text[e - 1] == ' ') --e;
    std::memmove(text, text + b, e - b);
    text[e - b] = '\0';
    return 0;
}

// qor_kzsize_edit: the value text of one size column of a section, by the
// column's kind (tenths, millimetres, text).
#include "libc/ntb/qor_ntb.h"

#include "platform/cp932.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// The value texts are at most ten bytes.
constexpr std::size_t kWidth = 10;

void put(char* text, const std::string& s)
{
    const std::string t = qor::cp932::cut(s, kWidth);
    std::memcpy(text, t.c_str(), t.size() + 1);
}

std::string format_int(const char* format, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}
}  // namespace

void qor_kzsize_edit(char* text, int kind, int value, const char* ctext)
{
    text[0] = '\0';
    switch (kind) {
    case 2: {
        // "%5d" with a point before the last digit; a last digit 0 and its
        // point become blanks.
        std::string s = format_int("%5d", value);
        const char last = s.back();
        s.insert(s.size() - 1, 1, '.');
        if (last == '0') s.replace(s.size() - 2, 2, "  ");
        put(text, s);
        break;
    }
    case 3: put(text, format_int("%6d", value)); break;
    case 1: {
        const std::string t = ctext ? qor::cp932::from_field(ctext, kWidth) : std::string();
        put(text, std::string(t.size() < kWidth ? kWidth - t.size() : 0, ' ') + t);
        break;
    }
    case 4:
        if (value % 10 != 0) put(text, format_int("%d", value / 10) + "." + std::to_string(std::abs(value % 10)));
        else put(text, format_int("%d", value / 10));
        break;
    default: break;
    }
}

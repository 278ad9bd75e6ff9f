#include "platform/format.h"

#include "platform/c_locale.h"
#include "platform/cp932.h"

#include <cstdio>

namespace {

struct Spec {
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    std::string length;
    char conv = 0;
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits at `i` (bounded, so a long run cannot overflow); -1 when none.
int read_number(std::string_view f, std::size_t& i)
{
    if (i >= f.size() || !is_digit(f[i])) return -1;
    long v = 0;
    while (i < f.size() && is_digit(f[i])) {
        if (v <= 100000) v = v * 10 + (f[i] - '0');
        ++i;
    }
    return static_cast<int>(v);
}

std::string number_format(const Spec& s, const char* length)
{
    std::string f = "%" + s.flags;
    if (s.width >= 0) f += std::to_string(s.width);
    if (s.precision >= 0) f += "." + std::to_string(s.precision);
    f += length;
    f += s.conv;
    return f;
}

template <class T>
std::string format_value(const std::string& fmt, T v)
{
    // Width and precision are bounded, so the length asked for is small.
    const int n = std::snprintf(nullptr, 0, fmt.c_str(), v);
    if (n <= 0) return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt.c_str(), v);
    out.pop_back();
    return out;
}

std::string format_integer(const Spec& s, const MoxFormatArg& a)
{
    std::int64_t v = a.integer();
    const bool is_signed = s.conv == 'd' || s.conv == 'i';
    if (s.conv == 'c') {
        std::string ch(1, static_cast<char>(static_cast<unsigned char>(v)));
        const std::size_t pad = s.width > 1 ? static_cast<std::size_t>(s.width - 1) : 0;
        if (s.flags.find('-') != std::string::npos) return ch + std::string(pad, ' ');
        return std::string(pad, ' ') + ch;
    }
    if (s.length == "hh") v = is_signed ? static_cast<signed char>(v) : static_cast<unsigned char>(v);
    if (s.length == "h") v = is_signed ? static_cast<short>(v) : static_cast<unsigned short>(v);
    const std::string fmt = number_format(s, "ll");
    if (is_signed) {
        // An unsigned value above the signed range prints as its value, not negative.
        if (a.is_unsigned() && v < 0 && s.length != "h" && s.length != "hh") {
            Spec u = s;
            u.conv = 'u';
            return format_value(number_format(u, "ll"), static_cast<unsigned long long>(v));
        }
        return format_value(fmt, static_cast<long long>(v));
    }
    return format_value(fmt, static_cast<unsigned long long>(v));
}

std::string format_text(const Spec& s, std::string_view t)
{
    std::string body = s.precision >= 0 ? qor::cp932::cut(t, static_cast<std::size_t>(s.precision)) : std::string(t);
    if (s.width > 0 && body.size() < static_cast<std::size_t>(s.width)) {
        const std::string pad(static_cast<std::size_t>(s.width) - body.size(), ' ');
        body = s.flags.find('-') != std::string::npos ? body + pad : pad + body;
    }
    return body;
}

}  // namespace

int MoxFormatArgs(std::string& out, std::string_view f, std::span<const MoxFormatArg> args)
{
    MoxCLocale c_locale;
    out.clear();
    int bad = 0;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < f.size()) {
        if (qor::cp932::char_len(f, i) == 2) {
            out.append(f.substr(i, 2));
            i += 2;
            continue;
        }
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        const std::size_t start = i++;
        if (i < f.size() && f[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec s;
        bool ok = true;
        while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) s.flags += f[i++];
        auto star = [&](int& value) {
            if (next < args.size() && args[next].kind() == MoxFormatArg::Kind::Integer) {
                const std::int64_t v = args[next++].integer();
                value = v < 0 ? -1 : (v > 100000 ? 100000 : static_cast<int>(v));
            } else {
                ok = false;
            }
        };
        if (i < f.size() && f[i] == '*') {
            ++i;
            star(s.width);
        } else {
            s.width = read_number(f, i);
        }
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (i < f.size() && f[i] == '*') {
                ++i;
                star(s.precision);
            } else {
                s.precision = read_number(f, i);
                if (s.precision < 0) s.precision = 0;
            }
        }
        for (std::string_view len : {"hh", "h", "ll", "l", "L", "q", "j", "z", "t", "I64"}) {
            if (f.substr(i).starts_with(len)) {
                s.length = std::string(len);
                i += len.size();
                break;
            }
        }
        if (i < f.size()) s.conv = f[i++];
        if (s.width > kMoxFormatFieldMax || s.precision > kMoxFormatFieldMax) ok = false;

        std::string piece;
        const MoxFormatArg* a = ok && next < args.size() ? &args[next] : nullptr;
        const std::string_view ints = "diouxXc", floats = "fFeEgGaA";
        if (!a || s.conv == 0) {
            ok = false;
        } else if (ints.find(s.conv) != std::string_view::npos && a->kind() == MoxFormatArg::Kind::Integer &&
                   !(s.conv == 'c' && (s.length == "l" || s.length == "ll"))) {
            piece = format_integer(s, *a);
        } else if (floats.find(s.conv) != std::string_view::npos && a->kind() == MoxFormatArg::Kind::Floating &&
                   s.length != "h" && s.length != "hh") {
            piece = format_value(number_format(s, ""), a->floating());
        } else if (s.conv == 's' && a->kind() == MoxFormatArg::Kind::Text && s.length.empty()) {
            piece = format_text(s, a->text());
        } else {
            ok = false;
        }
        if (ok) {
            ++next;
            out += piece;
        } else {
            ++bad;
            out.append(f.substr(start, i - start));
        }
    }
    return bad;
}

// A printf-style formatter for formats that come from data files (the texts
// of the message INI): every conversion is checked against the type of the
// argument it takes, so a text whose conversions do not match the caller's
// arguments can neither read past them nor misread one. A conversion that
// does not match (wrong type, no argument left, %n, %p, wide characters, an
// unknown letter, a width or precision above kMoxFormatFieldMax) is written
// as the text it is, and counted. Numbers are formatted in the C locale.
//
//   std::string out;
//   int bad = MoxFormatText(out, fmt, count, name);   // 0 when all matched
//
// Conversions: "%%"; flags "-+ #0"; a width and a precision given as digits
// or '*' (an int argument); the length letters hh h l ll L q j z t I64 (h and
// hh cut integers as printf does; the others keep the argument's value);
// integers d i u o x X c, floating point f F e E g G a A, texts s (a text is
// cut by its precision on a character boundary and padded by bytes). An
// argument left over is ignored, as printf ignores it.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The largest width and the largest precision a number format may ask for:
// the longest text a field of the system holds. A wider format could only make
// text no field shows, and printf allocates by the precision asked for
// ("%.555555556lf" takes gigabytes).
inline constexpr int kMoxFormatFieldMax = 255;

class MoxFormatArg {
public:
    enum class Kind { Integer, Floating, Text };

    template <std::integral T>
    MoxFormatArg(T v)  // NOLINT: implicit on purpose
        : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)), unsigned_(std::is_unsigned_v<T>)
    {
    }
    template <std::floating_point T>
    MoxFormatArg(T v) : kind_(Kind::Floating), floating_(static_cast<double>(v))  // NOLINT
    {
    }
    MoxFormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "(null)") {}  // NOLINT
    MoxFormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}          // NOLINT
    MoxFormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}            // NOLINT

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return integer_; }
    bool is_unsigned() const { return unsigned_; }
    double floating() const { return floating_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    std::int64_t integer_ = 0;
    bool unsigned_ = false;
    double floating_ = 0.0;
    std::string_view text_;  // the caller's text; valid for the call
};

// Formats into `out`; returns the number of conversions written as text.
int MoxFormatArgs(std::string& out, std::string_view format, std::span<const MoxFormatArg> args);

template <class... A>
int MoxFormatText(std::string& out, std::string_view format, const A&... args)
{
    const MoxFormatArg list[sizeof...(A) + 1] = {MoxFormatArg(args)..., MoxFormatArg(0)};
    return MoxFormatArgs(out, format, std::span<const MoxFormatArg>(list, sizeof...(A)));
}

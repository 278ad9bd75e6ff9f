#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qor::cp932 {

std::size_t char_len(std::string_view s, std::size_t i) noexcept
{
    if (i >= s.size()) return 0;
    if (i + 1 < s.size() && is_lead(static_cast<unsigned char>(s[i])) &&
        is_trail(static_cast<unsigned char>(s[i + 1]))) {
        return 2;
    }
    return 1;
}

bool is_trail_at(std::string_view s, std::size_t i) noexcept
{
    if (i >= s.size()) return false;
    std::size_t p = 0;
    while (p < i) p += char_len(s, p);
    return p != i;
}

std::size_t cut_length(std::string_view s, std::size_t max_bytes) noexcept
{
    std::size_t p = 0, last = 0;
    while (p < s.size()) {
        std::size_t n = char_len(s, p);
        if (p + n > max_bytes) break;
        last = p;
        p += n;
    }
    // A stray lead byte never ends the kept part: the zero byte or the text put
    // after it would be read as its trail byte.
    if (p - last == 1 && is_lead(static_cast<unsigned char>(s[last]))) p = last;
    return p;
}

std::string cut(std::string_view s, std::size_t max_bytes)
{
    return std::string(s.substr(0, cut_length(s, max_bytes)));
}

void copy_to_field(char* field, std::size_t n, std::string_view s) noexcept
{
    if (n == 0) return;
    std::size_t z = s.find('\0');
    if (z != std::string_view::npos) s = s.substr(0, z);
    std::size_t len = cut_length(s, n - 1);
    std::memset(field, 0, n);
    std::memcpy(field, s.data(), len);
}

std::string from_field(const char* field, std::size_t n)
{
    const void* z = std::memchr(field, 0, n);
    std::size_t len = z ? static_cast<std::size_t>(static_cast<const char*>(z) - field) : n;
    return std::string(field, len);
}

static char fold_up(char c) noexcept
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
static char fold_down(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <char (*F)(char) noexcept>
static std::string fold(std::string_view s)
{
    std::string out(s);
    for (std::size_t i = 0; i < out.size();) {
        std::size_t n = char_len(out, i);
        if (n == 1) out[i] = F(out[i]);
        i += n;
    }
    return out;
}

std::string to_upper_ascii(std::string_view s) { return fold<fold_up>(s); }
std::string to_lower_ascii(std::string_view s) { return fold<fold_down>(s); }

bool has_ascii_lower(std::string_view s) noexcept
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = char_len(s, i);
        if (n == 1 && s[i] >= 'a' && s[i] <= 'z') return true;
        i += n;
    }
    return false;
}

int compare_nocase(std::string_view a, std::string_view b) noexcept
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size()) {
        std::size_t n = char_len(a, i);
        for (std::size_t k = 0; k < n && i + k < b.size(); ++k) {
            unsigned char ca = static_cast<unsigned char>(n == 1 ? fold_up(a[i + k]) : a[i + k]);
            unsigned char cb = static_cast<unsigned char>(n == 1 ? fold_up(b[i + k]) : b[i + k]);
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        i += n;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equals_nocase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

std::size_t find(std::string_view s, std::string_view needle, std::size_t pos) noexcept
{
    if (needle.empty()) return pos <= s.size() ? pos : std::string_view::npos;
    std::size_t p = 0;
    while (p < pos && p < s.size()) p += char_len(s, p);
    for (; p + needle.size() <= s.size(); p += char_len(s, p)) {
        if (s.compare(p, needle.size(), needle) == 0) return p;
    }
    return std::string_view::npos;
}

std::size_t find_char(std::string_view s, char c, std::size_t pos) noexcept
{
    return find(s, std::string_view(&c, 1), pos);
}

std::size_t rfind_char(std::string_view s, char c) noexcept
{
    std::size_t found = std::string_view::npos;
    for (std::size_t p = 0; p < s.size(); p += char_len(s, p)) {
        if (s[p] == c) found = p;
    }
    return found;
}

namespace {

// One converter per direction and thread: iconv descriptors are not thread-safe.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in to out. Where iconv stops at a sequence it cannot convert,
    // `fix(rest, out)` appends what stands for the sequence at the start of
    // `rest` and returns the number of bytes it stands for.
    template <class Fix>
    std::string run(std::string_view in, Fix fix)
    {
        std::string out;
        out.reserve(in.size() * 2 + 8);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            std::size_t room = sizeof buf;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL: stand in for the sequence and step over it.
                std::size_t n = std::min(left, fix(std::string_view(src, left), out));
                if (n == 0) n = 1;
                src += n;
                left -= n;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        std::size_t room = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        return out;
    }

private:
    iconv_t cd_;
};

// The single bytes that the cp932 table leaves out and Windows converts one to
// one: 0x80 to U+0080, 0xA0 to U+F8F0 and 0xFD-0xFF to U+F8F1-U+F8F3 (private
// use), so that a name holding them survives a trip through Unicode.
constexpr struct {
    unsigned char byte;
    char16_t unit;
} kSingleBytes[] = {{0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};

char16_t single_byte_unit(unsigned char b)
{
    for (const auto& m : kSingleBytes) {
        if (m.byte == b) return m.unit;
    }
    return 0;
}

int single_byte_of(char16_t u)
{
    for (const auto& m : kSingleBytes) {
        if (m.unit == u) return m.byte;
    }
    return -1;
}

void append_utf8(std::string& out, char16_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

void append_utf16le(std::string& out, char16_t u)
{
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

// Bytes of the cp932 sequence iconv refused at the start of s. A lead byte
// swallows the next byte only when that byte can be a trail byte: "\x81 a"
// loses the lead byte, never the blank.
std::size_t bad_cp932_length(std::string_view s)
{
    if (s.size() >= 2 && is_lead(static_cast<unsigned char>(s[0])) && is_trail(static_cast<unsigned char>(s[1]))) {
        return 2;
    }
    return 1;
}

// cp932 towards Unicode: the single bytes above, else U+FFFD for the bad sequence.
template <void (*Append)(std::string&, char16_t)>
std::size_t fix_cp932(std::string_view s, std::string& out)
{
    if (char16_t u = single_byte_unit(static_cast<unsigned char>(s[0]))) {
        Append(out, u);
        return 1;
    }
    Append(out, 0xFFFD);
    return bad_cp932_length(s);
}

// UTF-8 towards cp932: one UTF-8 sequence (or one byte when it is malformed)
// becomes its single byte above, else '?'.
std::size_t fix_utf8(std::string_view s, std::string& out)
{
    unsigned char b = static_cast<unsigned char>(s[0]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    for (std::size_t k = 1; k < n; ++k) {
        if (k >= s.size() || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) {
            out += '?';
            return 1;
        }
    }
    char32_t cp = n == 2 ? ((b & 0x1Fu) << 6) | (s[1] & 0x3Fu)
                : n == 3 ? ((b & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu)
                         : 0;
    bool shortest = (n == 2 && cp >= 0x80) || (n == 3 && cp >= 0x800);
    int single = shortest ? single_byte_of(static_cast<char16_t>(cp)) : -1;
    out += single >= 0 ? static_cast<char>(single) : '?';
    return n;
}

// UTF-16LE towards cp932: one code unit.
std::size_t fix_utf16le(std::string_view s, std::string& out)
{
    if (s.size() < 2) {
        out += '?';
        return s.size();
    }
    char16_t u = static_cast<char16_t>(static_cast<unsigned char>(s[0]) | (static_cast<unsigned char>(s[1]) << 8));
    int single = single_byte_of(u);
    out += single >= 0 ? static_cast<char>(single) : '?';
    return 2;
}

}  // namespace

std::string to_utf8(std::string_view cp932_text)
{
    thread_local Converter c("UTF-8", "CP932");
    return c.run(cp932_text, fix_cp932<append_utf8>);
}

std::string from_utf8(std::string_view utf8_text)
{
    thread_local Converter c("CP932", "UTF-8");
    return c.run(utf8_text, fix_utf8);
}

std::u16string to_utf16(std::string_view cp932_text)
{
    thread_local Converter c("UTF-16LE", "CP932");
    std::string bytes = c.run(cp932_text, fix_cp932<append_utf16le>);
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return out;
}

std::string from_utf16(std::u16string_view utf16_text)
{
    thread_local Converter c("CP932", "UTF-16LE");
    std::string bytes(utf16_text.size() * 2, '\0');
    for (std::size_t i = 0; i < utf16_text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(utf16_text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(utf16_text[i] >> 8);
    }
    return c.run(bytes, fix_utf16le);
}

}  // namespace qor::cp932

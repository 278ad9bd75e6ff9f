#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qor::cp932 {

std::size_t char_len(std::string_view s, std::size_t i) noexcept
{
    if (i >= s.size()) return 0;
    if (is_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) return 2;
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
    if (s.size() <= max_bytes) return s.size();
    std::size_t p = 0;
    while (p < max_bytes) {
        std::size_t n = char_len(s, p);
        if (p + n > max_bytes) break;
        p += n;
    }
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

    // Converts in to out; on an invalid or incomplete sequence, skips `skip(in)`
    // bytes and appends `subst` instead.
    template <class Skip>
    std::string run(std::string_view in, std::string_view subst, Skip skip)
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
                // EILSEQ or EINVAL: substitute and step over the bad sequence.
                std::size_t n = std::min(left, skip(std::string_view(src, left)));
                if (n == 0) n = 1;
                src += n;
                left -= n;
                out.append(subst);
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

// A lead byte swallows the next byte only when that byte can be a trail byte:
// "\x81 a" loses the lead byte, never the blank.
std::size_t skip_cp932(std::string_view s)
{
    if (s.size() >= 2 && is_lead(static_cast<unsigned char>(s[0])) && is_trail(static_cast<unsigned char>(s[1]))) {
        return 2;
    }
    return 1;
}

std::size_t skip_utf8(std::string_view s)
{
    // Skip one UTF-8 sequence, or one byte when it is malformed.
    unsigned char b = static_cast<unsigned char>(s[0]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    for (std::size_t k = 1; k < n; ++k) {
        if (k >= s.size() || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

std::size_t skip_utf16le(std::string_view s)
{
    return s.size() >= 2 ? 2 : s.size();
}

}  // namespace

std::string to_utf8(std::string_view cp932_text)
{
    thread_local Converter c("UTF-8", "CP932");
    return c.run(cp932_text, "\xEF\xBF\xBD", skip_cp932);
}

std::string from_utf8(std::string_view utf8_text)
{
    thread_local Converter c("CP932", "UTF-8");
    return c.run(utf8_text, "?", skip_utf8);
}

std::u16string to_utf16(std::string_view cp932_text)
{
    thread_local Converter c("UTF-16LE", "CP932");
    // The substitute U+FFFD in UTF-16LE.
    std::string bytes = c.run(cp932_text, std::string_view("\xFD\xFF", 2), skip_cp932);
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
    return c.run(bytes, "?", skip_utf16le);
}

}  // namespace qor::cp932

#include "mox/MoxString.h"

#include "mox/MoxCLocale.h"
#include "platform/cp932.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cp = qor::cp932;

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The largest trailing number MoxStepName reads; longer digit runs read as it.
constexpr long long kStepNameMax = 999999999999999999LL;

std::string_view trim_space(std::string_view s)
{
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view trim_char(std::string_view s, char c)
{
    while (!s.empty() && s.front() == c) s.remove_prefix(1);
    while (!s.empty() && s.back() == c) s.remove_suffix(1);
    return s;
}

// Compares two texts character by character, a double-byte character counting
// as its 16-bit code (so every double-byte character sorts after the
// single-byte ones, half-width katakana included).
int compare_mb(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t na = cp::char_len(a, i), nb = cp::char_len(b, j);
        unsigned ca = static_cast<unsigned char>(a[i]);
        unsigned cb = static_cast<unsigned char>(b[j]);
        if (na == 2) ca = (ca << 8) | static_cast<unsigned char>(a[i + 1]);
        if (nb == 2) cb = (cb << 8) | static_cast<unsigned char>(b[j + 1]);
        if (ca != cb) return ca < cb ? -1 : 1;
        i += na;
        j += nb;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Reads a run of digits at p (none reads 0); a value above
// kMoxFormatFieldMax reads as kMoxFormatFieldMax + 1, however long the run.
int read_format_count(const char*& p)
{
    int v = 0;
    for (; is_digit(*p); ++p) {
        if (v <= kMoxFormatFieldMax) v = v * 10 + (*p - '0');
    }
    return std::min(v, kMoxFormatFieldMax + 1);
}

// True when the format holds exactly one floating conversion (flags, width and
// precision as digits, neither above kMoxFormatFieldMax, an optional 'l') and
// otherwise only "%%".
bool is_one_double_format(const char* f)
{
    if (!f) return false;
    int conversions = 0;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        if (read_format_count(p) > kMoxFormatFieldMax) return false;
        if (*p == '.') {
            ++p;
            if (read_format_count(p) > kMoxFormatFieldMax) return false;
        }
        if (*p == 'l') ++p;
        if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string format_double(const char* format, double value)
{
    MoxCLocale c;
    int n = std::snprintf(nullptr, 0, format, value);
    if (n < 0) return std::string();
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, value);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Removes trailing zeros after a point and then a bare point.
void cut_trailing_zeros(std::string& s)
{
    if (s.find('.') == std::string::npos) return;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
}

// The number rule of the number-text helpers.
bool is_number_text(std::string_view s)
{
    if (s.empty()) return false;
    int points = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            if (++points > 1) return false;
        } else if (!is_digit(c) && !(i == 0 && (c == '-' || c == '+'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

double ToNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (e < text.size() && is_digit(text[e])) {
            while (e < text.size() && is_digit(text[e])) ++e;
            i = e;
        }
    }
    std::string number(text.substr(start, i - start));
    MoxCLocale c;
    return std::strtod(number.c_str(), nullptr);
}

int ToInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    long long n = 0;
    const long long cap = static_cast<long long>(INT_MAX) + 1;
    for (; i < text.size() && is_digit(text[i]); ++i) n = std::min(n * 10 + (text[i] - '0'), cap);
    if (neg) n = -n;
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

int MoxSjisCharSize(unsigned char b) { return cp::is_lead(b) ? 2 : 1; }

int MoxSplitString(std::string_view text, std::string_view separators, std::vector<std::string>& pieces)
{
    pieces.clear();
    if (text.empty() || separators.empty()) return 0;
    std::string cur;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = cp::char_len(text, i);
        if (n == 1 && separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.append(text.substr(i, n));
        }
        i += n;
    }
    if (!cur.empty()) pieces.push_back(std::move(cur));
    return static_cast<int>(pieces.size());
}

int MoxSplitAtChar(std::string_view text, std::vector<std::string>& pieces, char separator)
{
    pieces.clear();
    std::size_t at = cp::find_char(text, separator);
    if (at == std::string_view::npos) return 0;
    std::size_t start = 0;
    while (at != std::string_view::npos) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
        at = cp::find_char(text, separator, start);
    }
    pieces.emplace_back(text.substr(start));
    return static_cast<int>(pieces.size());
}

int MoxSplitQuoted(std::string_view text, std::vector<std::string>& pieces, char separator, bool trim)
{
    pieces.clear();
    auto finish = [&](std::string& field) {
        std::string_view f = field;
        if (trim) f = trim_char(trim_space(f), '"');
        pieces.emplace_back(f);
        field.clear();
    };
    std::string field;
    bool inQuotes = false, quoteSeen = false;
    char prev = '\0';  // previous single-byte character; none at the start
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = cp::char_len(text, i);
        if (n == 2) {
            // A double-byte character is kept whole and changes no state.
            field.append(text.substr(i, 2));
            i += 2;
            continue;
        }
        char c = text[i++];
        if (quoteSeen) {
            quoteSeen = false;
            if (c == '"') {
                field += '"';
                prev = c;
                continue;
            }
            inQuotes = false;  // the quoted part has ended; c is outside quotes
        } else if (inQuotes) {
            if (c == '"') {
                quoteSeen = true;
            } else {
                field += c;
            }
            prev = c;
            continue;
        }
        if (c == separator) {
            finish(field);
        } else if (c == '"' && prev == ',') {
            inQuotes = true;
        } else {
            field += c;
        }
        prev = c;
    }
    if (!text.empty()) finish(field);
    return 1;
}

bool MoxSortDelimited(int keyMode, bool descending, char listSeparator, char keySeparator, std::string& text)
{
    std::vector<std::string> pieces;
    MoxSplitQuoted(text, pieces, listSeparator, true);
    struct Item {
        int key;
        std::string text;
    };
    std::vector<Item> items;
    items.reserve(pieces.size());
    for (std::string& p : pieces) {
        int key = 0;
        if (keyMode == 1 && !p.empty()) {
            std::vector<std::string> parts;
            MoxSplitQuoted(p, parts, keySeparator, true);
            if (!parts.empty()) key = ToInteger(parts[0]);
        }
        items.push_back({key, std::move(p)});
    }
    std::stable_sort(items.begin(), items.end(), [descending](const Item& a, const Item& b) {
        int c = a.key != b.key ? (a.key < b.key ? -1 : 1) : compare_mb(a.text, b.text);
        return descending ? c > 0 : c < 0;
    });
    text.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += listSeparator;
        text += items[i].text;
    }
    return true;
}

bool MoxReverseString(std::string_view text, std::string& out)
{
    out.clear();
    if (text.empty()) return false;
    out.resize(text.size());
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = cp::char_len(text, i);
        end -= n;
        std::memcpy(out.data() + end, text.data() + i, n);
        i += n;
    }
    return true;
}

void MoxLeftBytes(std::string_view text, std::size_t count, std::string& out)
{
    out = cp::cut(text, count);
}

double MoxFormatDouble(double value, const char* format, std::string& out, bool cutZeros, bool emptyZero)
{
    if (!is_one_double_format(format)) {
        out.clear();
        return 0.0;
    }
    out = format_double(format, value);
    if (cutZeros) cut_trailing_zeros(out);
    if (emptyZero && out == "0") out.clear();
    return ToNumber(out);
}

int MoxFormatNumberText(int mode, const char* format, double& value, std::string& text)
{
    if (!is_one_double_format(format)) return 1;
    double v = value;
    if (mode == 1) {
        if (!is_number_text(text)) return 1;
        v = ToNumber(text);
    }
    text = format_double(format, v);
    cut_trailing_zeros(text);
    value = ToNumber(text);
    return 0;
}

int MoxAddThousandsSeparators(std::size_t capacity, std::string_view text, std::string& out)
{
    if (!is_number_text(text)) return 1;
    std::size_t p = 0;
    std::string result;
    if (text[0] == '-' || text[0] == '+') result += text[p++];
    std::size_t point = text.find('.');
    if (point == std::string_view::npos) point = text.size();
    std::string_view digits = text.substr(p, point - p);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
        result += digits[i];
    }
    result.append(text.substr(point));
    if (result.size() > capacity) {
        out.clear();
        return 2;
    }
    out = std::move(result);
    return 0;
}

void MoxSetThousandsSeparators(std::string& text)
{
    std::string out;
    if (MoxAddThousandsSeparators(255, text, out) == 0) text = std::move(out);
}

bool MoxNormalizeNumberText(std::string& text, unsigned decimals, bool keepZeros, bool rounding)
{
    std::string s(trim_space(text));
    if (s.empty()) return false;
    if (s == "+" || s == "-") {
        s = "0";
        if (decimals == 0) {
            text = s;
            return true;
        }
    }
    std::size_t i = 0;
    while (i < s.size() && s[i] == '+') ++i;
    bool negative = false;
    while (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    s.erase(0, i);
    if (s != "0") {
        std::size_t z = 0;
        while (z < s.size() && s[z] == '0') ++z;
        s.erase(0, z);
        // All zeros ("000", "-0") is the number 0, not an empty text.
        if (s.empty()) s = "0";
    }
    // Only digits and one point may remain: a sign inside the text, a second
    // point or any other character makes it malformed.
    int points = 0;
    for (char c : s) {
        if (c == '.') {
            if (++points > 1) return false;
        } else if (!is_digit(c)) {
            return false;
        }
    }
    if (s == ".") s = "0";
    if (!s.empty() && s[0] == '.') s.insert(0, "0");
    std::size_t point = s.find('.');
    if (point == std::string::npos) {
        point = s.size();
        s += '.';
    }
    // Keep one extra digit when rounding.
    std::size_t cut = point + decimals + 1 + (rounding ? 1 : 0);
    if (decimals == 0) cut = rounding ? point + 2 : point;
    if (s.size() < cut) s.append(cut - s.size(), '0');
    s.resize(cut);
    if (rounding) {
        char extra = s.back();
        s.pop_back();
        if (extra >= '5') {
            std::size_t k = s.size();
            bool carry = true;
            while (carry && k > 0) {
                --k;
                if (s[k] == '.') continue;
                if (s[k] == '9') {
                    s[k] = '0';
                } else {
                    ++s[k];
                    carry = false;
                }
            }
            if (carry) s.insert(0, "1");
        }
        if (decimals == 0 && !s.empty() && s.back() == '.') s.pop_back();
    }
    if (!keepZeros) cut_trailing_zeros(s);
    bool zero = s.find_first_not_of("0.") == std::string::npos;
    if (negative && !zero) s.insert(0, "-");
    text = std::move(s);
    return true;
}

std::string MoxStepName(std::string_view name, int direction)
{
    if (name.empty()) return std::string();
    // Start of the last character.
    std::size_t last = 0;
    for (std::size_t i = 0; i < name.size(); i += cp::char_len(name, i)) last = i;
    if (cp::char_len(name, last) != 1) return std::string();
    char c = name[last];
    if (is_digit(c)) {
        std::size_t start = last;
        // Digits are never trail bytes, so the run can be found backwards.
        while (start > 0 && is_digit(name[start - 1])) --start;
        // The number stops growing at kStepNameMax, checked before it grows.
        long long n = 0;
        for (std::size_t k = start; k < name.size(); ++k) {
            const int d = name[k] - '0';
            n = n > (kStepNameMax - d) / 10 ? kStepNameMax : n * 10 + d;
        }
        n = direction == 0 ? n + 1 : std::max(n - 1, 0LL);
        return std::string(name.substr(0, start)) + std::to_string(n);
    }
    std::string out(name);
    if (c >= 'A' && c <= 'Z') {
        out[last] = direction == 0 ? (c == 'Z' ? 'A' : static_cast<char>(c + 1)) : (c == 'A' ? 'Z' : static_cast<char>(c - 1));
        return out;
    }
    if (c >= 'a' && c <= 'z') {
        out[last] = direction == 0 ? (c == 'z' ? 'a' : static_cast<char>(c + 1)) : (c == 'a' ? 'z' : static_cast<char>(c - 1));
        return out;
    }
    return std::string();
}

bool MoxBufferRead(const void* buf, std::uint32_t& offset, void* dst, std::uint32_t count, std::uint32_t length)
{
    if (static_cast<std::uint64_t>(offset) + count > length) return false;
    if (count > 0) std::memcpy(dst, static_cast<const unsigned char*>(buf) + offset, count);
    offset += count;
    return true;
}

bool MoxBufferWrite(void* buf, std::uint32_t& length, const void* src, std::uint32_t count, std::uint32_t capacity)
{
    if (static_cast<std::uint64_t>(length) + count > capacity) return false;
    if (buf && count > 0) std::memcpy(static_cast<unsigned char*>(buf) + length, src, count);
    length += count;
    return true;
}

bool MoxIsNumericText(std::string_view text, int minus, int point)
{
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (minus != 0 && c == '-') || (point != 0 && c == '.');
        if (!ok) return false;
    }
    return true;
}

int MoxExpandRange(std::string_view text, std::string_view separator, int lower, int upper,
                   std::vector<std::string>& out)
{
    if (text.empty()) return 0;
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) {
        out.emplace_back(text);
        return 1;
    }
    const std::string_view left = text.substr(0, at);
    const std::string_view right = text.substr(at + separator.size());
    const long long a = left.empty() ? lower : ToInteger(left);
    const long long b = right.empty() ? upper : ToInteger(right);
    int n = 0;
    for (long long i = a; i <= b && n < kMoxExpandRangeMax; ++i, ++n) out.push_back(std::to_string(i));
    return n;
}

#include "mox/MoxInputRule.h"

#include "mox/MoxString.h"
#include "platform/cp932.h"

#include <cstdio>

namespace cp = qor::cp932;

namespace {

bool is_digit(unsigned char b) { return b >= '0' && b <= '9'; }
bool is_ascii_letter(unsigned char b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }
// The class library's letter test on one byte: ASCII letters and the
// half-width katakana letters (0xA6-0xDF).
bool is_letter(unsigned char b) { return is_ascii_letter(b) || (b >= 0xA6 && b <= 0xDF); }
bool is_printable(unsigned char b) { return b >= 0x20 && b <= 0x7E; }
bool is_halfwidth_kana(unsigned char b) { return b >= 0xA0 && b <= 0xDF; }

const std::string& field(const std::vector<std::string>& f, std::size_t i)
{
    static const std::string empty;
    return i < f.size() ? f[i] : empty;
}

char type_of(const std::vector<std::string>& f)
{
    const std::string& t = field(f, 1);
    return t.empty() ? '\0' : t[0];
}

// True when `text` holds any character (whole, double-byte aware) of `set`.
bool holds_any(std::string_view text, std::string_view set)
{
    for (std::size_t i = 0; i < text.size(); i += cp::char_len(text, i)) {
        if (cp::find(set, text.substr(i, cp::char_len(text, i))) != std::string_view::npos) return true;
    }
    return false;
}

std::string_view trim_space(std::string_view s)
{
    auto sp = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (!s.empty() && sp(s.front())) s.remove_prefix(1);
    while (!s.empty() && sp(s.back())) s.remove_suffix(1);
    return s;
}

const char* type_description(char type)
{
    switch (type) {
    case '@': return "英数/記号/ｶﾀｶﾅ/漢字";
    case 'A': return "英数/記号/ｶﾀｶﾅ";
    case 'B': return "英数/記号/ｶﾀｶﾅ(-,=除く)";
    case 'C': return "英数/記号";
    case 'D': return "英数/記号(-,=除く)";
    case 'F': return "数値(小数)";
    case 'K': return "全角英数/全角記号/カタカナ/漢字";
    case 'N': return "数値";
    case 'P': return "英/記号/ｶﾀｶﾅ/漢字";
    case 'f': return "数値(+/-/小数)";
    case 'n': return "数値(+/-)";
    case 'Q': return "数値";
    case 'q': return "数値(+/-)";
    default: return "";
    }
}

// The range test of one "lower~upper" text; true when it holds no '~' or the
// type is not numeric.
bool in_range(char type, std::string_view range, int ivalue, double dvalue)
{
    std::size_t tilde = cp::find_char(range, '~');
    if (tilde == std::string_view::npos) return true;
    std::string_view lo = range.substr(0, tilde), hi = range.substr(tilde + 1);
    if (type == 'N' || type == 'n') {
        if (!lo.empty() && ivalue < ToInteger(lo)) return false;
        if (!hi.empty() && ivalue > ToInteger(hi)) return false;
    } else if (type == 'F' || type == 'f') {
        if (!lo.empty() && dvalue < ToNumber(lo)) return false;
        if (!hi.empty() && dvalue > ToNumber(hi)) return false;
    }
    return true;
}

}  // namespace

bool MoxCheckInputChar(char type, unsigned char b)
{
    switch (type) {
    case '@': return true;
    case 'A': return is_printable(b) || is_halfwidth_kana(b);
    case 'B': return (is_printable(b) || is_halfwidth_kana(b)) && b != '-' && b != ',' && b != '=';
    case 'C': return is_printable(b);
    case 'D': return is_printable(b) && b != '-' && b != ',' && b != '=';
    case 'E': return is_letter(b);
    case 'F': return is_digit(b) || b == '.';
    case 'G': return is_letter(b) || is_digit(b);
    case 'K': return cp::is_lead(b);
    case 'N':
    case 'Q':
    case 'R': return is_digit(b);
    case 'P': return !is_digit(b);
    case 'f': return is_digit(b) || b == '+' || b == '-' || b == '.';
    case 'n':
    case 'q': return is_digit(b) || b == '+' || b == '-';
    case 'H': return is_letter(b) || is_digit(b);
    default: return false;
    }
}

int MoxCheckRuleCharSet(int mode, const std::vector<std::string>& fields, std::string_view text)
{
    bool allowSet = fields.size() > 5 && fields[5] == "1";
    const std::string& set = field(fields, 4);
    if (mode == 0) {
        if (allowSet) return 0;
        return (!set.empty() && holds_any(text, set)) ? -1 : 1;
    }
    if (mode == 1) {
        if (!allowSet) return 0;
        return (!set.empty() && !holds_any(text, set)) ? -1 : 1;
    }
    return 0;
}

void MoxMapRuleType(std::vector<std::string>& fields, std::string& text)
{
    if (fields.size() < 2) return;
    char mapped;
    if (fields[1] == "Q") mapped = 'N';
    else if (fields[1] == "q") mapped = 'n';
    else if (fields[1] == "R") mapped = 'N';
    else if (fields[1] == "H") mapped = 'G';
    else return;
    fields[1] = std::string(1, mapped);
    if (fields.size() > 2 && !fields[2].empty()) {
        int w = ToInteger(fields[2]);
        fields[2] = std::to_string(w - w / 4);
    }
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = cp::char_len(text, i);
        if (!(n == 1 && text[i] == ',')) plain.append(text, i, n);
        i += n;
    }
    text = std::string(trim_space(plain));
}

bool MoxCheckInputRule(const std::vector<std::string>& fields, std::string_view text, bool checkWidth,
                       bool checkRange, bool required)
{
    const std::string& obligation = field(fields, 0);
    if (text.empty()) {
        if (required && obligation == "<") return false;
        if (obligation == ">") return true;
    }
    if (MoxCheckRuleCharSet(0, fields, text) == -1) return false;

    const char type = type_of(fields);
    const bool decimal = type == 'F' || type == 'f';
    int points = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = cp::char_len(text, i);
        unsigned char b = static_cast<unsigned char>(text[i]);
        // A double-byte character is judged by its lead byte (only @, K and P
        // take it); K takes nothing else, not even a lead byte without its trail.
        bool accepted = (n == 1 && type == 'K') ? false : MoxCheckInputChar(type, b);
        if (accepted) {
            if (decimal && b == '.' && ++points > 1) return false;
        } else if (MoxCheckRuleCharSet(1, fields, text.substr(i, n)) != 1) {
            return false;
        }
        i += n;
    }

    int ivalue = 0;
    double dvalue = 0.0;
    if (type == 'N' || type == 'n') ivalue = ToInteger(text);
    if (decimal) dvalue = ToNumber(text);

    const std::string& width = field(fields, 2);
    if (checkWidth && !width.empty()) {
        long long w = ToInteger(width);  // wide enough for the sign's extra place
        std::size_t point = cp::find_char(text, '.');
        std::size_t len = (point == std::string_view::npos || type == 'A' || type == '@') ? text.size() : point;
        if ((type == 'n' || type == 'f') && !text.empty() && text[0] == '-') ++w;
        if (static_cast<long long>(len) > w) return false;
        if (decimal) {
            std::size_t widthPoint = width.find('.');
            if (widthPoint != std::string::npos) {
                int decimals = ToInteger(std::string_view(width).substr(widthPoint + 1));
                if (point != std::string_view::npos &&
                    static_cast<long long>(text.size() - point - 1) > decimals) {
                    return false;
                }
            } else if (static_cast<long long>(text.size()) > w) {
                return false;
            }
        }
    }

    const std::string& range = field(fields, 3);
    if (checkRange && !range.empty()) {
        std::string_view r = range;
        std::vector<std::string> entries;
        if ((type == 'N' || type == 'n') && cp::find_char(r, '/') != std::string_view::npos) {
            MoxSplitAtChar(r, entries, '/');
            const std::string* match = nullptr;
            for (const std::string& e : entries) {
                if (!e.empty() && ToInteger(e) == ivalue) {
                    match = &e;
                    break;
                }
            }
            if (!match) return false;
            r = *match;
        }
        if (!in_range(type, r, ivalue, dvalue)) return false;
    }
    return true;
}

bool MoxValidateInput(std::string_view rule, std::string_view text, bool checkWidth, bool checkRange)
{
    std::vector<std::string> fields;
    MoxSplitAtChar(rule, fields, ',');
    if (fields.size() < 4) return true;
    std::string mapped(text);
    MoxMapRuleType(fields, mapped);
    if (MoxCheckInputRule(fields, mapped, checkWidth, checkRange, true)) return true;
    return MoxCheckRuleCharSet(1, fields, text) == 1;
}

bool MoxRuleDescription(std::string_view layout, const std::vector<std::string>& fields, std::string& out)
{
    const std::string& obligation = field(fields, 0);
    std::string partA;
    if (!obligation.empty() && obligation[0] == '<') partA = "必須 :";
    else if (!obligation.empty() && obligation[0] == '>') partA = "略可 :";

    std::string partB = type_description(type_of(fields));

    std::string partC;
    const std::string& width = field(fields, 2);
    if (!width.empty()) {
        partC = std::to_string(ToInteger(width)) + "桁";
        std::size_t p = width.find('.');
        if (p != std::string::npos) {
            int decimals = ToInteger(std::string_view(width).substr(p + 1));
            if (decimals > 0) partC += " 小数第" + std::to_string(decimals) + "位まで有効";
        }
    }

    std::string partD;
    std::string_view range = field(fields, 3);
    std::size_t tilde = cp::find_char(range, '~');
    if (tilde != std::string_view::npos) {
        std::string_view lo = range.substr(0, tilde), hi = range.substr(tilde + 1);
        if (!lo.empty() && !hi.empty()) partD = std::string(lo) + "～" + std::string(hi);
        else if (!lo.empty()) partD = std::string(lo) + "～ ";
        else partD = " ～" + std::string(hi);
    } else if (cp::find_char(range, '/') != std::string_view::npos) {
        std::vector<std::string> entries;
        MoxSplitString(range, "/", entries);
        for (const std::string& e : entries) partD += "(" + e + ")";
    }

    out.clear();
    for (char c : layout) {
        if (!out.empty()) out += ' ';
        const std::string* part = nullptr;
        switch (c) {
        case 'A': part = &partA; break;
        case 'B': part = &partB; break;
        case 'C': part = &partC; break;
        case 'D': part = &partD; break;
        default: break;
        }
        if (part && !part->empty()) out += *part;
    }
    return true;
}

bool MoxRuleDescriptionText(std::string_view layout, std::string_view rule, std::string& out)
{
    std::vector<std::string> fields;
    MoxSplitAtChar(rule, fields, ',');
    if (fields.size() < 4) return false;
    return MoxRuleDescription(layout, fields, out);
}

bool MoxIsDigitText(std::string_view text, bool minus, bool point)
{
    for (std::size_t i = 0; i < text.size(); i += cp::char_len(text, i)) {
        if (cp::char_len(text, i) != 1) return false;
        char c = text[i];
        if (!(is_digit(static_cast<unsigned char>(c)) || (minus && c == '-') || (point && c == '.'))) return false;
    }
    return true;
}

bool MoxIsAlphaText(std::string_view text, int kind)
{
    if (kind < 0 || kind > 2) return text.empty();
    for (std::size_t i = 0; i < text.size(); i += cp::char_len(text, i)) {
        if (cp::char_len(text, i) != 1) return false;
        char c = text[i];
        bool ok = kind == 0 ? is_ascii_letter(static_cast<unsigned char>(c))
                : kind == 1 ? (c >= 'a' && c <= 'z')
                            : (c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

// qor_marksp, qor_markspchk, qor_markspslash: the name part of a part or
// product mark ("G12-3" -> "G12-", "G12" -> "G").
//
// Separators are '-' and '#' in every mode and '/' in every mode but 1. A
// slash counts only when a half-width katakana letter (0xB1 to 0xDD) follows
// it. Marks are scanned character by character, so the second byte of a
// double-byte character is never taken for a separator.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <cstring>
#include <string_view>

namespace {

bool is_kana_letter(unsigned char b) { return b >= 0xB1 && b <= 0xDD; }

// The position of the first slash from `from` on that a katakana letter
// follows, else -1.
long counting_slash(std::string_view s, std::size_t from)
{
    for (std::size_t p = from; p < s.size(); p += qor::cp932::char_len(s, p)) {
        if (s[p] == '/' && p + 1 < s.size() && qor_markspchk(0, static_cast<int>(p + 1), s.data()))
            return static_cast<long>(p);
    }
    return -1;
}

}  // namespace

// 1 when the byte at `position` of the mark is a half-width katakana letter
// (0xB1 to 0xDD), else 0 (also for a position outside the mark). The kana
// flag is only traced.
int qor_markspchk(int kana, int position, const char* mark)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> fukaflg(%d), mno(%d)\n", kana, position);
        qor_printf(2, __FILE__, __LINE__, " >>> inmark[%s]\n", mark);
    }
    int ret = 0;
    if (position >= 0 && static_cast<std::size_t>(position) < std::strlen(mark))
        ret = is_kana_letter(static_cast<unsigned char>(mark[position])) ? 1 : 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}

// Writes the name part of the mark into `name` and returns its length; in
// mode -2 writes nothing and returns 1 when a counting slash decides the cut.
int qor_marksp(const char* mark, char* name, int kana, int mode)
{
    QOR_DB_IN;
    const std::string_view s(mark);
    const std::size_t n = s.size();
    long cut = -1;
    int answer = 0;
    for (std::size_t p = 0; p < n; p += qor::cp932::char_len(s, p)) {
        const char c = s[p];
        if (c == '/' && mode != 1) {
            if (p + 1 < n && qor_markspchk(kana, static_cast<int>(p + 1), mark)) {
                cut = static_cast<long>(p + 1);
                answer = 1;
                break;
            }
            continue;
        }
        if (c != '-' && c != '#') continue;
        cut = static_cast<long>(p + 1);
        if (mode != 1 && p + 1 < n) {
            const long k = counting_slash(s, p + 1);
            if (k >= 0) {
                if (kana == 0) cut = k + 1;
                answer = 1;
            }
        }
        break;
    }
    if (mode == -2) {
        QOR_DB_OUT;
        return answer;
    }

    std::size_t len;
    if (cut >= 0) {
        len = static_cast<std::size_t>(cut);
        const auto c = static_cast<unsigned char>(len < n ? s[len] : '\0');
        bool more;
        if (kana == 1 && mode != -1)
            more = (c >= 'a' && c <= 'z') || (c >= 0xC8 && c <= 0xDD);
        else
            more = is_kana_letter(c);
        if (more) ++len;
    } else {
        len = 0;
        while (len < n && !(s[len] >= '0' && s[len] <= '9')) len += qor::cp932::char_len(s, len);
        if (len > n) len = n;
    }
    std::memcpy(name, mark, len);
    name[len] = '\0';
    QOR_DB_OUT;
    return static_cast<int>(len);
}

// 1 when the mark carries a slash that a katakana letter follows and that
// decides its name part, else 0.
int qor_markspslash(const char* mark)
{
    QOR_DB_IN;
    char scratch[32];
    const int ret = qor_marksp(mark, scratch, 0, -2);
    QOR_DB_OUT;
    return ret;
}

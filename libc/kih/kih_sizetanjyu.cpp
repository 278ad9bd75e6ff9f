// kih_sizetanjyu: the size record of a steel section in the steel-size
// masters: the material's size range is searched for the record whose key
// columns equal the given sizes; its unit weight and dimensions are returned.
// The column codes of the group's registry record say which columns are
// keys, texts, tenths or millimetres, and the group record's master number
// whether the sizes lie in the base master (kzm_base) or the size master
// (kzm_size).
#include "libc/kih/qor_kih.h"

#include "libc/kih/kih_sizetext.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int kColumns = 6;
constexpr std::size_t kTextLen = 10;

// The text of column i of a size record: for a base record's column 2 its
// 10 bytes without surrounding blanks, else the text at the column's place,
// bounded by the record.
template <class R>
std::string column_text(const R& r, int i, bool base)
{
    static constexpr std::size_t kBaseOffset[kColumns] = {0, 2, 4, 14, 16, 18};
    const std::size_t off = base ? kBaseOffset[i] : static_cast<std::size_t>(2 * i);
    if (base && i == 2) {
        std::string t = qor::rec::text_at(r, off, kTextLen);
        const std::size_t b = t.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return t.substr(b, t.find_last_not_of(' ') - b + 1);
    }
    return qor::rec::text_at(r, off, sizeof(R) - off);
}

std::int16_t column_value(const T_kzm_size& r, int i) { return r.s[i]; }
std::int16_t column_value(const T_kzm_base& r, int i)
{
    switch (i) {
    case 0: return r.s1;
    case 1: return r.s2;
    case 2: return r.s3_value();
    case 3: return r.s4;
    case 4: return r.s5;
    default: return r.s6;
    }
}

// Given text i of a request: its 10-byte slot up to the first NUL.
std::string given_text(const char* texts, int i)
{
    if (!texts) return std::string();
    return qor::cp932::from_field(texts + kTextLen * static_cast<std::size_t>(i), kTextLen);
}

template <class R>
bool match(const R& r, bool base, const int flags[kColumns], const std::int16_t* values, const char* texts,
           double out[kColumns])
{
    for (int i = 0; i < kColumns; ++i) {
        const int a = flags[i];
        if (a == 0) continue;
        if (a % 10 == 1) {
            const std::string t = column_text(r, i, base);
            if (a == 11 && t != given_text(texts, i)) return false;
            out[i] = std::atof(t.c_str());
        } else {
            const int v = column_value(r, i);
            if (a >= 10 && v != values[i]) return false;
            out[i] = a % 10 == 2 ? v / 10.0 : v;
        }
    }
    return true;
}

}  // namespace

void kih_sizecolumns(int registry_index, int flags[6])
{
    for (int i = 0; i < kColumns; ++i) flags[i] = 0;
    const T_kzm_touroku* r = kih::registry_at(registry_index);
    if (!r) return;
    for (int i = 0; i < kColumns; ++i) {
        const char c0 = r->columnAttr[i][0], c1 = r->columnAttr[i][1];
        int a = 0;
        for (const char c : {c0, c1}) {
            if (c == 'C') a = 1;
            else if (c == 'N') a = 2;
            else if (c == 'M') a = 3;
        }
        if (c0 == 'K' || c1 == 'K') a += 10;
        flags[i] = a;
    }
}

bool kih_isbasetable(int table)
{
    switch (table) {
    case 49: case 50: case 51: case 52: case 58: case 65: case 67: case 68: case 69: case 78: case 79:
    case 83: case 93: case 94: case 95: case 226: return true;
    default: return false;
    }
}

int kih_directsize(int shape, const int flags[6], const std::int16_t* values, const char* texts, double out[6])
{
    if (shape != 38 && shape != 39 && shape != 49) {
        for (int i = 0; i < kColumns; ++i) {
            if (flags[i] < 10 || flags[i] > 13) continue;
            if (flags[i] == 11 ? given_text(texts, i).empty() : values[i] == 0) return -1;
        }
    }
    switch (shape) {
    case 4: case 30: case 41: case 57: case 60: case 62: case 63: break;
    default: return 0;
    }
    for (int i = 0; i < kColumns; ++i) {
        if (flags[i] % 10 == 1) {
            std::printf("kih_sizetanjyu double値にmemmove2している おかしい\n");
            continue;
        }
        out[i] = flags[i] % 10 == 2 ? values[i] / 10.0 : values[i];
    }
    return 1;
}

bool kih_sizematch(int index, bool base, const int flags[6], const std::int16_t* values, const char* texts,
                   double out[6])
{
    if (index < 0) return false;
    const std::size_t i = static_cast<std::size_t>(index);
    if (base) return i < kzm_base.size() && match(kzm_base[i], true, flags, values, texts, out);
    return i < kzm_size.size() && match(kzm_size[i], false, flags, values, texts, out);
}

int kih_Kisosizetanjyu(int n, const int* size, double* tanjyu, double* outsize)
{
    for (int i = 0; i < n; ++i) outsize[i] = 0;
    *tanjyu = 0;
    for (int i = 0; i < n; ++i) outsize[i] = static_cast<double>(qor::tenths_mul(static_cast<float>(size[i])));
    return 0;
}

int kih_sizetanjyu(int kzcode, const std::int16_t* kzsize, double* tanjyu, double* outsize, const char* ctype)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (kzcode == KZM_DIRECT_CODE) {
        const int given[2] = {kzsize[0], kzsize[1]};
        kih_Kisosizetanjyu(2, given, tanjyu, outsize);
        QOR_DB_OUT;
        return 0;
    }
    *tanjyu = 0;
    for (int i = 0; i < kColumns; ++i) outsize[i] = 0;
    const int g = qor_kouzaiQ(kzcode, _KZM);
    std::int16_t values[kColumns] = {};
    for (int i = 0; i < (g == 40 ? 6 : 4); ++i) values[i] = kzsize[i];
    char texts[kColumns * kTextLen] = {};
    if (kih::text_keyed(g) && ctype) std::memcpy(texts + 2 * kTextLen, ctype, strnlen(ctype, kTextLen));

    int target = -1, first = -1, last = -1, gtarget = -1, gfirst = -1, glast = -1;
    const bool found = kih_sizetouroku(kzcode, &target, &first, &last) == 0;
    const bool gfound = found && kih_sizetouroku(g, &gtarget, &gfirst, &glast) == 0;
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "target=%d first=%d last=%d gtarget=%d(%d-%d)\n", target, first, last,
                   gtarget, gfirst, glast);
    if (!gfound) {
        QOR_DB_OUT;
        return -2;
    }
    int flags[kColumns];
    kih_sizecolumns(gtarget, flags);
    const int direct = kih_directsize(g, flags, values, texts, outsize);
    if (direct != 0) {
        if (direct < 0 && trace) qor_printf(1, __FILE__, __LINE__, "--- Key Check\n");
        QOR_DB_OUT;
        return direct < 0 ? -1 : 0;
    }
    if (first == -1 || last == -1) {
        QOR_DB_OUT;
        return -3;
    }
    if (last < first) {
        QOR_DB_OUT;
        return -2;
    }
    const int master = kih::master_kind(kzm_touroku[static_cast<std::size_t>(gtarget)].sizeFileNo);
    int ret = -2;
    for (int idx = first; idx <= last; ++idx) {
        double d[kColumns] = {};
        if (!kih_sizematch(idx, master != 0, flags, values, texts, d)) continue;
        const std::size_t at = static_cast<std::size_t>(idx);
        *tanjyu = master == 0 ? kzm_size[at].f[0] : (master == 1 ? kzm_base[at].f[0] : kzm_base[at].f[1]);
        for (int i = 0; i < kColumns; ++i) outsize[i] = d[i];
        ret = idx;
        break;
    }
    if (ret >= 0 && trace) {
        qor_printf(1, __FILE__, __LINE__, "index=%d\n", ret);
        qor_printf(1, __FILE__, __LINE__, "outsize=%f %f %f %f %f %f tanjyu=%f\n", outsize[0], outsize[1],
                   outsize[2], outsize[3], outsize[4], outsize[5], *tanjyu);
    }
    QOR_DB_OUT;
    return ret;
}

void kih_text_attributes(int group_index, int attr[6])
{
    kih_sizecolumns(group_index, attr);
    const T_kzm_touroku* r = kih::registry_at(group_index);
    if (!r) return;
    for (int i = 0; i < kColumns; ++i)
        if (r->columnAttr[i][0] == 'X' || r->columnAttr[i][1] == 'X') attr[i] = 0;
}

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
#include <string>
#include <utility>

namespace {

constexpr int kColumns = 6;

bool direct_size(int g)
{
    return g == 4 || g == 30 || g == 41 || g == 57 || g == 60 || g == 62 || g == 63;
}

// Column attributes from the registry's column codes: 'C' text (1), 'N'
// tenths (2), 'M' millimetres (3), the later character winning; 'K' adds 10.
void attributes(const T_kzm_touroku& r, int attr[kColumns], bool texts)
{
    for (int i = 0; i < kColumns; ++i) {
        const char c0 = r.columnAttr[i][0], c1 = r.columnAttr[i][1];
        int a = 0;
        for (const char c : {c0, c1}) {
            if (c == 'C') a = 1;
            else if (c == 'N') a = 2;
            else if (c == 'M') a = 3;
        }
        if (c0 == 'K' || c1 == 'K') a += 10;
        if (texts && (c0 == 'X' || c1 == 'X')) a = 0;
        attr[i] = a;
    }
}

// The text of column i of a size record: for a base record's column 3 its
// 10 bytes without surrounding blanks, else the text at the column's place,
// bounded by the record.
template <class R>
std::string column_text(const R& r, int i, bool base)
{
    static constexpr std::size_t kBaseOffset[kColumns] = {0, 2, 4, 14, 16, 18};
    const std::size_t off = base ? kBaseOffset[i] : static_cast<std::size_t>(2 * i);
    if (base && i == 2) {
        std::string t = qor::rec::text_at(r, off, 10);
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

// Whether record r matches the keys; its dimensions into dims when it does.
template <class R>
bool match(const R& r, bool base, const int attr[kColumns], const int size[kColumns],
           const std::string keytext[kColumns], double dims[kColumns])
{
    for (int i = 0; i < kColumns; ++i) {
        const int a = attr[i];
        if (a == 0) continue;
        if (a % 10 == 1) {
            const std::string t = column_text(r, i, base);
            if (a == 11 && t != keytext[i]) return false;
            dims[i] = std::atof(t.c_str());
        } else {
            const int v = column_value(r, i);
            if (a >= 12 && v != size[i]) return false;
            dims[i] = a % 10 == 2 ? v / 10.0 : v;
        }
    }
    return true;
}

}  // namespace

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
    int size[kColumns] = {};
    for (int i = 0; i < (g == 40 ? 6 : 4); ++i) size[i] = kzsize[i];
    std::string keytext[kColumns];
    if (kih::text_keyed(g) && ctype) keytext[2] = qor::cp932::from_field(ctype, 10);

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
    const T_kzm_touroku& group = kzm_touroku[static_cast<std::size_t>(gtarget)];
    int attr[kColumns];
    attributes(group, attr, false);
    if (g != 38 && g != 39 && g != 49) {
        for (int i = 0; i < kColumns; ++i) {
            if ((attr[i] == 11 && keytext[i].empty()) || ((attr[i] == 12 || attr[i] == 13) && size[i] == 0)) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "--- Key Check\n");
                QOR_DB_OUT;
                return -1;
            }
        }
    }
    if (direct_size(g)) {
        for (int i = 0; i < kColumns; ++i) {
            if (attr[i] % 10 == 1) {
                std::printf("kih_sizetanjyu double値にmemmove2している おかしい\n");
                continue;
            }
            outsize[i] = attr[i] % 10 == 2 ? size[i] / 10.0 : size[i];
        }
        QOR_DB_OUT;
        return 0;
    }
    if (first == -1 || last == -1) {
        QOR_DB_OUT;
        return -3;
    }
    if (last < first) {
        QOR_DB_OUT;
        return -2;
    }
    const int master = kih::master_kind(group.sizeFileNo);
    double dims[kColumns] = {};
    int ret = -2;
    for (int idx = first; idx <= last; ++idx) {
        double d[kColumns] = {};
        if (master == 0) {
            const T_kzm_size* r = idx >= 0 && static_cast<std::size_t>(idx) < kzm_size.size() ? &kzm_size[static_cast<std::size_t>(idx)] : nullptr;
            if (!r) break;
            if (!match(*r, false, attr, size, keytext, d)) continue;
            *tanjyu = r->f[0];
        } else {
            const T_kzm_base* r = idx >= 0 && static_cast<std::size_t>(idx) < kzm_base.size() ? &kzm_base[static_cast<std::size_t>(idx)] : nullptr;
            if (!r) break;
            if (!match(*r, true, attr, size, keytext, d)) continue;
            *tanjyu = master == 1 ? r->f[0] : r->f[1];
        }
        for (int i = 0; i < kColumns; ++i) dims[i] = d[i];
        ret = idx;
        break;
    }
    if (ret >= 0) {
        for (int i = 0; i < kColumns; ++i) outsize[i] = dims[i];
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "index=%d\n", ret);
            qor_printf(1, __FILE__, __LINE__, "outsize=%f %f %f %f %f %f tanjyu=%f\n", outsize[0], outsize[1],
                       outsize[2], outsize[3], outsize[4], outsize[5], *tanjyu);
        }
    }
    QOR_DB_OUT;
    return ret;
}

void kih_text_attributes(int group_index, int attr[6])
{
    for (int i = 0; i < kColumns; ++i) attr[i] = 0;
    const auto regs = QorValid(std::as_const(kzm_touroku), ntb_mas_entry(KZM_TOUROKU_MEMNO));
    if (group_index < 0 || static_cast<std::size_t>(group_index) >= regs.size()) return;
    attributes(regs[static_cast<std::size_t>(group_index)], attr, true);
}

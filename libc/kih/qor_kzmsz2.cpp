// qor_kzmsz2: the size text of a section that changes along its length
// (a start and an end size set), each column shown as a range "start～end"
// where the two differ, with the cut length in place of the later values.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/kih/kih_sizetext.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <string>

namespace {

constexpr int kLists = 4;

}  // namespace

int qor_kzmsz2(int uratype, int inflag, int kzcode, double length, const std::int16_t* ssize,
               const std::int16_t* esize, char* out, std::size_t outsize)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int s[kLists] = {ssize[0], ssize[1], ssize[2], ssize[3]};
    int e[kLists] = {esize[0], esize[1], esize[2], esize[3]};
    const int g = qor_kouzaiQ(kzcode, _KZM);
    const kih::Backing bk = kih::backing_of(g, s[2], s[3]);
    if (bk.on && bk.reg == 6) {
        s[3] = -s[3];
        e[3] = -e[3];
    }

    int index = -1, gindex = -1;
    int attr[6];
    if (!kih::text_entry(kzcode, g, s[0], s[1], &index, &gindex, attr)) {
        QOR_DB_OUT;
        return -1;
    }

    // Start and end value texts; the flat bar's backing shows its third and
    // fourth values in tenths.
    int col[kLists] = {0, 1, 2, 3};
    int cattr[kLists] = {attr[0], attr[1], attr[2], attr[3]};
    const bool other_backing = bk.on && bk.group != 14;
    if (other_backing) {
        col[0] = 2;
        col[1] = 3;
        cattr[0] = cattr[1] = 2;
        cattr[2] = cattr[3] = 0;
    }
    const bool all_ranges = inflag / 10 % 10 == 1;
    const char blank[10] = {};
    std::string list[kLists];
    for (int i = 0; i < kLists; ++i) {
        const int sv = s[col[i]], ev = e[col[i]];
        list[i] = kih::value_text(cattr[i], sv, blank);
        if (i >= 2 && !all_ranges) continue;
        const std::string et = kih::value_text(cattr[i], ev, blank);
        if (!et.empty() && ev != sv) list[i] += "～" + et;
    }

    int abbr_index = index;
    if (other_backing) kih_sizetouroku(bk.reg, &abbr_index, nullptr, nullptr);
    const std::string abbr = kih::abbreviation(abbr_index);
    std::string text;
    if (inflag % 10 != 0) {
        text = abbr + "-";
        for (int i = 0; i < kLists && !list[i].empty(); ++i) {
            if (i > 0) text += "x";
            text += list[i];
        }
    } else {
        std::string field = "    -";
        if (abbr.size() + 1 >= field.size()) field = abbr + "-";
        else field.replace(0, abbr.size(), abbr);
        text = field + qor_kzmsz_size(list);
    }
    if (bk.on) text += kih::backing_suffix(bk, uratype);
    if (kzcode == 57) text += "(" + std::to_string(s[3]) + "面)";

    // The cut length takes the place of everything from the second 'x' on.
    const int cut = qor::to_int32(length + 0.5001);
    if (cut != 0) {
        const std::size_t x1 = qor::cp932::find_char(text, 'x');
        const std::size_t x2 = x1 == std::string::npos ? x1 : qor::cp932::find_char(text, 'x', x1 + 1);
        if (x2 != std::string::npos) text.erase(x2);
        text += " 切断=" + std::to_string(cut);
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "OUTPUT FORMAT [%s]\n", text.c_str());
    if (outsize > 0) qor::cp932::copy_to_field(out, outsize, text);
    QOR_DB_OUT;
    return 0;
}

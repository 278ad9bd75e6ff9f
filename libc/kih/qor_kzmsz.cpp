// qor_kzmsz: the size text of a section, such as H-300x150x6.5x9: the
// abbreviation of the material's registry record, a hyphen and the value
// texts of the size columns joined by 'x', by the edit type; backing
// materials of flat bars get their suffix.
#include "libc/kih/qor_kih.h"

#include "libc/kih/kih_sizetext.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr int kLists = 4;

}  // namespace

std::string qor_kzmsz_size(const std::string list[4])
{
    if (list[0].empty()) return std::string();
    if (list[0].size() >= 6) return list[0];
    std::string out = "     x    x    x    ";
    auto place = [&out](const std::string& v, std::size_t end) {
        // Right-aligned to end at position `end`; a longer text runs to the left.
        const std::size_t start = v.size() > end + 1 ? 0 : end + 1 - v.size();
        const std::string w = v.size() > end + 1 ? v.substr(v.size() - end - 1) : v;
        out.replace(start, w.size(), w);
    };
    place(list[0], 4);
    for (int i = 1; i < kLists; ++i) {
        const std::size_t x = 5 + static_cast<std::size_t>(i - 1) * 5;
        if (list[i].empty()) {
            out.resize(x);
            break;
        }
        place(list[i], x + 4);
    }
    return out;
}

int qor_kzmsz(int uratype, int inflag, int kzcode, const std::int16_t* kzsize, char* out, std::size_t outsize,
              const char* ctype, int mode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const bool omit_suffix = uratype > 9;
    uratype %= 10;
    if (inflag == 5) inflag = 3;
    int size[kLists] = {kzsize[0], kzsize[1], kzsize[2], kzsize[3]};
    const std::string ctext = ctype ? qor::cp932::from_field(ctype, 10) : std::string();
    const int g = qor_kouzaiQ(kzcode, _KZM);
    if (g == 64 || g == 65) {
        // Drum diaphragms are named from their own table.
        QOR_DB_OUT;
        return -1;
    }

    // Backing material of a flat bar.
    const kih::Backing bk = kih::backing_of(g, size[2], size[3]);
    const bool backing = bk.on;
    const int bg = bk.group;
    size[3] = bk.fourth;

    int index = -1, gindex = -1;
    int attr[6];
    if (!kih::text_entry(kzcode, g, size[0], size[1], &index, &gindex, attr)) {
        QOR_DB_OUT;
        return -1;
    }
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "kzcode=%d g=%d target=%d gtarget=%d attr=%d %d %d %d\n", kzcode, g,
                   index, gindex, attr[0], attr[1], attr[2], attr[3]);

    // The column texts: column 3 of the text-keyed groups is the caller's text.
    char coltext[kLists][10] = {};
    if (kih::text_keyed(g)) std::memcpy(coltext[2], ctext.data(), ctext.size());
    std::string list[kLists];
    for (int i = 0; i < kLists; ++i) list[i] = kih::value_text(attr[i], size[i], coltext[i]);
    if (g == 23 || g == 45 || g == 24 || g == 58 || g == 59 || g == 71) {
        list[1] = list[2];
        list[2] = list[3];
        list[3].clear();
    }
    if (g == 40) qor_printf(1, __FILE__, __LINE__, "PG Error : qor_kzmsz->qor_kzmszFPを使用して下さい\n");

    if (backing && bg != 14) {
        list[0] = kih::value_text(2, size[2], nullptr);
        list[1] = kih::value_text(2, size[3], nullptr);
        list[2].clear();
        list[3].clear();
    } else if ((g == 38 || g == 39) && (mode == 2 || mode == 8) && kzcode != 39) {
        std::string head = list[0].empty() || list[0][0] != '0' ? "KB" : list[1].size() == 1 ? "K" : "M";
        if (list[1].size() == 1 || list[1].size() == 2) head += list[1];
        if (!list[2].empty()) head += list[2];
        list[0] = head;
        list[1].clear();
        list[2].clear();
    } else if (g == 38 || g == 39) {
        list[0] = "M" + list[0];
        if (!list[1].empty() && list[1][0] == '0') {
            list[1].clear();
            if (!list[2].empty()) list[0] += list[2];
        } else {
            if (list[1].size() == 1) list[1] = "0" + list[1];
            if (!list[2].empty()) list[1] += list[2];
        }
        list[2].clear();
    } else if (g == 3 && !ctext.empty()) {
        list[0] = ctext + (ctext.find("T100") != std::string::npos ? "(W厚4.5 F厚7)" : "(W厚5 F厚8)");
        list[1].clear();
        list[2].clear();
        list[3].clear();
    }

    // The abbreviation: the material's, or the backing material's.
    int abbr_index = index;
    if (backing && bg != 14) kih_sizetouroku(bk.reg, &abbr_index, nullptr, nullptr);
    const std::string abbr = kih::abbreviation(abbr_index);
    if (inflag == 0 && abbr.size() > 4) inflag = 1;
    const bool ex = (g == 44 || g == 45) && !ctext.empty() && (ctext[0] == 'K' || ctext[0] == 'M');

    std::string text;
    if (inflag != 0) {
        if (inflag != 3) {
            if (inflag == 7 && !backing) text += "ﾄｸ";
            text += abbr;
        }
        if (ex && !backing) text += "[EX]";
        if (inflag != 2 && inflag != 3) text += "-";
        if (inflag == 6 || inflag == 7) text += "M";
        for (int i = 0; i < kLists && !list[i].empty(); ++i) {
            if (i > 0) text += "x";
            text += list[i];
        }
    } else {
        const bool ex_field = (kzcode == 44 || kzcode == 45) && ex;
        std::string field = ex_field ? "        -" : "    -";
        std::string head = abbr + (ex ? "[EX]" : "");
        // An abbreviation that reaches the hyphen keeps the hyphen after it.
        if (head.size() + 1 >= field.size()) field = head + "-";
        else field.replace(0, head.size(), head);
        text = field + qor_kzmsz_size(list);
    }
    if (backing && !omit_suffix) text += kih::backing_suffix(bk, uratype);
    if (kzcode == 57) text += "(" + std::to_string(size[3]) + "面)";
    if (trace) qor_printf(1, __FILE__, __LINE__, "OUTPUT FORMAT [%s]\n", text.c_str());
    if (outsize > 0) qor::cp932::copy_to_field(out, outsize, text);
    QOR_DB_OUT;
    return 0;
}

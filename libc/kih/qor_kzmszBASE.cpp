// qor_kzmszBASE: the size text of an item whose sizes lie in the base master
// (column bases, anchor bolts, ready-made pieces), named by the base name of
// its record and, for the bolted groups, the bolt diameter.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/kih/kih_sizetext.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <cstring>
#include <string>

namespace {

// The groups whose third column is the caller's size text here: those of the
// size lookup without 26, 27 and 28, whose texts come from the caller's area.
bool base_text_keyed(int g) { return kih::text_keyed(g) && g != 26 && g != 27 && g != 28; }

}  // namespace

int qor_kzmszBASE(int flag, int boltkei, int kzcode, const void* area, char* out, std::size_t outsize,
                  const char* ctype)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    auto put = [&](const std::string& text, int ret) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "OUTPUT FORMAT [%s]\n", text.c_str());
        if (outsize > 0) qor::cp932::copy_to_field(out, outsize, text);
        QOR_DB_OUT;
        return ret;
    };
    const bool with_bolt = flag < 100;
    flag %= 100;
    const int g = qor_kouzaiQ(kzcode, _KZM);
    int index = -1, gindex = -1;
    if (kih_sizetouroku(kzcode, &index, nullptr, nullptr) != 0 || kih_sizetouroku(g, &gindex, nullptr, nullptr) != 0)
        return put("ｺｳｻﾞｲ ﾅｼ", -1);

    // The area: six size values, or a 10-byte text per column.
    const char* bytes = static_cast<const char*>(area);
    std::int16_t sizes[6];
    std::memcpy(sizes, bytes, sizeof sizes);
    const char* ctext = base_text_keyed(g) ? ctype : bytes + 20;
    double tanjyu = 0, dims[6] = {};
    const int found = kih_sizetanjyu(kzcode, sizes, &tanjyu, dims, ctext);
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "flag=%d kei=%d kzcode=%d target=%d gtarget=%d found=%d\n", flag, boltkei,
                   kzcode, index, gindex, found);
    if (found < 0) return put("ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ", -2);

    std::string basename;
    int kei = boltkei;
    const T_kzm_touroku* grp = kih::registry_at(gindex);
    if (grp && kih::master_kind(grp->sizeFileNo) != 0) {
        if (const T_kzm_base* b = kzm_base.at(found)) {
            basename = qor::cp932::from_field(b->basename, sizeof b->basename);
            if (kei == 0) kei = b->bolt_diameter();
        }
    }
    const std::string abbr = kih::abbreviation(index);
    const std::string bolt = "-" + std::to_string(kei);
    const int unit = flag % 10;
    std::string text;
    switch (g) {
    case 21: case 22: case 23: case 44: case 45:
        if (unit == 1 || unit == 2) text = basename + (with_bolt ? bolt : "");
        else if (unit == 3) text = basename;
        else text = abbr + "-" + basename + (with_bolt ? bolt : "");
        break;
    case 24: case 38: case 39: case 46: case 47: case 48: case 49: case 58: case 59: case 71:
        text = unit >= 1 && unit <= 3 ? basename : abbr + "-" + basename;
        break;
    default: return put("ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ", 0);
    }
    if (unit == 3) text = kih::replace_char(text, '-', 'x');
    if (flag / 10 % 10 == 1) text = kih::replace_char(text, ' ', '\0');
    return put(text, 0);
}

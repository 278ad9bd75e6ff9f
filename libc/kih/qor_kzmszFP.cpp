// qor_kzmszFP: the size text of a six-value section (group 40), named by the
// base name of its size record.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/kih/kih_sizetext.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <string>

int qor_kzmszFP(int flag, int kzcode, const std::int16_t* kzsize, char* out, std::size_t outsize)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    auto put = [&](const std::string& text, int ret) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "OUTPUT FORMAT [%s]\n", text.c_str());
        if (outsize > 0) qor::cp932::copy_to_field(out, outsize, text);
        QOR_DB_OUT;
        return ret;
    };
    const int g = qor_kouzaiQ(kzcode, _KZM);
    int index = -1, gindex = -1;
    if (kih_sizetouroku(kzcode, &index, nullptr, nullptr) != 0 || kih_sizetouroku(g, &gindex, nullptr, nullptr) != 0)
        return put("ｺｳｻﾞｲ ﾅｼ", -1);
    double tanjyu = 0, dims[6] = {};
    const int found = kih_sizetanjyu(kzcode, kzsize, &tanjyu, dims, nullptr);
    if (found < 0) return put("ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ", -2);
    // The base name of the record found; sizes of the size master have none.
    std::string basename;
    const T_kzm_touroku* grp = kih::registry_at(gindex);
    if (grp && kih::master_kind(grp->sizeFileNo) != 0) {
        if (const T_kzm_base* b = kzm_base.at(found))
            basename = qor::cp932::from_field(b->basename, sizeof b->basename);
    }
    int attr[6];
    kih_text_attributes(gindex, attr);
    const char blank[10] = {};
    std::string list[6];
    for (int i = 0; i < 6; ++i) list[i] = kih::value_text(attr[i], kzsize[i], blank);
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "flag=%d kzcode=%d target=%d gtarget=%d found=%d\n", flag, kzcode, index,
                   gindex, found);

    const std::string abbr = kih::abbreviation(index);
    std::string text;
    switch (flag % 10) {
    case 0: text = abbr + "-" + basename; break;
    case 1:
        text = abbr + "-" + basename + " " + list[0] + "x" + list[1] + "x" + list[3] + "x" + list[5];
        break;
    case 2: text = basename; break;
    default: QOR_DB_OUT; return 0;  // other forms write nothing
    }
    if (flag / 10 % 10 == 1) text = kih::replace_char(text, ' ', '\0');
    return put(text, 0);
}

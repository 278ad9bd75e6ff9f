// Work-zone lookups in the adjustment's work-zone list (file 133).
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <cstdint>
#include <string>

namespace {

// The zone count of inp_kanri; 0 when the table is not loaded.
long zone_count()
{
    if (inp_kanri.size() <= static_cast<std::size_t>(KJ_DADKOKULIST_MEMNO)) return 0;
    return inp_kanri[KJ_DADKOKULIST_MEMNO].yuk;
}

}  // namespace

int qor_filkoku(int torif, int torip, const char* nameK, const char* nameA, int* listp)
{
    QOR_DB_IN;
    int dummy = 0;
    if (listp == nullptr) listp = &dummy;
    *listp = 0;
    const long count = zone_count();
    const std::string k = nameK != nullptr ? nameK : "";
    const std::string a = nameA != nullptr ? nameA : "";
    if (QOR_DB_CHK(2)) {
        qor_printf(2, __FILE__, __LINE__, "torif, torip=%d, %d\n", torif, torip);
        qor_printf(2, __FILE__, __LINE__, "nameK=(%s)\n", k.c_str());
        qor_printf(2, __FILE__, __LINE__, "nameA=(%s)\n", a.c_str());
        qor_printf(2, __FILE__, __LINE__, "inp_kanri[KJ_DADKOKULIST_MEMNO].yuk(%ld)\n", count);
    }
    if (k.empty()) {
        QOR_DB_OUT;
        return 1;
    }
    // A count beyond the loaded records stops at the array's end.
    const std::size_t zones = QorValidCount(kj_dadkokulist, count);
    for (std::size_t n = 0; n < zones; ++n) {
        const long i = static_cast<long>(n);
        const T_kj_koku& z = kj_dadkokulist[n];
        const std::string zk = qor::cp932::from_field(z.koku, sizeof z.koku);
        const std::string za = qor::cp932::from_field(z.renban, sizeof z.renban);
        if (QOR_DB_CHK(2))
            qor_printf(2, __FILE__, __LINE__, "kj_dadkokulist[%ld]=(%s)(%s), torino(%d, %d)\n", i, zk.c_str(),
                       za.c_str(), z.torino[0], z.torino[1]);
        if (zk == k && za == a) {
            *listp = static_cast<int>(i);
            break;
        }
    }
    if (QOR_DB_CHK(2)) qor_printf(2, __FILE__, __LINE__, "listp=(%d)\n", *listp);
    QOR_DB_OUT;
    return 0;
}

int qor_filkoku_anyflag(int which)
{
    QOR_DB_IN;
    const long count = zone_count();
    int ret = 0;
    if (count >= 0 && static_cast<std::size_t>(count) <= kj_dadkokulist.size()) {
        for (long i = 0; i < count; ++i) {
            const T_kj_koku& z = kj_dadkokulist[static_cast<std::size_t>(i)];
            const std::int16_t flag =
                which == 0 ? z.flag_a : z.flag_b;
            if (flag == 1) {
                ret = 1;
                break;
            }
        }
    }
    QOR_DB_OUT;
    return ret;
}

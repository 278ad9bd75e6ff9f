// Foundation records of placed foundation beams and strip footings.
#include "dadc/dad_adjust.h"
#include "dadc/dad_pregen_hari.h"

#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb_kiso.h"

#include <cstring>

namespace {

// The first entry of a foundation list whose name is `name`; -1 none.
int kiso_list_find(QorBlock<T_kj_KisoGlist>& list, int memno, const char* name)
{
    int i = 0;
    for (const T_kj_KisoGlist& g : QorValid(list, ntb_inp_entry(memno))) {
        if (std::strncmp(g.name, name, sizeof g.name) == 0) return i;
        ++i;
    }
    return -1;
}

}  // namespace

int dad_PreGenKisoHari(int nKisoOpt, int inp)
{
    T_kj_inphari* in = ntb_inphari(inp);
    if (!in) return 1;
    T_fil_kanriL& entry = inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)];
    const int k = entry.yuk;
    QorResizeArray(kj_Kisoh, k, "kj_Kisoh", "dad_PreGenKisoHari", __LINE__);
    // A slot left by a dropped record holds its old values: start from zero.
    T_kj_Kisoh& rec = kj_Kisoh[static_cast<std::size_t>(k)];
    rec = T_kj_Kisoh{};
    in->harip = -1;
    rec.nListp = -1;
    rec.nYukaPart = -1;
    rec.nYukap = -1;

    char name[sizeof in->name[2] + 1] = {};
    std::memcpy(name, in->name[2], sizeof in->name[2]);
    if (in->nkiso == 1) {
        rec.nType = 1;
        rec.nListp = static_cast<std::int16_t>(kiso_list_find(kj_KisoGlist, KJ_KISOGLIST_MEMNO, name));
    } else {
        rec.nType = 3;
        rec.nListp = static_cast<std::int16_t>(kiso_list_find(kj_KisoNlist, KJ_KISONLIST_MEMNO, name));
    }
    if (rec.nListp < 0 && nKisoOpt != 0) {
        const int n = in->nkiso == 1 ? 623 : in->nkiso == 2 ? 628 : 260;
        double p[2][3];  // by value: the input's points are not aligned
        std::memcpy(p, in->jzahyo, sizeof p);
        dad_Error_Printf(n, 1, inp, "dad_PreGenKisoHari", __LINE__, name, inp, p[0][0], p[0][1], p[0][2], p[1][0],
                         p[1][1], p[1][2]);
        if (dad_hari_check_flags[0] == 1) dad_hari_check_flags[1] = 1;
        return 1;
    }
    std::memcpy(rec.fZahyo, in->xzahyo, sizeof rec.fZahyo);
    rec.nInpp = inp;
    rec.set_kisomasi(0, in->kisomasi[0]);
    rec.set_kisomasi(1, in->kisomasi[1]);
    entry.yuk = k + 1;
    return 0;
}

// qor_boltw: the length under head of a bolt for a grip, and the weight of one bolt.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <string>

namespace {

// The name of grade kik (1-based), read bounded by its 16 bytes; empty when none.
std::string grade_name(int kik)
{
    const T_mas_kikaku* k = ntb_kikaku(kik - 1);
    return k ? qor::cp932::from_field(k->name, sizeof k->name) : std::string();
}

}  // namespace

int qor_boltw(int splflg, int hock, int* acitainfo, int kzcode, int kik, int kei, double grip, int factor,
              int rndmode, int* kubi, double* weight)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " splflg       = %d\n", splflg);
        qor_printf(2, __FILE__, __LINE__, " hock         = %d\n", hock);
        qor_printf(2, __FILE__, __LINE__, " kzcode,kik,kei = %d %d %d\n", kzcode, kik, kei);
        qor_printf(2, __FILE__, __LINE__, " 締付け板厚   = %f\n", grip);
    }
    *kubi = 0;
    *weight = 0;
    for (int i = 0; i < 4; ++i) acitainfo[i] = 0;
    const int g = _KQ(kzcode, _KZM);
    if (g == KZM_GRIPBOLT_CODE) {
        *kubi = qor::to_int32(grip);
        QOR_DB_OUT;
        return 0;
    }
    const std::int16_t size[4] = {static_cast<std::int16_t>(kei), 0, 0, 0};
    double tanjyu = 0;
    double dims[6] = {};
    const int idx = kih_sizetanjyu(_KQ(kzcode, 2), size, &tanjyu, dims, nullptr);
    const T_kzm_size* rec = idx >= 0 && static_cast<std::size_t>(idx) < kzm_size.size() ? &kzm_size[static_cast<std::size_t>(idx)] : nullptr;
    if (!rec) {
        qor_printf(1, __FILE__, __LINE__, "%s   径%d が不適当です \n", "qor_boltw", kei);
        QOR_DB_OUT;
        return -1;
    }
    int yplus = 0, yplus2 = 0;
    const T_kj_comspec* spec = ntb_comspec();
    if (g == KZM_HTB_CODE && kik >= 1 && spec) {
        const bool spl = splflg == 1;
        yplus = spl ? spec->bolt_other_spl : 0;
        // Later matches override: "12GSHTB" also contains "SHTB".
        const std::string name = grade_name(kik);
        if (name.find("F8T") != std::string::npos || name.find("F10T") != std::string::npos)
            yplus = spl ? spec->bolt_f10t_spl : spec->bolt_f10t;
        if (name.find("SHTB") != std::string::npos) {
            yplus = 0;
            yplus2 = spl ? spec->bolt_shtb_spl : spec->bolt_shtb;
        }
        if (name.find("12GSHTB") != std::string::npos) {
            yplus = 0;
            yplus2 = spl ? spec->bolt_12g_spl : spec->bolt_12g;
        }
    }
    double nutw = rec->f[1];
    if (g == KZM_ANCHOR_CODE) {
        int nut = 0;
        qor_ancnut(KZM_ANCHOR_CODE, 0, &nut);
        nutw = rec->f[3] * nut;
    }
    const double yocyo = yplus + rec->f[3] + yplus2;
    const double len = factor * yocyo + grip;
    *kubi = qor_round(len, rndmode);
    if (rec->f[4] > *kubi) *kubi = qor::to_int32(rec->f[4]);
    double tanw = 0;
    const int found = g == KZM_HTB_CODE ? qor_bolttanjyu(KZM_HTB_CODE, kik, kei, *kubi, &tanw) : -1;
    if (*kubi <= 0) *weight = 0;
    else if (found == 0) *weight = tanw;
    else *weight = (*kubi * tanjyu + nutw) / 1000;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " 首下長さ(丸め後) = %d\n", *kubi);
        qor_printf(2, __FILE__, __LINE__, " ﾎﾞﾙﾄ重量(kg)     = %f\n", *weight);
    }
    QOR_DB_OUT;
    return 0;
}

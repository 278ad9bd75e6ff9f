// qor_mabacutpanel: the cut plane of a stud end that stands on the
// diaphragm of a panel zone.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"
#include "platform/reset.h"

namespace {
// The missing base entry is reported once per run.
bool g_base_logged = false;
const bool g_registered = qor::register_reset([] { g_base_logged = false; });
}  // namespace

void qor_mabacutpanel(int colm, int base, int seflg, double* cutp, double* cutv)
{
    using namespace ntbvec;
    QOR_DB_IN;
    (void)g_registered;
    if (base < 0) {
        if (!g_base_logged) {
            g_base_logged = true;
            qor_printf(5, __FILE__, __LINE__, "★要修正 base(%d)\n", base);
        }
        QOR_DB_OUT;
        return;
    }
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return;
    }
    const std::int32_t* tor = seflg == 0 ? c->storif : c->etorif;
    const int ttyp = tor[0], tori = tor[1];
    const T_kj_panelz* pz = ttyp == 9 && tori >= 0 ? ntb_panelz(tori) : nullptr;
    const T_kj_diadetail* d = pz != nullptr && pz->diafp >= 0 ? ntb_diadetail(pz->diafp) : nullptr;
    if (d == nullptr) {
        QOR_DB_OUT;
        return;
    }
    const ZxPoint3d dxyz = pt(d->xyz);
    const ZxVector3d diav = pt(d->hvec);
    ZxPoint3d ctp{};
    // A stud line along the diaphragm meets it nowhere: the plane stays.
    if (zxe030a(dxyz, diav, pt(cutp), pt(cutv), 1e-6, &ctp) != 0) {
        QOR_DB_OUT;
        return;
    }
    double cp[3], dv[3];
    put(ctp, cp);
    put(diav, dv);
    double clear = 0.0;
    if (c->tugitype[seflg] == 1) {
        int syu = 0, kjo = 0, mai = 0;
        if (const T_kj_hashiralist* l = ntb_hashiralist(c->clistp)) qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
        int wmen = 0, cutkjo = 0, kind = 0;
        qor_mabaOsame(colm, seflg, &wmen);
        qor_mabacuttype(colm, seflg, &cutkjo, &kind);
        if (cutkjo < 2) {
            qor_maba_clear(cp, dv, colm, seflg, kjo, wmen, &clear);
        } else {
            double wp[3], wv[3];
            qor_mabacut_wendal(cutkjo, cp, dv, colm, seflg, wp, wv, &clear);
        }
        qor_mabatopcut(colm, c->clistp, seflg, cp, dv);
    } else if (c->tugitype[seflg] == 2) {
        if (const T_kj_chukyaku* b = ntb_chukyaku(base))
            clear = static_cast<double>(qor::tenths_mul(static_cast<float>(b->plate[0])));
    }
    put(add(pt(cp), diav, clear), cutp);
    put(diav, cutv);
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "colm,base,seflg,clear=%d %d %d %f\n", colm, base, seflg, clear);
        qor_printf(1, __FILE__, __LINE__, "cutp=%f %f %f\n", cutp[0], cutp[1], cutp[2]);
        qor_printf(1, __FILE__, __LINE__, "cutv=%f %f %f\n", cutv[0], cutv[1], cutv[2]);
    }
    QOR_DB_OUT;
}

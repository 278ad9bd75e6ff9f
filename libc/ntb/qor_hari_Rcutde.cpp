// qor_hari_Rcutde: the cut point of a straight beam end at a curved beam and
// the signed distance of a given point's crossing from that cut.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
using namespace ntbvec;

// The joint type at end seflg of a beam, as seen from that end; -1 without
// a joint-list entry.
int end_joint_type(int hari, int seflg)
{
    const T_kj_harih* h = ntb_harih(hari);
    const int jec = qor_harijnt_LCR(hari, h->glist, seflg);
    const T_kj_tugitelist* j = jec >= 0 && jec < 3 ? ntb_tugitelist(h->jlist[jec]) : nullptr;
    return j != nullptr ? qor_harijnttype_dir(hari, seflg, j->jtype) : -1;
}

// The section form of a beam's section at end seflg; 0 without a list entry.
int end_form(int hari, int seflg)
{
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* l = ntb_harilist(h->glist);
    const int slot = qor_hari_LCR(h->glist, seflg);
    int syu = 0, kjo = 0, mai = 0;
    if (l != nullptr && slot >= 0 && slot < 3) qor_kouzai(_KQ(l->su[slot].kcode, _KZM), &syu, &kjo, &mai);
    return kjo;
}
}  // namespace

int qor_hari_Rcutde(int mode, int hari, int seflg, int tori, const double* point, double* de, double* cutp,
                    double* basep)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *de = 0.0;
    int hoko = 0, gas = 0, yoko = 0, Rhari = 0;
    if (ntb_harih(tori) != nullptr) qor_harizoku(tori, &hoko, &gas, &yoko, &Rhari);
    if (mode == 1 || Rhari == 0 || ntb_harih(hari) == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return 0;
    }
    const int kjo = end_form(hari, seflg);
    const int jtype = end_joint_type(hari, seflg);
    double pt1[10][3] = {};
    for (int k = 0; k < 3; ++k) pt1[0][k] = point[k];
    double crz[3][3] = {};
    int corner = 0;
    double dist = 0.0;
    if ((kjo == 2 || kjo == 3) && (jtype == 3 || jtype == 4 || jtype == 9 || jtype == 10)) {
        // An end plate on a tube or pipe: the axis crossing and its face direction.
        qor_Rharicross(1, hari, seflg, 0, 0, pt1, tori, crz, &corner, &dist);
        const ZxPoint3d p = pt(crz[0]);
        const ZxVector3d t = pt(crz[1]);
        const int f = qor_Rharicross(2, hari, seflg, 0, 0, pt1, tori, crz, &corner, &dist);
        *de = std::fabs(dot(sub(pt(crz[0]), p), t));
        if (f == 0) *de = -*de;
        put(p, cutp);
        put(p, basep);
        if (trace) qor_printf(2, __FILE__, __LINE__, "special: de=%f face=%d\n", *de, f);
        QOR_DB_OUT;
        return 1;
    }
    double u[3], v[3], w[3];
    qor_brazahyokei(hari, seflg, u, v, w);
    int n = 0;
    double gtz[2 * HARI_OUTLINE_PLACES][3], cen[2][3];
    qor_harigaikei(hari, 0, 0, nullptr, &n, gtz, cen);
    double a[3][3] = {}, b[3][3] = {};
    int ca = 0, cb = 0;
    double da = 0.0, db = 0.0;
    qor_Rharicross(mode, hari, seflg, 0, seflg, gtz, tori, a, &ca, &da);
    qor_Rharicross(mode, hari, seflg, 1, seflg, gtz, tori, b, &cb, &db);
    const ZxVector3d nrm = unit(cross(dir(pt(a[0]), pt(a[1])), dir(pt(a[0]), pt(b[0]))));
    const bool useA = db > da;
    const ZxPoint3d q = useA ? pt(a[ca]) : pt(b[cb]);
    const ZxPoint3d g = useA ? pt(a[2]) : pt(b[2]);
    const int f = qor_Rharicross(2, hari, seflg, 0, 0, pt1, tori, crz, &corner, &dist);
    double d = std::fabs(dot(sub(pt(crz[0]), q), nrm));
    if (f == 1) d = -d;
    ZxPoint3d x{};
    if (zxe030a(q, nrm, g, pt(u), qor::kTolBatch, &x) != 0) {
        // The end axis runs along the cut plane: no cut point.
        if (trace) qor_printf(2, __FILE__, __LINE__, "axis parallel to the cut plane\n");
        QOR_DB_OUT;
        return 0;
    }
    *de = d;
    put(x, cutp);
    put(g, basep);
    if (trace) qor_printf(2, __FILE__, __LINE__, "general: de=%f face=%d\n", *de, f);
    QOR_DB_OUT;
    return 1;
}

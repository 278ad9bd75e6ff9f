// qor_haricenter_hawase: places an end of a beam segment at a face of its gable partner.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_plane3d.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

namespace {
constexpr unsigned kYokoBit = 5;  // buzaiflg[0]: beam used sideways

// The joint-list plate thickness of the partner's joint at its start, or at
// its end when the start has no ordinary joint; 0 when neither has.
double partner_plate(int tori, const T_kj_harih& t)
{
    int e = 0;
    if (t.tugitype[0] > 1) {
        if (t.tugitype[1] > 1) return 0.0;
        e = 1;
    }
    const int slot = qor_harijnt_LCR(tori, t.glist, e);
    const int jl = slot >= 0 && slot <= 2 ? t.jlist[slot] : -1;
    const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
    return j != nullptr ? static_cast<double>(static_cast<float>(j->gase[0]) * 0.1f) : 0.0;
}
}  // namespace

// Records the alignment error of an end on a joining or apex plate of its partner.
void qor_haricenter_plate_error(const T_kj_harih& h, const char* caller, int line)
{
    dad_Error_Printf(QOR_DAD_ERR_ALIGN_PLATE, 1, h.inpP, caller, line, h.inpP);
}

void qor_haricenter_hawase(int seflg, int hari, int tori, double* cs, double* ce, int* ntype, int* ret)
{
    using namespace ntbvec;
    *ret = 1;
    *ntype = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_inphari* in = h != nullptr ? ntb_inphari(h->inpP) : nullptr;
    const T_kj_harih* t = tori >= 0 ? ntb_harih(tori) : nullptr;
    if (in == nullptr || seflg < 0 || seflg > 1) return;
    *ntype = in->neraitype[seflg];
    const double* ofs = seflg == 0 ? in->stidos : in->stidoe;
    double X = ofs[0], Y = ofs[1];
    const int kind = in->awasetype(seflg);
    const int aim = *ntype;
    if ((aim != 1 && aim != 3 && aim != 4) || t == nullptr) return;
    double* ss = seflg == 0 ? cs : ce;
    const double* ee = seflg == 0 ? ce : cs;
    const ZxVector3d u = dir(pt(ss), pt(ee));
    const int pos = qor_haripos_zone(tori, ss);
    if (pos == 2 || pos == 12 || pos == 50) {
        qor_haricenter_plate_error(*h, "qor_haricenter_hawase", __LINE__);
        return;
    }
    int zone = 0, hon = 0, d = 0;
    qor_hari_dir(pos, &zone, &hon, &d);
    const bool yoko2 = qor_bit_get(t->buzaiflg[0], kYokoBit) != 0;
    const int ud2 = t->udflg;
    const int cls = qor_harilist_group(t->glist, 0);
    const T_kj_harilist* l2 = ntb_harilist(t->glist);
    const int k = qor_hari_LCR(t->glist, 2);
    const double H = l2 != nullptr && k >= 0 && k <= 2 ? l2->size[k][0] : 0.0;
    const double B = l2 != nullptr && k >= 0 && k <= 2 ? l2->size[k][1] : 0.0;
    const bool flip = (yoko2 && ud2 == 0 && qor_group_yoko_turns(cls)) || (!yoko2 && ud2 == 1 && qor_group_ud_turns(cls));
    if (flip) Y = -Y;
    const double tp = partner_plate(tori, *t);
    const bool paired = cls == 9 || cls == 11 || cls == 42;
    const double wide = paired ? B + tp / 2.0 : (cls == 12 ? B : B / 2.0);
    double tl = 0, yl = 0;
    ZxVector3d tvec{}, yvec{};
    if (!yoko2) {
        yl = H / 2.0;
        tl = wide;
        tvec = pt(t->buzaiz[hon][1]);
        yvec = pt(t->buzaiz[hon][2]);
    } else {
        tl = H / 2.0;
        yl = wide;
        tvec = pt(t->buzaiz[hon][2]);
        yvec = pt(t->buzaiz[hon][1]);
    }
    if (flip) yl = -yl;
    if (aim == 3) tl = 0.0;
    if (dot(u, tvec) < 0.0) tvec = neg(tvec);
    const ZxPoint3d ref = pt(t->cntz[3 * hon]);
    const ZxPoint3d xp = aim == 1 ? add(ref, tvec, -tl) : (aim == 4 ? add(ref, tvec, tl) : ref);
    const ZxPoint3d xxp = add(xp, tvec, X);
    const ZxPoint3d yyp = add(ref, yvec, yl + Y);
    ZxVector3d vv = unit(ZxVector3d{-u.y, u.x, 0.0});  // horizontal, square to u
    if (kind == 3) vv = pt(t->buzaiz[hon][0]);
    const ZxPoint3d o[3] = {xxp, yyp, pt(ss)};
    const ZxVector3d n[3] = {tvec, yvec, vv};
    ZxPoint3d q{};
    if (geo_intersect_three_planes_3d(o, n, qor::kTolBatch, &q) != 0) return;
    if (kind == 1) q.z = h->xzahyo[seflg][2] + Y;
    if (kind == 2) q.z = Y;
    put(q, ss);
    *ret = 0;
}

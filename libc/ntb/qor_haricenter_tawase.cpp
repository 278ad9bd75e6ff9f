// qor_haricenter_tawase: places an aimed end of a beam segment.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "platform/numeric.h"

namespace {
// The roof face at an end: the start's second, else first entry; the end's
// eighth, else seventh, fourth or third. -1 none.
int end_face(const T_kj_harih& h, int seflg)
{
    static constexpr int kStart[] = {1, 0};
    static constexpr int kEnd[] = {7, 6, 3, 2};
    if (seflg == 0) {
        for (int i : kStart)
            if (h.yanep[i] >= 0) return h.yanep[i];
    } else {
        for (int i : kEnd)
            if (h.yanep[i] >= 0) return h.yanep[i];
    }
    return -1;
}
}  // namespace

int qor_haricenter_tawase(int seflg, int hari, int* ntype, double* cs, double* ce)
{
    using namespace ntbvec;
    *ntype = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_inphari* in = h != nullptr ? ntb_inphari(h->inpP) : nullptr;
    if (in == nullptr || seflg < 0 || seflg > 1) return 1;
    *ntype = in->neraitype[seflg];
    if (*ntype != 2) return 1;
    const double* ofs = seflg == 0 ? in->stidos : in->stidoe;
    double* ss = seflg == 0 ? cs : ce;
    const double* ee = seflg == 0 ? ce : cs;
    ZxVector3d vv = sub(pt(ee), pt(ss));
    vv.z = 0.0;
    vv = unit(vv);
    ZxPoint3d pp = add(pt(ss), vv, ofs[0]);
    ZxVector3d vv2{0.0, 0.0, 1.0};
    const int kind = in->awasetype(seflg);
    const int face = end_face(*h, seflg);
    const T_kj_inpYmen* f = face >= 0 ? QorValidAt(kj_inpYmen, ntb_inp_entry(KJ_INPYMEN_MEMNO), face) : nullptr;
    if ((kind == 0 || kind == 3) && f != nullptr) {
        const ZxVector3d n = pt(f->menvec2);
        ZxPoint3d cut{};
        if (zxe030a(pt(f->hvec2ten), n, pp, ZxVector3d{0.0, 0.0, 1.0}, qor::kTolBatch, &cut) == 0) pp = cut;
        if (kind == 3) vv2 = n;
    }
    put(add(pp, vv2, ofs[1]), ss);
    return 0;
}

// dad_HariLevel, dad_harifix_level, dad_Haritkeijyo: the levels of a beam's
// top at its nodes, against its storey line and its slope reference points.
#include "dadc/dad_members.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>
#include <cstdlib>

namespace {

ZxPoint3d pt(const double (&p)[3]) { return {p[0], p[1], p[2]}; }

double dist(const ZxPoint3d& a, const ZxPoint3d& b)
{
    double d = 0.0;
    return zx_dist3d_xyz(a.x, a.y, a.z, b.x, b.y, b.z, &d);
}

// The distance from the centre line to the top of beam b (half its depth
// when upright) and the list position that gives it.
double top_offset(int b, const T_kj_harih& h, int* pos)
{
    const int e = qor_hari_LCR(h.glist, 2);
    *pos = e;
    const T_kj_harilist* list = ntb_harilist(h.glist);
    if (!list || e < 0 || e > 2) return 0.0;
    const double H = list->size[e][0];
    const double B = list->size[e][1];
    if (qor::rec::flag_bit(h.buzaiflg[0], 5)) {  // used on its side
        int syu = 0;
        int s = 0;
        int m = 0;
        qor_kouzai(qor_kouzaiQ(list->su[e].kcode, 4), &syu, &s, &m);
        double zai = std::abs(m) * B / 2.0;
        if (m == 2 && s >= 4 && s <= 7) {
            const int n = qor_harijnt_LCR(b, h.glist, 2);
            const int ji = n >= 0 && n < 3 ? h.jlist[n] : -1;
            const T_kj_tugitelist* joint = ji >= 0 ? ntb_tugitelist(ji) : nullptr;
            const bool both_based = h.tugitype[0] >= 2 && h.tugitype[1] >= 2;
            if (joint && !both_based) zai += static_cast<double>(static_cast<float>(joint->gase[0]) * 0.1f) / 2.0;
        } else if (s == 3) {
            zai = std::abs(m) * H / 2.0;
        }
        return zai;
    }
    double zai = H / 2.0;
    const T_kj_comspec* spec = ntb_comspec();
    if (h.larger_end_off() != 1 && spec && spec->stlvspec == 1) {
        if (qor_db_chk(3, __FILE__, __LINE__)) qor_printf(3, __FILE__, __LINE__, " stlvspec : %d\n", spec->stlvspec);
        for (int end = 0; end < 2; ++end) {
            int ud = 0;
            if ((std::abs(qor_hunchari(b, end, &ud)) / 10) % 10 != 0) continue;
            const int ee = qor_hari_LCR(h.glist, end);
            if (ee < 0 || ee > 2) continue;
            if (list->size[ee][0] / 2.0 > zai) {
                zai = list->size[ee][0] / 2.0;
                *pos = ee;
            }
        }
    }
    return zai;
}

// One segment k of beam h: its levels written into the beam.
void segment_levels(T_kj_harih& h, int k, double zai, double g)
{
    const bool gable = qor::rec::flag_bit(h.buzaiflg[0], 4);
    const bool yoko = qor::rec::flag_bit(h.buzaiflg[0], 5);
    ZxVector3d u = pt(h.buzaiz[k][yoko ? 1 : 2]);
    if (u.z < 0) u = {-u.x, -u.y, -u.z};
    const ZxVector3d axis = pt(h.buzaiz[k][0]);
    ZxVector3d nrm{axis.x, axis.y, 0.0};
    if (std::hypot(nrm.x, nrm.y) == 0.0) return;  // a vertical piece has no node planes
    zx_normalize3d(&nrm);
    ZxPoint3d t1;
    ZxPoint3d t2;
    zx_move_point3d(pt(h.cntz[2 * k]), u, 1, zai, &t1);
    zx_move_point3d(pt(h.cntz[2 * k + 1]), u, 1, zai, &t2);
    const ZxPoint3d o0 = pt(h.zahyo[gable && k == 1 ? 2 : 0]);
    const ZxPoint3d o1 = pt(h.zahyo[gable && k == 0 ? 2 : 1]);
    ZxPoint3d x0;
    ZxPoint3d x1;
    zx_line_plane_point3d(o0, nrm, t1, axis, &x0);
    zx_line_plane_point3d(o1, nrm, t2, axis, &x1);
    const int a = 2 * k;
    const int b = 2 * k + 1;
    h.kailevel[a] = x0.z - g;
    h.kailevel[b] = x1.z - g;
    h.kobailevel[a] = x0.z - h.dzahyo[gable && k == 1 ? 2 : 0][2];
    h.kobailevel[b] = x1.z - h.dzahyo[gable && k == 0 ? 2 : 1][2];
    h.kailevellen[k] = dist({x0.x, x0.y, x0.z - h.kailevel[a]}, {x1.x, x1.y, x1.z - h.kailevel[b]});
    const ZxPoint3d p0{x0.x, x0.y, x0.z - h.kobailevel[a]};
    const ZxPoint3d p1{x1.x, x1.y, x1.z - h.kobailevel[b]};
    const double len = dist(p0, p1);
    h.kobailevellen[k] = len;
    double d0 = std::abs(h.kobailevel[a]);
    double d1 = std::abs(h.kobailevel[b]);
    if (len > 0.0) {
        const ZxVector3d v{(p1.x - p0.x) / len, (p1.y - p0.y) / len, (p1.z - p0.z) / len};
        zx_point_line_dist3d(x0, p0, v, &d0);
        zx_point_line_dist3d(x1, p0, v, &d1);
    }
    h.kobaiPlevel[a] = h.kobailevel[a] < 0 ? -d0 : d0;
    h.kobaiPlevel[b] = h.kobailevel[b] < 0 ? -d1 : d1;
}

}  // namespace

int dad_Haritkeijyo()
{
    QOR_DB_IN;
    QOR_DB_OUT;
    return 0;
}

int dad_HariLevel()
{
    QOR_DB_IN;
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        T_kj_harih& h = beams[i];
        const T_kj_kihtouri* storey = QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), h.kai);
        if (!storey) continue;
        int pos = 0;
        const double zai = top_offset(static_cast<int>(i), h, &pos);
        for (int k = 0; k < 2; ++k) segment_levels(h, k, zai, storey->glz);
    }
    QOR_DB_OUT;
    return 0;
}

void dad_harifix_level(int hari, double* level, int* pos, double* zai, int* kind1, int* kind2, double* value1,
                       double* value2)
{
    *level = 0.0;
    *pos = -1;
    *zai = 0.0;
    *kind1 = *kind2 = 0;
    *value1 = *value2 = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (!h) return;
    if (h->torip[2] == 3) {
        const T_kj_kihtouri* z = QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), h->torip[3]);
        if (z && qor::rec::flag_bit(z->flag, 1)) *level = z->value;
    } else {
        const T_kj_subtouri* z = ntb_subtouriz(h->torip[3]);
        if (z && qor::rec::flag_bit(z->flag, 1)) *level = z->value;
    }
    *zai = top_offset(hari, *h, pos);
    const T_kj_inphari* inp = ntb_inphari(h->inpP);
    if (!inp) return;
    *kind1 = inp->lvlkind1;
    *kind2 = inp->lvlkind2;
    if (*kind1 == 3 && inp->moyap == -1) *kind1 = 0;
    if (*kind2 == 3 && inp->moyap == -1) *kind2 = 0;
    *value1 = inp->lvlval1;
    *value2 = inp->lvlval2;
    if (*kind1 == 4) {
        *kind1 = 1;
        if (inp->lvlbase[0] == 2) *value1 -= h->xzahyo[0][2];
    }
    if (*kind2 == 4) {
        *kind2 = 1;
        if (inp->lvlbase[1] == 2) *value2 -= h->xzahyo[1][2];
    }
}

// The centre-line reset of beams: knees of gable beams and ridge ends moved
// onto the intersections of their pieces, and beams shifted at gable joints.
#include "dadc/dad_members.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kMeet = static_cast<double>(0.001f);  // 3D intersections
constexpr double kTol = static_cast<double>(0.1f);     // side test and shifts

ZxPoint3d point(const double* p) { return {p[0], p[1], p[2]}; }
void store(double* p, const ZxPoint3d& q)
{
    p[0] = q.x;
    p[1] = q.y;
    p[2] = q.z;
}
ZxSeg3d piece(const T_kj_harih& h, int k) { return {point(h.cntz[2 * k]), point(h.cntz[2 * k + 1])}; }

// The intersection of two pieces; false when there is none, and when either
// piece is shorter than the tolerance (it has no direction to meet along).
bool meet(const ZxSeg3d& a, const ZxSeg3d& b, ZxPoint3d* at, int* status)
{
    *status = 1;
    double la = 0.0, lb = 0.0;
    if (zx_dist3d(a.p1, a.p2, &la) < kMeet || zx_dist3d(b.p1, b.p2, &lb) < kMeet) return false;
    zx_seg_intersect3d(1, a, b, kMeet, at, status);
    return *status == 0;
}

// Both axis blocks again from the centre points: u along each piece, w = u x v.
void axes(T_kj_harih& h)
{
    for (int k = 0; k < 2; ++k) {
        ZxVector3d u{h.cntz[2 * k + 1][0] - h.cntz[2 * k][0], h.cntz[2 * k + 1][1] - h.cntz[2 * k][1],
                     h.cntz[2 * k + 1][2] - h.cntz[2 * k][2]};
        if (u.x == 0.0 && u.y == 0.0 && u.z == 0.0) continue;
        zx_normalize3d(&u);
        const ZxVector3d v = point(h.buzaiz[k][1]);
        ZxVector3d w{};
        zx_cross3d(u, v, &w);
        store(h.buzaiz[k][0], u);
        store(h.buzaiz[k][2], w);
    }
}

void trace(const char* head)
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t j = 0; j < beams.size(); ++j) {
        const T_kj_harih& h = beams[j];
        qor_printf(2, __FILE__, __LINE__, head, static_cast<int>(j));
        qor_printf(2, __FILE__, __LINE__, "cntz[0][1]=%f %f %f - %f %f %f\n", h.cntz[0][0], h.cntz[0][1],
                   h.cntz[0][2], h.cntz[1][0], h.cntz[1][1], h.cntz[1][2]);
        qor_printf(2, __FILE__, __LINE__, "cntz[2][3]=%f %f %f - %f %f %f\n", h.cntz[2][0], h.cntz[2][1],
                   h.cntz[2][2], h.cntz[3][0], h.cntz[3][1], h.cntz[3][2]);
    }
}
}  // namespace

int ResetSetgoCntz(int hari, int side, int gas)
{
    if (side != 1 && side != 2) return -1;
    T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return 0;
    const int f = side == 1 ? h->storif[3] : h->etorif[3];
    if (f == -1) return 0;
    const T_kj_harih* other = ntb_harih(f);
    const int own = side == 1 ? 0 : 1;
    const int set = side == 1 ? 0 : 3;
    const int twin = side == 1 ? 2 : 1;
    const bool trace_on = QOR_DB_CHK(2);
    ZxPoint3d at{};
    int status = 1;
    const bool ok = other != nullptr && meet(piece(*h, own), piece(*other, std::abs(other->setgo) == 1 ? 0 : 1), &at,
                                             &status);
    if (trace_on) {
        qor_printf(2, __FILE__, __LINE__, "ANS %f %f %f\n", at.x, at.y, at.z);
        qor_printf(2, __FILE__, __LINE__, "rc=%d\n", status);
    }
    if (!ok) {
        if (h->setgo > 0) dad_Error_Printf(387, 1, hari, "ResetSetgoCntz", 60, hari, f);
        h->set_setgochk(0);
        return 0;
    }
    store(h->cntz[set], at);
    if (gas != 1) store(h->cntz[twin], at);
    axes(*h);
    return 0;
}

void dad_Reset_Cntz_Shift(int j, const DadTpos& tpos)
{
    T_kj_harih* h = ntb_harih(j);
    if (h == nullptr || !tpos) return;
    int hoko = 0, gas = 0, yoko = 0, rhari = 0;
    qor_harizoku(j, &hoko, &gas, &yoko, &rhari);
    if (rhari == 1 || yoko == 1) return;
    double b = 0.0;
    for (int k = 0; k < 2; ++k) {
        if (h->gasend[k] == 0) continue;
        double d = 0.0;
        const int p = tpos(1, j, k, &d);
        if (p == 2 || p == 12) {
            h->gasend[k] = static_cast<std::int16_t>(h->gasend[k] + 10);
        } else if (p != 50) {
            continue;
        }
        if (b != 0.0) {
            if (std::fabs(d) > kTol) dad_Error_Printf(388, 1, j, "dad_Reset_Cntz", 200, j);
            return;
        }
        const ZxPoint3d old = point(h->cntz[0]);
        const ZxVector3d v = point(h->buzaiz[k][1]);
        for (auto& c : h->cntz) {
            ZxPoint3d moved{};
            zx_move_point3d(point(c), v, 1, d, &moved);
            store(c, moved);
        }
        ZxVector2d u{h->buzaiz[k][0][0], h->buzaiz[k][0][1]};
        const double len = std::hypot(u.x, u.y);
        int side = 0;
        if (len > 0.0) {
            u.x /= len;
            u.y /= len;
            zx_line_side2d({h->cntz[0][0], h->cntz[0][1]}, {old.x, old.y}, u, kTol, &side);
        }
        const double z0 = h->zure[0] + side * d, z1 = h->zure[1] + side * d;
        h->zure[0] = z0;
        h->zure[1] = z1;
        b = d;
    }
}

int dad_Reset_Cntz(const DadTpos& tpos)
{
    QOR_DB_IN;
    const bool trace_on = QOR_DB_CHK(2);
    if (trace_on) trace("変更前梁cntz [%d]\n");
    const int n = static_cast<int>(QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size());
    for (int j = 0; j < n; ++j) {
        T_kj_harih& h = *ntb_harih(j);
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(j, &hoko, &gas, &yoko, &rhari);
        if (rhari == 1) continue;
        if (gas == 1 && (h.kneeflg() == 1 || h.kneeflg() == 2)) {
            ZxPoint3d at{};
            int status = 1;
            if (meet(piece(h, 0), piece(h, 1), &at, &status)) {
                store(h.cntz[1], at);
                store(h.cntz[2], at);
                axes(h);
            } else {
                dad_Error_Printf(386, 1, j, "dad_Reset_Cntz", 120, j);
                h.set_kneeflg(0);
            }
        }
        if (h.setgo != 0 && (h.setgochk() == 1 || h.setgochk() == 2)) ResetSetgoCntz(j, std::abs(h.setgo), gas);
    }
    for (int j = 0; j < n; ++j) dad_Reset_Cntz_Shift(j, tpos);
    if (trace_on) trace("変更後梁cntz [%d]\n");
    QOR_DB_OUT;
    return 0;
}

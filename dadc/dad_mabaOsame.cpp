// dad_mabaOsame: from which plan direction a stud end is fitted, and whether
// its web axis or its flange axis is used.
#include "dadc/dad_members.h"

#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_column.h"

#include <cmath>

namespace {

// Direction index by [ic][id]; -1 asks for the job settings' default.
constexpr int kTableA[3][3] = {{-1, -1, -1}, {-1, 0, 2}, {-1, 1, 3}};
constexpr int kTableB[3][3] = {{-1, -1, -1}, {-1, 0, 0}, {-1, 1, 1}};
constexpr double kDir[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// cos 45 degrees minus and plus 0.001 in single precision.
constexpr double kBandLow = 0.7071 - static_cast<double>(0.001f);
constexpr double kBandHigh = 0.7071 + static_cast<double>(0.001f);

bool selector(int v) { return v >= 0 && v <= 2; }

}  // namespace

int dad_mabaOsame(int colm, int end, int* ir)
{
    *ir = 0;
    int e = end;
    int k = 0;
    qor_getmabasijino(&e, &k);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (!c) return 1;
    const T_kj_inphashira* inp = ntb_inphashira(c->inphaship);
    int ic = 0;
    int id = 0;
    if (inp) {
        if (e == 0) {
            ic = inp->ic;
            id = inp->id;
        } else if (e == 1) {
            ic = inp->ic2;
            id = inp->id2;
        } else if (k >= 0 && k < 5) {
            ic = inp->sijiic[k];
            id = inp->sijiid[k];
        }
    }
    const T_kj_hashiralist* list = ntb_hashiralist(c->clistp);
    const int code = list ? list->kcode : 0;
    int syu = 0;
    int kjo = 0;
    int mai = 0;
    qor_kouzai(qor_kouzaiQ(code, 4), &syu, &kjo, &mai);
    const bool set = kjo == 1 || kjo == 4 || kjo == 6 || kjo == 32 || mai == 2;

    // Selectors outside 0..2 count as unset, like 0.
    int h = -1;
    if (selector(ic) && selector(id)) h = set ? kTableB[ic][id] : kTableA[ic][id];
    double wx = c->buzaiz[1][0];
    double wy = c->buzaiz[1][1];
    zx_normalize2d_xy(&wx, &wy);
    const int g = qor_kouzaiQ(qor_kouzaiQ(code, 0), 4);
    const T_kj_comspec* spec = ntb_comspec();
    if (h < 0) {
        // Defaults outside 0..3 count as 0.
        auto fit = [](int v) { return v >= 0 && v <= 3 ? v : 0; };
        if (set) {
            const int t = fit(spec ? spec->mabaosame[0] : 0);
            h = t % 2;
            if ((g == 7 || g == 10) && mai == 1 && (t == 2 || t == 3)) {
                const int kaiten = inp ? inp->kaiten : 0;
                h = kaiten == 0 || kaiten == 270 ? 1 : 0;
            }
        } else {
            h = fit(spec ? spec->mabaosame[1] : 0);
        }
    }
    if (set && std::abs(wx) < kBandLow) h += 2;
    const double tx = kDir[h][0];
    const double ty = kDir[h][1];
    double scl = tx * wx + ty * wy;
    const double d = std::abs(scl);
    if (d >= kBandLow && d <= kBandHigh) {
        *ir = set || h == 0 || h == 1 ? 0 : 1;
    } else {
        *ir = d < kBandLow ? 1 : 0;
    }
    if (*ir == 1) scl = tx * c->buzaiz[2][0] + ty * c->buzaiz[2][1];
    return scl > 0 ? 1 : -1;
}

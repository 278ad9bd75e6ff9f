// Lookups shared by the member pre-generation steps: the direction class of
// a plan direction, the grid line through a point, the storey of the nearest
// node level; and the adjustment's error flag.
#include "dadc/dad_pregen.h"

#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/reset.h"

#include <cmath>
#include <numbers>

int dad_errflg = 0;
int dad_errmode = 0;

namespace {
const bool g_registered = qor::register_reset([] {
    dad_errflg = 0;
    dad_errmode = 0;
});
constexpr double kTol = static_cast<double>(0.1f);
constexpr double kDiag = 0.001;
}  // namespace

void dad_raise_errflg()
{
    if (dad_errmode == 1) dad_errflg = 1;
}

void geo_direction_along_y_2d(double dx, double dy, int* flag)
{
    double a = 0.0;
    zx_signed_angle2d_xy(1.0, 0.0, dx, dy, &a);
    constexpr double q = std::numbers::pi / 4.0;
    *flag = (a > q + kDiag && a < 3.0 * q - kDiag) || (a > -3.0 * q + kDiag && a < -q - kDiag) ? 1 : 0;
}

int dad_PreGenToripXY(int nType, int nSyuSub, const double pt[2], int flag)
{
    const double v = nType == 1 ? pt[0] : pt[1];
    if (nSyuSub == 0) {
        auto lines = nType == 1 ? QorValid(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO))
                                : QorValid(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO));
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (flag == 1 && lines[j].dmy != 0) continue;
            if (std::fabs(lines[j].glz - v) <= kTol) return static_cast<int>(j);
        }
        return -1;
    }
    auto lines = nType == 1 ? QorValid(kj_subtourix, ntb_inp_entry(KJ_SUBTOURIX_MEMNO))
                            : QorValid(kj_subtouriy, ntb_inp_entry(KJ_SUBTOURIY_MEMNO));
    for (std::size_t j = 0; j < lines.size(); ++j) {
        if (flag == 1 && lines[j].dmy != 0) continue;
        if (std::fabs(lines[j].level - v) <= kTol) return static_cast<int>(j);
    }
    return -1;
}

int dad_SettenKaiGet(int* storey, int above, double level, double tol)
{
    auto nodes = QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO));
    const long long n = static_cast<long long>(nodes.size());
    int below_k = n > 0 ? nodes.front().kai : -1;
    int above_k = n > 0 ? nodes.back().kai : -1;
    bool found_below = false;
    for (long long j = 0; j >= 0 && j < n;) {
        const T_kj_setten& s = nodes[static_cast<std::size_t>(j)];
        if (s.xyz[2] < level - tol) {
            below_k = s.kai;
            found_below = true;
        } else if (s.xyz[2] > level + tol) {
            above_k = s.kai;
            break;
        }
        // A level link that does not move on ends the walk.
        if (s.nextz <= j) break;
        j = s.nextz;
    }
    *storey = above == 1 ? above_k : below_k;
    return found_below ? 0 : 1;
}

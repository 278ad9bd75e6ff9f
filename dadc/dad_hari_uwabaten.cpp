// dad_GenYuka_tourisearch, dad_hari_uwabaten: the grid line a straight floor
// edge lies on, and two points of a beam's top surface.
#include "dadc/dad_pregen.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {
constexpr double kTol = 0.1;
constexpr int kPlaces = HARI_OUTLINE_PLACES;

void copy3(const double* s, double* d)
{
    for (int k = 0; k < 3; ++k) d[k] = s[k];
}

void mid3(const double* a, const double* b, double* d)
{
    for (int k = 0; k < 3; ++k) d[k] = (a[k] + b[k]) / 2.0;
}
}  // namespace

void dad_GenYuka_tourisearch(const double line[2][2], int* flg, int* tyuk)
{
    *flg = -1;
    *tyuk = -1;
    int family = -1;  // 1 lines of constant x, 0 lines of constant y
    if (std::fabs(line[0][0] - line[1][0]) <= kTol)
        family = 1;
    else if (std::fabs(line[0][1] - line[1][1]) <= kTol)
        family = 0;
    if (family < 0) return;
    for (int sub = 0; sub < 2; ++sub) {
        const int j = dad_PreGenToripXY(family, sub, line[0], 0);
        if (j < 0) continue;
        *flg = (family == 1 ? 0 : 1) + 10 * sub;
        *tyuk = j;
        return;
    }
}

void dad_hari_uwabaten(int hari, int half, double pnt[2][3])
{
    double O[4][kPlaces][3] = {};
    double cen[4][3] = {};
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    const int gtype = qor_hari_type(0, hari);
    const T_kj_harilist* list = ntb_harilist(h->glist);
    const int kind = list != nullptr ? qor_kouzaiQ(list->su[0].kcode, 4) : 0;
    const bool gas = qor::rec::flag_bit(h->buzaiflg[0], 4);
    const bool yoko = qor::rec::flag_bit(h->buzaiflg[0], 5);
    const bool rev = (yoko && h->udflg == 0 && (kind == 7 || kind == 8 || kind == 10 || kind == 13)) ||
                     (!yoko && h->udflg == 1 && (kind == 8 || kind == 9));
    const int a = rev ? 2 : 0;
    const int m = rev ? (yoko ? 3 : 1) : (yoko ? 1 : 3);
    int nj = 0, jinfo[4][2];
    double jnt[4];
    qor_harijntsort2(hari, &nj, jnt, jinfo);
    const int part = gas ? half : 0;
    int n = 0;
    auto beam_outline = [&](int elem) { qor_harigaikei(hari, elem, nj, jnt, &n, &O[0][0], cen); };
    auto bracket_outline = [&]() {
        int sflg = 0, ud = 0;
        double sdeha = 0.0, sdcen[2][3];
        return qor_bragaikei(hari, part, nj, jnt, &n, O, cen, &sflg, &sdeha, sdcen, &ud);
    };
    switch (gtype) {
    case 3:
    case 7:
        beam_outline(part);
        if (gas) {
            copy3(O[1][half == 1 ? m : a], pnt[0]);
            copy3(O[1][half == 1 ? a : m], pnt[1]);
        } else {
            mid3(O[0][a], O[1][a], pnt[0]);
            mid3(O[0][m], O[1][m], pnt[1]);
        }
        break;
    case 4: {
        const int r = bracket_outline() / 100;
        if (r == 0) {
            mid3(O[0][a], O[3][a], pnt[0]);
            mid3(O[0][m], O[3][m], pnt[1]);
        } else {
            const int s = r == 2 || r == 4 ? 2 : 3;
            copy3(O[s][a], pnt[0]);
            copy3(O[s][m], pnt[1]);
        }
        break;
    }
    case 5:
        beam_outline(0);
        copy3(O[0][a], pnt[0]);
        copy3(O[0][m], pnt[1]);
        break;
    case 6:
        bracket_outline();
        copy3(O[3][a], pnt[0]);
        copy3(O[3][m], pnt[1]);
        break;
    case 1:
    case 2: {
        beam_outline(part);
        const bool swap = gas && half == 1;
        copy3(O[0][swap ? m : a], pnt[0]);
        copy3(O[0][swap ? a : m], pnt[1]);
        break;
    }
    default: break;
    }
}

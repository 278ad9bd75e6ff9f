// qor_hari_moveinp: which ends of a beam carry move input.
#include "libc/ntb/qor_ntb_beamline.h"

#include <cmath>

namespace {
constexpr double kMoveTol = 0.01;

bool off(double a) { return std::fabs(a) > kMoveTol; }

// A level move at an end: an aim of type 2 that changes the design level or
// carries an offset, or any other aim at an end that is attached.
bool level_move(int aim, double dz, double zz, const double* ofs, int attach)
{
    if (aim < 1) return false;
    if (aim == 2) return off(dz - zz) || off(ofs[0]) || off(ofs[1]);
    return attach != 0;
}
}  // namespace

int qor_hari_moveinp(int hari, int syu, int* imove)
{
    *imove = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_inphari* in = h != nullptr ? ntb_inphari(h->inpP) : nullptr;
    if (in == nullptr) return 0;
    bool s = false, e = false;
    switch (syu) {
    case QOR_MOVE_PLAN:
        s = off(in->hidos[0]) || off(in->hidos[1]);
        e = off(in->hidoe[0]) || off(in->hidoe[1]);
        break;
    case QOR_MOVE_LEVEL:
        s = level_move(in->neraitype[0], h->dzahyo[0][2], h->zahyo[0][2], in->stidos, h->storif[0]);
        e = level_move(in->neraitype[1], h->dzahyo[1][2], h->zahyo[1][2], in->stidoe, h->etorif[0]);
        break;
    case QOR_MOVE_TYPE3: {
        const int a = in->idotype[0], b = in->idotype[1];
        if (!((a == 0 && b == 4) || (a == 4 && b == 0))) {
            s = a != 0;
            e = b != 0;
        }
        break;
    }
    default:
        break;
    }
    const int r = (s ? 1 : 0) + (e ? 2 : 0);
    *imove = r != 0 ? 1 : 0;
    return r;
}

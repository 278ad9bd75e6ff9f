// qor_mabatopdia_gp: the (beam, end) list of a stud end's diaphragm record.
#include "libc/ntb/qor_ntb_dia.h"

#include <cmath>

int qor_mabatopdia_gp(int seflg, int mode, int hflg, double diapz, double tc, double rt, double ppz, double t,
                      std::pair<int, int> pair, std::vector<std::pair<int, int>>& gp)
{
    const auto restart = [&] {
        gp.clear();
        gp.push_back(pair);
    };
    if (seflg == 0) {
        const double low = diapz - tc;
        if (hflg != 0 && low > ppz - t + 0.1) {
            if (low < ppz - 0.1) gp.push_back(pair);
            return 1;
        }
        if (mode == 1) {
            if (hflg == 0 || low < ppz - t - 0.1) {
                if (hflg != 0 && low < ppz - t - 0.1 && diapz > ppz - t + 0.1) {
                    gp.push_back(pair);
                } else {
                    restart();
                }
            } else if (std::fabs(diapz - rt - (ppz - t)) <= 0.1) {
                gp.push_back(pair);
            }
        }
        return 0;
    }
    if (hflg != 0 && diapz < ppz - 0.1) {
        if (diapz > ppz - t + 0.1) gp.push_back(pair);
        return 1;
    }
    if (mode == 1) {
        if (hflg == 0 || diapz > ppz + 0.1) {
            if (hflg != 0 && diapz - tc < ppz - 0.1 && diapz > ppz + 0.1) {
                gp.push_back(pair);
            } else {
                restart();
            }
        } else if (std::fabs(diapz - ppz) <= 0.1) {
            gp.push_back(pair);
        }
    }
    return 0;
}

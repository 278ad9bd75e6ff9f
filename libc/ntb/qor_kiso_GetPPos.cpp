// qor_kiso_GetPPos: the pile positions of a pile group and the footing size
// that holds them.
#include "libc/ntb/qor_ntb_kiso.h"

#include <algorithm>

namespace {
constexpr double kRoot3Half = 0.8660254037844386;
constexpr double kRoot2 = 1.4142135623730951;
constexpr int kMaxPiles = 9;
constexpr int kMaxRows = 3;
}  // namespace

int qor_kiso_GetPPos(int pcnt, int ccnt, int pata, double heri, double kank, double size[2], ZxPoint2d pos[9])
{
    size[0] = size[1] = 0;
    for (int i = 0; i < kMaxPiles; ++i) pos[i] = ZxPoint2d{0, 0};
    if (pcnt <= 0) return 0;
    if (ccnt < 1 || pcnt / ccnt < 1) return -1;

    const int rows = std::min(ccnt, kMaxRows);
    int per[kMaxRows] = {0, 0, 0};
    for (int j = 0; j < rows; ++j) per[j] = pcnt / ccnt;
    if (pcnt % ccnt == 1) {
        if (rows > 1) ++per[1];
    } else if (pcnt % ccnt == 2) {
        for (int j = 0; j < rows; ++j) {
            if (j != 1) ++per[j];
        }
    }
    if (pata != 0) {
        if (pcnt == 3) {
            per[0] = 2;
        } else if (pcnt == 4) {
            per[0] = 1;
            per[1] = 3;
        } else if (pcnt == 5) {
            per[0] = 1;
            per[1] = 3;
            per[2] = 1;
        }
    }
    double f = ccnt == 1 ? 0 : kank;
    if ((pcnt == 3 && ccnt == 2 && pata == 0) || ((pcnt == 7 || pcnt == 8) && ccnt == 3)) f = kank * kRoot3Half;
    if (pcnt == 5 && pata == 0) {
        kank = kank * kRoot2;
        f = kank / 2;
    }
    double y = ((ccnt + 1) / 2 - 1) * f;
    if (ccnt % 2 == 0) y += f / 2;

    int n = 0;
    for (int j = 0; j < rows && n < pcnt; ++j) {
        const int c = per[j];
        const double x0 = -((c % 2 == 0 ? kank / 2 : 0) + ((c - 1) / 2) * kank);
        for (int i = 0; i < c && n < pcnt && n < kMaxPiles; ++i) {
            // Three piles with a pattern: one pile of the first row's two.
            if (j == 0 && pcnt == 3 && pata == 1 && i != 0) continue;
            if (j == 0 && pcnt == 3 && pata == 2 && i != 1) continue;
            pos[n++] = ZxPoint2d{x0 + i * kank, y - f * j};
        }
    }
    double xmin = pos[0].x, xmax = pos[0].x, ymin = pos[0].y, ymax = pos[0].y;
    for (int i = 1; i < n; ++i) {
        xmin = std::min(xmin, pos[i].x);
        xmax = std::max(xmax, pos[i].x);
        ymin = std::min(ymin, pos[i].y);
        ymax = std::max(ymax, pos[i].y);
    }
    size[0] = xmax - xmin + 2 * heri;
    size[1] = ymax - ymin + 2 * heri;
    return n;
}

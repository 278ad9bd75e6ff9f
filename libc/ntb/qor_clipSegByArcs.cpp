// qor_clipSegByArcs: the two points where the arcs of a figure clip a segment.
//
// Each arc gives at most one clip point: its crossing with the segment (or
// the arc end it snaps to), and of two crossings the one nearer its end of
// the segment.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "geometry/zx_circle.h"
#include "libc/ntb/qor_ntb_clip.h"

#include <cmath>

int qor_clipSegByArcs(const double (*seg)[2], int narc, const double (*arcs)[CLIP_ARC_VALUES], double (*clip)[2])
{
    const ZxPoint2d s{seg[0][0], seg[0][1]}, e{seg[1][0], seg[1][1]};
    int found = 0;
    for (int a = 0; a < narc && found < 2; ++a) {
        const double* arc = arcs[a];
        ZxPoint2d x[2]{};
        const int k = zxa602(s, e, arc[4], {arc[0], arc[1]}, ntbclip::kTol, x);
        if (k <= 0) continue;
        double kept[2][2];
        int nk = 0;
        for (int i = 0; i < (k >= 2 ? 2 : 1); ++i) {
            double p[2] = {x[i].x, x[i].y}, snap[2] = {p[0], p[1]};
            const int code = qor_clipSegByArcs_One(p, seg, arc[0], arc[1], arc[2], arc[3], arc[4], snap);
            if (code == 1) continue;
            const double* q = code >= 4 ? snap : p;
            kept[nk][0] = q[0];
            kept[nk][1] = q[1];
            ++nk;
        }
        if (nk == 0) continue;
        int use = 0;
        if (nk == 2) {
            const double d1 = std::hypot(kept[0][0] - s.x, kept[0][1] - s.y);
            const double d2 = std::hypot(kept[1][0] - e.x, kept[1][1] - e.y);
            use = d1 <= d2 + ntbclip::kTol ? 0 : 1;
        }
        clip[found][0] = kept[use][0];
        clip[found][1] = kept[use][1];
        ++found;
    }
    return found == 2 ? 0 : -1;
}

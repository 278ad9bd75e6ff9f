// kih_setten_yanehit: the roof face under a plan point at a storey level:
// the first face that holds it, or among the sloped faces that hold it the
// lowest (the result) and the highest (*pos).
#include "libc/kih/qor_kih.h"

#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"
#include "libc/kih/kih_yane.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/numeric.h"

#include <utility>

int kih_setten_yanehit(int mode, double x, double y, double level, int* pos)
{
    QOR_DB_IN;
    *pos = -1;
    const auto faces = QorValid(std::as_const(kj_inpYmen), ntb_inp_entry(KJ_INPYMEN_MEMNO));
    const int n = static_cast<int>(faces.size());
    // Mode 0 takes a point strictly inside, mode 1 also one on the outline.
    auto accepts = [mode](int c) { return mode == 0 ? c == kZxPipRight : c != kZxPipLeft; };
    for (int i = 0; i < n; ++i) {
        const T_kj_inpYmen& r = faces[static_cast<std::size_t>(i)];
        if (!kih::yane_at_level(r, level) || r.syubetu == 1) continue;
        if (accepts(kih::yane_class(r, x, y))) {
            *pos = i;
            QOR_DB_OUT;
            return i;
        }
    }
    double high = -999999.9, low = 999999.9;
    int lowest = -1;
    for (int i = 0; i < n; ++i) {
        const T_kj_inpYmen& r = faces[static_cast<std::size_t>(i)];
        if (!kih::yane_at_level(r, level) || r.syubetu == 0) continue;
        if (!accepts(kih::yane_class(r, x, y))) continue;
        const double h = kih::yane_height(r, x, y, false);
        if (h - high > qor::kTolBatch) {
            high = h;
            *pos = i;
        }
        if (low - h > qor::kTolBatch) {
            low = h;
            lowest = i;
        }
    }
    QOR_DB_OUT;
    return lowest;
}

// qor_haritype2pl: the gussets and splices a beam's detailed kind calls for.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
struct Plates {
    int code, sgus, egus, sspl, espl, cspl;
};
constexpr Plates kPlates[] = {
    {11, 0, 0, 1, 1, 1},  {22, 0, 0, 1, 1, 1},  {17, 1, 1, 0, 0, 1},  {27, 1, 1, 0, 0, 1},
    {33, 1, 1, 0, 0, 1},  {57, 1, 1, 0, 0, 1},  {77, 1, 1, 0, 0, 1},  {44, 0, 1, 0, 0, 0},
    {55, 0, 1, 1, 0, 1},  {58, 0, 0, 1, 0, 1},  {66, 0, 0, 1, 0, 0},  {67, 1, 1, 0, 0, 0},
    {78, 0, 0, 0, 0, 1},  {127, 1, 0, 0, 1, 1}, {167, 1, 0, 0, 1, 0},
};
constexpr int kSpliceAttach = 3;  // third word of an end's attachment: the end is spliced
constexpr int kOtherMode = 2;     // splice mode of a splice of the other mode
}  // namespace

// Kind 78 splices an end only where its attachment's third word is 3 (-1
// when the end's splice mode is 2); a pinned end (qor_fixorpin 0) takes a
// gusset instead of its end splice.
void qor_haritype2pl(int hari, int* sgus, int* egus, int* sspl, int* espl, int* cspl)
{
    QOR_DB_IN;
    *sgus = *egus = *sspl = *espl = *cspl = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h != nullptr && ntb_harilist(h->glist) != nullptr) {
        const int g2 = qor_hari_type(1, hari);
        for (const Plates& p : kPlates) {
            if (p.code != g2) continue;
            *sgus = p.sgus;
            *egus = p.egus;
            *sspl = p.sspl;
            *espl = p.espl;
            *cspl = p.cspl;
        }
        if (g2 == 78) {
            if (h->storif[2] == kSpliceAttach) *sspl = h->splmode(0) == kOtherMode ? -1 : 1;
            if (h->etorif[2] == kSpliceAttach) *espl = h->splmode(1) == kOtherMode ? -1 : 1;
            if (qor_fixorpin(hari, 1) == 0) {
                *espl = 0;
                *egus = 1;
            }
        }
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "hari,sgus,egus,sspl,espl,cspl=%d %d %d %d %d %d\n", hari, *sgus, *egus,
                   *sspl, *espl, *cspl);
    QOR_DB_OUT;
}

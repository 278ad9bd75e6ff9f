// qor_gus_heritype: the edge type of a gusset joint.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// The joint-list entry's own edge type (stored plus one), else the common
// spec's default: of columns and studs (syu not 0), of beams, or the beams'
// second default at an end whose flag is set. Joint type 5 has no edge type.
int qor_gus_heritype(int syu, int jlist, int hp, int seflg)
{
    QOR_DB_IN;
    int heri = 0;
    const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist);
    if (j != nullptr) {
        if (j->heritype != 0) {
            heri = j->heritype - 1;
        } else if (const T_kj_comspec* spec = ntb_comspec()) {
            if (syu != 0) {
                heri = spec->heritype_colm;
            } else {
                const T_kj_harih* h = hp < 0 ? nullptr : ntb_harih(hp);
                const bool second = h != nullptr && (seflg == 0 || seflg == 1) && h->nosetori[seflg] != 0;
                heri = second ? spec->heritype_beam2 : spec->heritype_beam;
            }
        }
        if (j->jtype == 5) heri = 0;
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "heri=%d\n", heri);
    QOR_DB_OUT;
    return heri;
}

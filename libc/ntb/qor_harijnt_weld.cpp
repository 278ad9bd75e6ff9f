// qor_harijnt_weld: the weld code of the joint at a zone of a beam or wall brace.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kWallBrace = 1;  // member kind (Mmode / 10) of a wall brace
constexpr int kSplice = 1;     // joint type of a splice
constexpr int kType2 = 2;
}  // namespace

// The joint of a wall brace is the one its brace-list entry names and counts
// as a splice. A beam's joint is the one of its joint slot for zone jc, none
// at a base-plate end or an end without a joint (tugitype above 1).
int qor_harijnt_weld(int Mmode, int hp, int jc)
{
    QOR_DB_IN;
    int jlist = -1;
    int type = -1;
    const bool brace = Mmode / 10 == kWallBrace;
    if (brace) {
        const T_kj_braceh* b = ntb_braceKh(hp);
        const T_kj_bracelist* bl = b != nullptr ? ntb_bracelist(b->listp) : nullptr;
        if (bl != nullptr) jlist = bl->jlist;
        type = kSplice;
    } else if (const T_kj_harih* h = ntb_harih(hp)) {
        const int slot = qor_harijnt_LCR(hp, h->glist, jc);
        if (slot >= 0 && slot <= 2) jlist = h->jlist[slot];
        if (jc >= 0 && jc < 2 && h->tugitype[jc] > 1) jlist = -1;
        const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
        type = j != nullptr ? qor_harijnttype_dir(hp, jc, j->jtype) : -1;
    }
    int ir = 0;
    if (jlist != -1) {
        const int c0 = type == kSplice ? qor_spljnttype(jlist, 0) : 2;
        const int c1 = type == kSplice ? qor_spljnttype(jlist, 1) : 2;
        if (Mmode % 10 != 0) {
            ir = type == kSplice ? 10 * (c0 == 0 ? 1 : 0) + (c1 == 0 ? 1 : 0) : 0;
        } else if (type == kSplice) {
            ir = c0 == 1 || c1 == 1 ? 1 : 0;
        } else {
            ir = type == kType2 ? 2 : 0;
        }
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "Mmode,hp,jc,jlist,type,ir=%d %d %d %d %d %d\n", Mmode, hp, jc, jlist, type,
                   ir);
    QOR_DB_OUT;
    return ir;
}

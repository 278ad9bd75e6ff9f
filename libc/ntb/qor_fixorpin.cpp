// qor_fixorpin: whether a beam end is pinned or rigid.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
// The joint list entry of the beam's joint slot for a zone, -1 none.
int joint_of(const T_kj_harih& h, int hari, int glist, int lr, int* jec)
{
    *jec = qor_harijnt_LCR(hari, glist, lr);
    if (*jec < 0 || *jec > 2) return -1;
    return h.jlist[*jec];
}

// The joint type of entry jl seen from end lr, -1 without an entry.
int dir_type(int hari, int lr, int jl)
{
    const T_kj_tugitelist* j = jl < 0 ? nullptr : ntb_tugitelist(jl);
    return j != nullptr ? qor_harijnttype_dir(hari, lr, j->jtype) : -1;
}
}  // namespace

// By the beam's detailed type (qor_hari_type query 1); the joint rules A
// (type 33), B (77) and C (78) read the joint at the end. A type the table
// does not name counts as pinned (0).
int qor_fixorpin(int hari, int lr)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari,lr=%d %d\n", hari, lr);
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) {
        QOR_DB_OUT;
        return -1;
    }
    const int glist = h->glist;
    const T_kj_harilist* g = ntb_harilist(glist);
    if (g == nullptr) {
        QOR_DB_OUT;
        return -2;
    }
    const int gtype2 = qor_hari_type(1, hari);
    if (trace) qor_printf(2, __FILE__, __LINE__, "glist,gtype,gtype2=%d %d %d\n", glist, g->type, gtype2);
    int ir = 0;
    int jec = -1;
    switch (gtype2) {
    case 11: case 22: case 58: case 66: ir = 1; break;
    case 17: case 27: case 67: ir = 3; break;
    case 44: case 55: ir = lr == 0 ? 1 : 0; break;
    case 57: ir = lr == 0 ? 3 : 0; break;
    case 127: case 167: ir = lr == 0 ? 3 : 1; break;
    case 33: {
        const int jl = joint_of(*h, hari, glist, lr, &jec);
        if (trace) qor_printf(2, __FILE__, __LINE__, "lr,jlist,gret=%d %d %d\n", lr, jl, jec);
        if ((lr == 0 || lr == 1) && h->tugitype[lr] >= 2) {
            ir = 4;
        } else if (jl < 0) {
            ir = 0;
        } else {
            ir = dir_type(hari, lr, jl) == 2 ? 1 : 0;
        }
        break;
    }
    case 77: {
        const int jl = joint_of(*h, hari, glist, lr, &jec);
        if (trace) qor_printf(2, __FILE__, __LINE__, "lr,jlist,gret=%d %d %d\n", lr, jl, jec);
        ir = (jl < 0 || dir_type(hari, lr, jl) == 2) ? 2 : 0;
        if (lr == 0 && g->sentan == 2) ir = 1;
        if (lr == 1 && g->sentan != 0) ir = 1;
        break;
    }
    case 78: {
        if (lr != 1) {
            ir = -1;
        } else if (g->sentan == 1) {
            ir = 1;
        } else {
            const int jl = joint_of(*h, hari, glist, 1, &jec);
            if (trace) qor_printf(2, __FILE__, __LINE__, "lr,jlist,gret=%d %d %d\n", lr, jl, jec);
            const int t = dir_type(hari, lr, jl);
            ir = jl < 0 ? -1 : ((t == 3 || t == 4) ? 0 : -1);
        }
        break;
    }
    default: ir = 0; break;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "ir=%d\n", ir);
    QOR_DB_OUT;
    return ir;
}

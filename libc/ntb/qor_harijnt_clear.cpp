// qor_harijnt_clear: the clearance and joint class of one joint slot of a beam.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kNoJoint = 2;  // tugitype above this: the end has no joint
bool seat_type(int t) { return t >= 3 && t <= 5; }
}  // namespace

// The splice clearance scl and the gusset clearance gcl come from the joint
// entry (mode 1, an ordinary joint) or the common settings, the gusset
// one overridden per end by the beam; an end without a joint has no gusset
// clearance. The list entry's detailed kind then picks one of them and the
// class: 1 a splice between pieces, 0 a gusset joint, 2 a gusset at a
// column face, -1 none. *clear is written only where the kind names a
// clearance; -1 and *clear unchanged for a kind outside the table, and for
// the base-plate end of kind 33, whose clearance is the base plate's.
int qor_harijnt_clear(int harih, int seflg, int mode, int glist, int jec, double* clear)
{
    QOR_DB_IN;
    const T_kj_harih* h = harih >= 0 ? ntb_harih(harih) : nullptr;
    const bool end = seflg == 0 || seflg == 1;
    const int jlist = h != nullptr && jec >= 0 && jec <= 2 ? h->jlist[jec] : -1;
    const int J = h != nullptr && end ? h->tugitype[seflg] : 1;
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    const int jtype = j != nullptr && J <= 1 ? qor_harijnttype_dir(harih, seflg, j->jtype) : 0;
    const bool own = h != nullptr && end && h->gsclrflg[seflg] != 0;
    double scl = 0.0, gcl = 0.0;
    if (j != nullptr && mode == 1 && J <= 1) {
        scl = j->splcls;
        gcl = own ? h->gsclr[seflg] : j->gascls;
    } else {
        const T_kj_comspec* spec = ntb_comspec();
        scl = spec != nullptr ? spec->splclear : 0;
        gcl = spec != nullptr ? spec->gusclear : 0;
        if (mode == 1 && own) gcl = h->gsclr[seflg];
    }
    if (J > kNoJoint) gcl = 0.0;

    const T_kj_harilist* l = ntb_harilist(glist);
    const int type2 = l != nullptr ? l->type2 : 0;
    const int jc = l != nullptr ? l->ttugite : 0;
    const int sentan = l != nullptr ? l->sentan : 0;
    const bool centre_joints = jc == 1 || jc == 2;
    int ir = -1;
    bool set = true;
    double c = 0.0;
    switch (type2) {
    case 11:
    case 22:
    case 66: c = scl, ir = 1; break;
    case 17:
    case 27:
        if (jec == 1) {
            c = scl, ir = 0;
        } else {
            c = gcl, ir = 2;
        }
        break;
    case 33:
        if (centre_joints && jec == 1) {
            c = scl, ir = 1;
        } else if (J == 2 && jlist >= 0 && mode == 1) {
            set = false;  // the base plate's own clearance: not answered here
        } else {
            c = gcl, ir = 0;
        }
        break;
    case 44: c = gcl, ir = 0; break;
    case 55:
        if (jec == 1) {
            c = gcl, ir = 0;
        } else {
            c = scl, ir = 1;
        }
        break;
    case 57:
        if (jec == 0) {
            c = gcl, ir = 2;
        } else if (jec == 1) {
            c = gcl, ir = 0;
        } else if (jec == 2) {
            c = scl, ir = 1;
        } else {
            set = false;
        }
        break;
    case 58:
        if (jec == 1) {
            c = 0.0, ir = -1;
        } else {
            c = scl, ir = 1;
        }
        break;
    case 67: c = gcl, ir = 2; break;
    case 77:
    case 78:
        if (type2 == 77) {
            c = gcl;
            ir = (jec == 1 || jec == 2) && seat_type(jtype) ? 0 : 2;
        } else if ((jec == 1 || jec == 2) && seat_type(jtype)) {
            c = gcl, ir = 0;
        } else {
            c = scl, ir = 1;
        }
        if (seflg == 0 && type2 == 77 && sentan == 2) c = 0.0;
        if (seflg == 1 && sentan != 0) c = 0.0;
        if (end && j != nullptr && j->gapflg != 0 && h->endgap[seflg] == 1) c = 0.0;
        if (centre_joints && jec == 1) c = scl, ir = 1;
        break;
    case 127:
    case 167:
        if (jec == 0) {
            c = gcl, ir = 0;
        } else {
            c = scl, ir = 1;
        }
        break;
    default: set = false; break;
    }
    if (set) {
        *clear = c;
    } else {
        ir = -1;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "hari,seflg,mode,glist,jec,type2,ir,clear=%d %d %d %d %d %d %d %f\n", harih,
                   seflg, mode, glist, jec, type2, ir, set ? c : 0.0);
    QOR_DB_OUT;
    return ir;
}

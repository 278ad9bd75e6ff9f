// qor_cyuotanbu: the state codes and joint numbers at the two ends of one
// piece of a beam cut at its joints.
//
// States: 1 a splice joint, 2 the ridge of a gable, 3 and 4 end plates or
// cut ends, 5 the end joined with a collinear partner, 6 a site-welded end,
// 7 a welded splice, 8 a one-piece flange weld, 9 and 10 base-plate ends
// with and without a joint, 0 an end attached to nothing.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

#include <cstdlib>

namespace {

constexpr int kNoState = -1;
constexpr int kNoJoint = -999;

struct Piece {
    int hari, gtype2, gtype, fweld, gasflg, ksno, psno, psmax, nj;
    int type1, type2;
    bool last() const { return psmax == psno + 1; }
    // The joint number at the piece's start, counted from the beam's start.
    int first_jno() const { return ksno ? nj - psno - 1 : psno; }
};

// The kind (tens of the code; the codes 12 and 16 and the tens 12 and 16
// of 127 and 167 count as 2 and 6) and the one-piece weld flag.
void split_code(int gtype2, int* gtype, int* fweld)
{
    int g = gtype2 == 12 || gtype2 == 16 ? gtype2 : gtype2 / 10;
    if (g == 12) g = 2;
    if (g == 16) g = 6;
    *gtype = g;
    if (gtype2 == 127 || gtype2 == 167) {
        *fweld = 2;
    } else if (std::abs(gtype2) % 10 == 7 && g != 7) {
        *fweld = 1;
    } else {
        *fweld = 0;
    }
}

// The end test of end i: base-plate ends, no joint, or an end plate.
int end_state(const T_kj_harih& h, int i)
{
    const bool slot = h.jlist[i] >= 0;
    const int tugi = h.tugitype[i];
    if (tugi == 2) return slot ? 9 : 10;
    if (tugi == 3 || !slot) return 10;
    return 3;
}

// An end attached to nothing is 0; counted from the far end the ends swap.
void zero_unattached(const Piece& p, int* jst1, int* jst2)
{
    const int t1 = p.ksno ? p.type2 : p.type1;
    const int t2 = p.ksno ? p.type1 : p.type2;
    if (t1 == 0) *jst1 = 0;
    if (t2 == 0) *jst2 = 0;
}

void gable_rule(const Piece& p, int* jst1, int* jst2)
{
    if (p.psmax >= 2) *jst2 = 1;
    if (p.last()) {
        *jst2 = 2;
        if (p.psmax >= 2) *jst1 = 1;
    }
}

void join_rule(const Piece& p, int* jst1, int* jst2)
{
    if (p.psmax == 2) {
        if (p.psno != 0) {
            *jst1 = 1;
        } else {
            *jst2 = 1;
        }
    } else if (p.psmax == 3) {
        if (p.psno == 0) {
            *jst2 = 1;
        } else {
            *jst1 = 1;
            if (p.psno == 1) *jst2 = 1;
        }
    }
}

// A free end joined with a collinear partner (setgo) becomes 5.
void setgo_rule(const Piece& p, int setgo, bool for1, int* jst1, int* jst2)
{
    const int s = std::abs(setgo);
    if (for1 && *jst1 == 0 && s == (p.gasflg && p.ksno ? 2 : 1)) *jst1 = 5;
    if (!p.gasflg && *jst2 == 0 && s == 2) *jst2 = 5;
}

}  // namespace

void qor_cyuotanbu(int hari, int gtype2, int gasflg, int ksno, int psno, int psmax, int nj, int* jst1, int* jst2,
                   int* jno1, int* jno2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    Piece p{hari, gtype2, 0, 0, gasflg, ksno, psno, psmax, nj, -1, -1};
    split_code(gtype2, &p.gtype, &p.fweld);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "□□□hari,gtype2,gasflg=%d %d %d\n", hari, gtype2, gasflg);
        qor_printf(1, __FILE__, __LINE__, "□□□ksno,psno=%d %d\n", ksno, psno);
        qor_printf(1, __FILE__, __LINE__, "□□□psmax,nj=%d %d\n", psmax, nj);
        qor_printf(1, __FILE__, __LINE__, "□□□gtype=%d fweld=%d\n", p.gtype, p.fweld);
    }
    *jst1 = *jst2 = kNoState;
    *jno1 = *jno2 = kNoJoint;
    const T_kj_harih* h = ntb_harih(hari);
    if (!h) {
        QOR_DB_OUT;
        return;
    }
    int tori1 = -1, tori2 = -1;
    qor_haritori(hari, 0, &p.type1, &tori1);
    qor_haritori(hari, 1, &p.type2, &tori2);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "type1,tori1=%d %d\n", p.type1, tori1);
        qor_printf(1, __FILE__, __LINE__, "type2,tori2=%d %d\n", p.type2, tori2);
    }
    const T_kj_harilist* list = ntb_harilist(h->glist);
    const int sentan = list ? list->sentan : 0;

    // Continuing at the joint numbers of the far end: the start is a
    // one-piece flange weld.
    bool weld_start = false;
    switch (p.gtype) {
    case 1:
    case 2: {
        *jst1 = *jst2 = 1;
        if (gasflg && p.last()) *jst2 = 2;
        if (p.fweld == 1) {
            if (psmax == 1) {
                *jst1 = *jst2 = 8;
            } else if (psmax == 2) {
                if (psno != 0) {
                    *jst2 = 8;
                } else {
                    weld_start = true;
                }
            } else if (psmax == 3) {
                if (psno >= 2) {
                    *jst2 = 8;
                } else if (psno == 0) {
                    weld_start = true;
                }
            }
        } else if (p.gtype == 2 && p.fweld == 2) {
            weld_start = psmax == 1 || (psno == 0 && (psmax == 2 || psmax == 3));
        }
        break;
    }
    case 3: {
        *jst1 = end_state(*h, 0);
        *jst2 = end_state(*h, 1);
        zero_unattached(p, jst1, jst2);
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst1=%d, jst2=%d\n", *jst1, *jst2);
        if (gasflg) {
            gable_rule(p, jst1, jst2);
        } else {
            join_rule(p, jst1, jst2);
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst1=%d, jst2=%d\n", *jst1, *jst2);
        setgo_rule(p, h->setgo, true, jst1, jst2);
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst1=%d, jst2=%d\n", *jst1, *jst2);
        break;
    }
    case 5: {
        const int s = p.type2 == 0 ? 0 : gtype2 == 58 ? 4 : 3;
        *jst1 = 1;
        *jst2 = s;
        bool skip1 = false;
        if (gasflg) {
            if (psmax >= 2) {
                *jst2 = 1;
                if (ksno > 0) *jst1 = s;
                if (psno >= 1) *jst1 = 1;
            }
            if (p.last()) {
                *jst2 = 2;
                if (ksno > 0) *jst1 = s;
                if (psno >= 1) {
                    *jst1 = 1;
                    skip1 = true;
                }
            }
        } else if (psmax == 2) {
            if (psno != 0) {
                *jst1 = 1;
                skip1 = true;
            } else {
                *jst2 = 1;
            }
        } else if (psmax == 3) {
            if (psno != 0) {
                *jst1 = 1;
                if (psno != 1) skip1 = true;
            }
            if (psno == 0 || psno == 1) *jst2 = 1;
        }
        setgo_rule(p, h->setgo, !skip1, jst1, jst2);
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst1=%d, jst2=%d\n", *jst1, *jst2);
        weld_start = p.fweld == 1 && (psmax == 1 || (psno == 0 && (psmax == 2 || psmax == 3)));
        break;
    }
    case 7: {
        *jst1 = p.type1 == 3 || p.type1 == 4 ? 3 : 6;
        if (sentan == 2) *jst1 = 4;
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst=%d\n", *jst1);
        int s2 = 3;
        const int slot = qor_harijnt_LCR(hari, h->glist, 1);
        if (slot >= 0 && slot <= 2) {
            if (const T_kj_tugitelist* j = ntb_tugitelist(h->jlist[slot])) {
                if (qor_harijnttype_dir(hari, 1, j->jtype) == 2) s2 = 6;
            }
        }
        if (p.type2 == 3 || p.type2 == 4) s2 = 3;
        if (sentan != 0) s2 = 4;
        *jst2 = s2;
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst=%d\n", *jst2);
        zero_unattached(p, jst1, jst2);
        if (trace) qor_printf(1, __FILE__, __LINE__, "jst1=%d, jst2=%d\n", *jst1, *jst2);
        if (gasflg) {
            gable_rule(p, jst1, jst2);
            if (psmax == 1 && p.last() && *jst1 == 6 &&
                ((ksno == 1 && sentan != 0) || (ksno == 0 && sentan == 2)))
                *jst1 = 4;
        } else {
            join_rule(p, jst1, jst2);
        }
        setgo_rule(p, h->setgo, true, jst1, jst2);
        if (gtype2 == 78) {
            // A splice flag of the plate kinds joins a free end; its joint
            // number marks the flag (-1 for 1, -2 for -1).
            int sgus = 0, egus = 0, sspl = 0, espl = 0, cspl = 0;
            qor_haritype2pl(hari, &sgus, &egus, &sspl, &espl, &cspl);
            if (*jst1 == 0 && (sspl == 1 || sspl == -1)) {
                *jst1 = 1;
                *jno1 = sspl == 1 ? -1 : -2;
            }
            if (*jst2 == 0 && (espl == 1 || espl == -1)) {
                *jst2 = 1;
                *jno2 = espl == 1 ? -1 : -2;
            }
        }
        break;
    }
    default: break;
    }

    if (weld_start) {
        *jst1 = 8;
        *jno1 = p.first_jno();
    } else if ((*jst1 == 1 || *jst1 == 8) && *jno1 == kNoJoint) {
        *jno1 = p.first_jno();
    }
    if ((*jst2 == 1 || *jst2 == 8) && *jno2 == kNoJoint) *jno2 = ksno ? nj - 2 : gasflg ? 1 : psno + 1;

    const int nj1 = nj - 1;
    if (p.gtype == 3 || (p.gtype == 7 && gtype2 != 78)) {
        if (*jst1 == 1) *jno1 = ksno ? nj1 : (gasflg || psno < 1) ? 0 : psno - 1;
        if (*jst2 == 1) *jno2 = ksno ? nj1 : gasflg ? 0 : psno;
    } else if (p.gtype == 5 && ksno == 1) {
        if (*jst1 == 1) *jno1 = nj1;
        if (*jst2 == 1) *jno2 = nj1;
    }

    if (trace) qor_printf(1, __FILE__, __LINE__, "jst1,jst2(before)=%d,%d\n", *jst1, *jst2);
    if (*jst1 == 1 && qor_harijnt_weld(0, hari, psno != 0 ? 2 : 0) == 1) *jst1 = 7;
    if (*jst2 == 1 && qor_harijnt_weld(0, hari, gasflg || psno < psmax - 1 ? 2 : 1) == 1) *jst2 = 7;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "□□□jst1,jst2=%d,%d\n", *jst1, *jst2);
        qor_printf(1, __FILE__, __LINE__, "□□□jno1,jno2=%d,%d\n", *jno1, *jno2);
    }
    QOR_DB_OUT;
}

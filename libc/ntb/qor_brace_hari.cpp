// qor_brace_hari: where one end of a brace stops at the beam it is fixed to:
// the cut point, the normal of the cutting plane and how the brace's plate
// sits against the beam's flanges.
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdlib>

namespace {
using namespace ntbvec;

constexpr double kOnFlange = 99999.9;  // plate thickness that puts any plate on the flange

// The insertion update by the flange code, with the overlap mode kasane;
// *iha set where the overlap replaces the clearance.
void update_insertion(int fln, int kasane, int* ins, int* iha)
{
    if (fln == 0) return;
    if (kasane == 1 || (kasane == 2 && fln >= 3 && fln <= 6)) {
        *ins = 0;
        *iha = 1;
        return;
    }
    *ins = fln == 1 || fln == 2 ? 0 : 1;
}

// The beam end whose joint the brace plate meets: Q of the brace end's two
// connections (2 a central joint), from which *hse (0, 1) follows.
int joint_end(const T_kj_braceh& b, int seflg, int hari, int gtype, int ttugite, int* hse)
{
    const std::int32_t(*tor)[5] = seflg == 0 ? b.storif : b.etorif;
    const int R = tor[0][0], W = tor[0][1], X = tor[0][2];
    const int V = tor[1][0], U = tor[1][1], S = tor[1][2];
    int Q = ttugite != 0 ? 2 : 1;
    auto by_end = [&](int code) { return gtype != 3 ? 1 : code == 11 ? Q : code == 10 ? 0 : -1; };
    bool ended = false;
    if (R == 4 && W == hari) {
        Q = by_end(X);
    } else {
        Q = V != 4 || U != hari ? -1 : by_end(S);
        if (R == 3 && W == hari) {
            if ((gtype == 4 || gtype == 5) && X == 11) Q = 1;
            ended = true;
        }
    }
    if (!ended && V == 3 && U == hari && (gtype == 4 || gtype == 5) && S == 11) Q = 1;
    *hse = Q == 2 ? 1 : Q;
    return Q;
}

// The joint-list entry of joint slot `slot` of the beam; null for none.
const T_kj_tugitelist* slot_joint(const T_kj_harih& h, int slot)
{
    if (slot < 0 || slot >= 3 || h.jlist[slot] < 0) return nullptr;
    return ntb_tugitelist(h.jlist[slot]);
}
}  // namespace

int qor_brace_hari(int kub, int ins, int hari, int hinfo, int brace, int seflg, const double* bp, const double* bv,
                   double clear, double alw, double t, double* xp, double* xv)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    for (int k = 0; k < 3; ++k) {
        xp[k] = bp[k];
        xv[k] = bv[k];
    }
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_braceh* b = kub % 2 != 0 ? ntb_braceYh(brace) : ntb_braceKh(brace);
    if (h == nullptr || b == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return -1;
    }
    double end[3] = {};
    b->zahyo(seflg, end);
    // A knee brace's start is placed like a floor brace and never classified.
    const bool hcase = kub % 2 == 0 && b->kind == 'H' && seflg == 0;
    int pos = qor_haripos(hari, end);
    if (((pos == 30 || pos == 31) && hinfo == 1) || ((pos == 40 || pos == 41) && hinfo == 0)) pos = 50;
    double m = 0.0;
    if (kub == 2 && hcase && (pos == 50 || pos == 21 || pos == 2)) qor_diadehabaSpec(4, &m);
    if (pos == 50) pos = qor_gastop_pos(hari, hinfo);
    if (pos == 12 || pos == 2) pos = qor_gasend_pos(hari, pos / 10);
    int lcr = 0, elno = 0, hdir = 0;
    qor_hari_dir(pos, &lcr, &elno, &hdir);
    double ua[3], va[3], wa[3];
    qor_brazahyokei(hari, hdir, ua, va, wa);
    ZxVector3d v = pt(va), w = pt(wa);

    const bool yoko = qor_bit_get(h->buzaiflg[0], 5) != 0;
    const bool gas = qor_bit_get(h->buzaiflg[0], 4) != 0;
    const int udflg = h->udflg;
    const int glist = h->glist;
    const T_kj_harilist* l = glist >= 0 ? ntb_harilist(glist) : nullptr;
    const int L = qor_hari_LCR(glist, lcr);
    const bool has_part = l != nullptr && L >= 0 && L < 3;
    int syu = 0, kjo = 0, mai = 0, group = 0;
    if (has_part) {
        group = qor_kouzaiQ(l->su[L].kcode, _KZM);
        qor_kouzai(group, &syu, &kjo, &mai);
    }
    auto size = [&](int k) { return has_part ? l->size[L][k] : 0.0; };
    bool vecflg = false;
    if ((yoko && udflg == 0 && mai == 1 && kjo >= 4 && kjo <= 7) || (!yoko && udflg == 1 && kjo == 5)) {
        v = neg(v);
        w = neg(w);
        vecflg = true;
    }

    // The side of the beam the brace meets, by its direction.
    const bool turns = qor_group_yoko_turns(group) && udflg == 0;
    const bool ud_turns = qor_group_ud_turns(group) && udflg == 1;
    const ZxVector3d sv = pt(bv);
    const bool floor = kub % 2 != 0 || hcase;
    // Upright beams meet floor braces on a web side, sideways ones on a flange side; wall braces the other way.
    const bool use_w = floor == yoko;
    const bool flip = yoko ? turns : ud_turns;
    const bool up = dot(sv, use_w ? w : v) > qor::kSingle0_001;
    const int side = use_w ? (up != flip ? 1 : 3) : (up != flip ? 2 : 0);
    double p1[3], n1[3], gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    qor_harisokumen(hari, pos, side, p1, n1, gtz, cen);
    for (int k = 0; k < 3; ++k) xv[k] = n1[k];
    const ZxPoint3d face = pt(p1);
    const ZxVector3d nv = pt(n1);
    const ZxPoint3d sp = pt(bp);
    const T_kj_comspec* cs = ntb_comspec();

    const int incoming = ins;
    int fln = 0, iha = 0;
    double bshw = 0.0;
    if (side % 2 == 0 && !hcase) {
        ZxPoint3d q{};
        if (zxe030a(face, nv, sp, sv, alw, &q) != 0) {
            QOR_DB_OUT;
            return -1;
        }
        const double qa[3] = {q.x, q.y, q.z};
        auto helper = [&](double thick) {
            int f = 0;
            qor_hari_fside(hari, pos, qa, thick, alw, &f);
            return f;
        };
        fln = helper(t);
        int kasane = 0;
        if (kub == 3) {
            qor_bsh_rap(3, brace, seflg, &fln, &bshw);
            if (fln == 9 && cs != nullptr && cs->fln9_sw2 == 1) fln = helper(kOnFlange);
        } else {
            if (fln == 9 && cs != nullptr && cs->fln9_sw == 1) {
                fln = helper(kOnFlange);
                if (fln == 1) fln = 3;
                else if (fln == 2) fln = 4;
            }
            if (incoming == 1) {
                const int jrap = b->jrap[seflg];
                const int width = cs != nullptr ? cs->kasane_w : 0;
                kasane = width != 0 ? (jrap != 0 && jrap != -2 ? 1 : 2) : 0;
            }
            if ((fln == 5 || fln == 6) && kasane == 0) fln = 0;
        }
        if (incoming == 0 || incoming == 1) update_insertion(fln, kasane, &ins, &iha);
    }
    const int ir = side == 1 ? 2 : side == 3 ? 1 : fln;
    if (ins == 3) ins = 0;

    const int gtype = glist >= 0 ? qor_hari_type(0, hari) : -1;
    int hse = 0;
    const int Q = joint_end(*b, seflg, hari, gtype, l != nullptr ? l->ttugite : 0, &hse);
    if (trace)
        qor_printf(2, __FILE__, __LINE__, "hari,pos,side,kjo,mai,fln,ins,iha,Q,hse=%d %d %d %d %d %d %d %d %d %d\n", hari,
                   pos, side, kjo, mai, fln, ins, iha, Q, hse);

    ZxPoint3d o{};
    ZxVector3d n = nv;
    if (side % 2 != 0 || ins < 1 || hcase) {
        o = iha != 0 ? add(face, nv, -std::abs(cs != nullptr ? cs->kasane_w : 0)) : add(face, nv, clear);
    } else {
        // The plane inside the beam where the plate is inserted.
        ZxPoint3d c = pt(h->cntz[3 * elno]);
        const bool holder = kub == 3 && fln >= 3 && fln <= 6;
        double g = 0.0;
        if (h->tugitype[0] <= 1 || h->tugitype[1] <= 1) {
            const int flag = h->tugitype[0] > 1 ? 1 : 0;
            if (const T_kj_tugitelist* j = slot_joint(*h, qor_harijnt_LCR(hari, glist, flag))) g = j->gase[0] * 0.1;
        }
        double q = 0.0;
        int notgf = 0;
        int plate_rule = 0;  // 1 with the joint-type test, 2 without
        const bool ins2 = ins == 2;
        if (kjo == KZM_KJO_H || kjo == KZM_KJO_CT) {
            q = holder ? size(1) / 2 - bshw : size(2) / 2;
        } else if (kjo == 2) {
            q = size(1) / 2 - (holder ? bshw : 0.0);
            if (!holder) plate_rule = 1;
        } else if (kjo == 3) {
            q = size(0) / 2 - (holder ? bshw : 0.0);
            if (!holder) plate_rule = 2;
        } else if ((kjo == 4 || kjo == 5 || kjo == 7) && mai == 2) {
            q = holder ? g / 2 + size(1) - bshw : g / 2 + size(2);
            if (!holder && ins2) notgf = 1;
        } else if (kjo == 4 || kjo == 5 || kjo == 7) {
            if (holder) {
                q = size(1) / 2 - bshw;
            } else if (ins2) {
                c = add(c, v, size(2) / 2 - size(1) / 2);
                q = size(2) / 2;
            } else {
                q = side != 0 ? size(1) / 2 : size(2) - size(1) / 2;
            }
        } else if (kjo == 6 && mai == -2) {
            q = holder ? size(1) - bshw : size(1);
            if (!holder && ins2) notgf = 2;
        } else if (kjo == 6 && mai == 2) {
            if (holder) {
                q = g / 2 + size(1) - bshw;
            } else if (ins2) {
                q = g / 2 + size(3);
                notgf = 1;
            } else {
                q = g / 2 + size(1);
            }
        } else if (kjo == 6) {
            if (holder) {
                q = size(1) / 2 - bshw;
            } else if (ins2) {
                c = add(c, v, size(3) / 2 - size(1) / 2);
                q = size(3) / 2;
            } else {
                q = size(1) / 2;
            }
        } else {
            q = size(1) / 2 - (holder ? bshw : 0.0);
        }
        // The joint plate at the end: its thickness, or at a split tee the flange.
        if (plate_rule != 0 && Q != -1 && ins2) {
            const int slot = qor_harijnt_LCR(hari, glist, hse);
            if (slot != -1) {
                notgf = iha;
                const T_kj_tugitelist* j = slot_joint(*h, slot);
                if ((Q > 1 || h->tugitype[Q] < 2) && j != nullptr) {
                    const int jt = qor_harijnttype_dir(hari, Q, j->jtype);
                    if (plate_rule == 1 && (jt == 7 || jt == 8)) {
                        q = size(1) / 2;
                        notgf = 2;
                    } else {
                        double ph = 0, pd = 0, pth = 0, ptf = 0, plen = 0, plth = 0, pltlen = 0, rec[4] = {};
                        qor_PLT_size(hari, hse, 0, h->jlist[slot], &ph, &pd, &pth, &ptf, &plen, &plth, &pltlen, rec);
                        q = pth / 2;
                    }
                }
            }
        }
        n = (vecflg && side == 0) || (!vecflg && side == 2) ? neg(v) : v;
        put(n, xv);

        // Butt ends: where the plate butts against a joint plate or a neighbour.
        double Y = q;
        if (ins2 && ((kub == 1 && !yoko) || (kub == 2 && yoko)) && Q != -1 && !(Q < 2 && h->tugitype[Q] > 1)) {
            bool done = false;
            const int tp = h->tpos[hse];
            if (tp == 2 || tp == 12 || tp == 50) {
                const std::int32_t* tor = Q != 0 ? h->etorif : h->storif;
                const T_kj_harih* nb = (tor[0] == 3 || tor[0] == 4) && tor[1] >= 0 ? ntb_harih(tor[1]) : nullptr;
                const int val = nb == nullptr ? 0 : tp == 50 ? nb->gplatu[0] : nb->splatu[0];
                if (val != 0) {
                    Y = val / 20.0;
                    done = true;
                }
            }
            if (!done) {
                int harai = h->harai[hse];
                if (gas && hinfo == 1) harai = -harai;
                const T_kj_tugitelist* j = slot_joint(*h, qor_harijnt_LCR(hari, glist, hse));
                if ((harai != 0 || notgf != 0) && j != nullptr) {
                    const double th = j->gase[0] * 0.1;
                    if (notgf == 1) Y = th / 2;
                    else if (notgf == 2) Y = q + th;
                    else if (j->jtype == 5) Y = th / 2;
                    else if ((side != 0 && harai == -1) || (side == 0 && harai == 1)) Y = q + th;
                    else Y = -q;
                }
            }
        }
        o = add(c, n, Y + clear);
    }
    ZxPoint3d x{};
    if (zxe030a(o, n, sp, sv, alw, &x) != 0) {
        QOR_DB_OUT;
        return -1;
    }
    if (m > qor::kTolBatch) {
        // At a diaphragm the plate stops its projection further on.
        const ZxPoint3d moved = add(x, n, m);
        zxe030a(moved, n, sp, sv, alw, &x);
    }
    put(x, xp);
    QOR_DB_OUT;
    return ir;
}

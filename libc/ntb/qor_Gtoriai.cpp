// qor_Gtoriai: where the axis of a member attached to a girder meets it: the
// attachment point and face normal, kept clear of the girder's side face or
// set into its section.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_beamsec.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {

using ntbvec::pt;
using ntbvec::put;

void trace3(const char* name, const double* v)
{
    qor_printf(1, __FILE__, __LINE__, "%s%f %f %f\n", name, v[0], v[1], v[2]);
}

// The joint piece thickness of the first end of the beam with an ordinary
// joint (tugitype below 2); 0 when neither end has one.
double joint_piece(int hari, const T_kj_harih& h)
{
    for (int e = 0; e < 2; ++e)
        if (h.tugitype[e] < 2) return ntbsec::joint_plate(hari, h, e);
    return 0.0;
}

}  // namespace

int qor_Gtoriai(int ins, int hari, int hen, const double* senp, const double* senv, double clear, double alw,
                double t, const double* refp, double* xpoint, double* xmen, int* pos, int* piece)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ins,hari,hen=%d %d %d\n", ins, hari, hen);
        qor_printf(1, __FILE__, __LINE__, "clear,alw,t=%f %f %f\n", clear, alw, t);
        trace3("senp=", senp);
        trace3("senv=", senv);
    }
    *pos = *piece = -1;
    for (int k = 0; k < 3; ++k) {
        xpoint[k] = senp[k];
        xmen[k] = senv[k];
    }
    auto done = [&](int ir) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "ir=%d\n", ir);
        QOR_DB_OUT;
        return ir;
    };
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return done(-1);

    *pos = qor_haripos(hari, senp);
    qor_hari_diapos2hari(hari, pos);
    int lcr = 0, elno = 0, dir = 0;
    qor_hari_dir(*pos, &lcr, &elno, &dir);
    if (trace) qor_printf(1, __FILE__, __LINE__, "*pos,lcr,elno,dir=%d %d %d %d\n", *pos, lcr, elno, dir);

    const ZxPoint3d sp = pt(senp), rp = pt(refp);
    const ZxVector3d sv = pt(senv);
    const ZxPoint3d origin = ntbsec::cntz(*h, elno);
    const ZxVector3d normal = ntbsec::axis(*h, elno, hen == 1 ? 1 : 2);
    ZxPoint3d bp{}, bp2{};
    const int par = zxe030a(origin, normal, sp, sv, alw, &bp) | zxe030a(origin, normal, rp, sv, alw, &bp2);
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir=%d,  bp=%f %f %f\n", par ? -1 : 0, bp.x, bp.y, bp.z);
    if (par) return done(-1);

    double u[3], v[3], w[3];
    qor_brazahyokei(hari, dir, u, v, w);
    int side = 0;
    double scl = 0;
    if (hen == 1) {
        scl = ntbvec::dot(sv, pt(v));
        side = scl > 0 ? 2 : 0;
    } else {
        scl = ntbvec::dot(sv, pt(w));
        side = scl > 0 ? 1 : 3;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "scl=%f\n", scl);
        qor_printf(1, __FILE__, __LINE__, "side=%d\n", side);
    }

    double p1[3], xv[3], gtz[HARI_SIDE_OUTLINE_POINTS][3], cen[4][3];
    qor_harisokumen(hari, *pos, side, p1, xv, gtz, cen);
    for (int k = 0; k < 3; ++k) xmen[k] = xv[k];
    if (trace) {
        trace3("p1=", p1);
        trace3("xv=", xv);
    }

    const int part = qor_hari_LCR(h->glist, lcr);
    ntbsec::Section sec;
    const bool listed = ntbsec::section(h->glist, part, &sec);
    int syu = 0, kjo = 0, mai = 0;
    if (listed) qor_kouzai(sec.cls, &syu, &kjo, &mai);
    if (trace) qor_printf(1, __FILE__, __LINE__, "glist,nc,kjo=%d %d %d\n", h->glist, part, kjo);

    int ir = 0;
    if (side % 2 == 1) {
        ir = side == 1 ? 2 : 1;
    } else {
        ZxPoint3d fp{};
        if (zxe030a(pt(p1), pt(xmen), bp2, sv, alw, &fp)) return done(-1);
        const double fpa[3] = {fp.x, fp.y, fp.z};
        int fln = 0;
        qor_hari_fside(hari, *pos, fpa, t, qor::kTolBatch, &fln);
        if (trace) qor_printf(1, __FILE__, __LINE__, "fln=%d\n", fln);
        ir = fln;
        if (fln == 1 || fln == 2) ins = 0;
        if (fln == 0) {
            const double s = side == 2 ? -1.0 : 1.0;
            for (int k = 0; k < 3; ++k) xmen[k] = s * v[k];
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "ir,ins=%d %d\n", ir, ins);
    }

    const ZxVector3d xn = pt(xmen);
    ZxPoint3d q{}, xp{};
    if (side % 2 == 1 || ins == 0) {
        q = ntbvec::add(pt(p1), xn, clear);
        const int miss = zxe030a(q, xn, bp, sv, alw, &xp);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "xv=%f, %f, %f\n", xn.x, xn.y, xn.z);
            qor_printf(1, __FILE__, __LINE__, "clear=%f\n", clear);
            qor_printf(1, __FILE__, __LINE__, "p2=%f, %f, %f\n", q.x, q.y, q.z);
            qor_printf(1, __FILE__, __LINE__, "bp=%f, %f, %f\n", bp.x, bp.y, bp.z);
            qor_printf(1, __FILE__, __LINE__, "senv=%f, %f, %f\n", sv.x, sv.y, sv.z);
        }
        if (miss) return done(-1);
    } else {
        // Set into the section: the web face (or the back of a channel or
        // angle) by the section's kind.
        const double s1 = sec.size[1], s2 = sec.size[2];
        const double jt = (kjo == 4 || kjo == 5 || kjo == 6 || kjo == 7) && (mai == 2) ? joint_piece(hari, *h) : 0.0;
        double off = s1 / 2;
        bool reverse = true;
        const char* name = nullptr;
        if (kjo == 1 || kjo == 32) {
            off = s2 / 2;
            name = "H\n";
        } else if (kjo == 4 || kjo == 5 || kjo == 7) {
            name = kjo == 5 ? "L\n" : "MIZO\n";
            if (mai == 2) {
                off = jt / 2 + s2;
            } else {
                off = side == 0 ? s2 - s1 / 2 : -s1 / 2;
                reverse = false;
            }
        } else if (kjo == 6) {
            name = "LIPC\n";
            off = mai == -2 ? s1 : mai == 2 ? jt / 2 + s1 : s1 / 2;
        }
        if (reverse && side == 2) off = -off;
        // The clearance lies on the side the member comes from (-v for side 2).
        off += side == 2 ? -clear : clear;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "scl=%f\n", off);
            if (name) qor_printf(1, __FILE__, __LINE__, "%s", name);
        }
        q = ntbvec::add(ntbsec::cntz(*h, elno), pt(v), off);
        const int miss = zxe030a(q, xn, bp, sv, alw, &xp);
        if (trace) qor_printf(1, __FILE__, __LINE__, "p2=%f %f %f\n", q.x, q.y, q.z);
        if (miss) return done(-1);
    }
    put(xp, xpoint);
    *pos = qor_haripos(hari, xpoint);
    int el = 0;
    qor_hari_pos2ps(hari, *pos, &el, piece);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ir=%d\n", ir);
        trace3("xp=", xpoint);
    }
    QOR_DB_OUT;
    return ir;
}

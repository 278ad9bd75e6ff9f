// qor_bracketL: the lengths along a beam end's bracket from the end point to
// the haunch start (shf), the haunch end (hunc), the bracket joint (leng) and
// the column face (fe).
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using namespace ntbvec;

constexpr int kErrConnection = 384;  // a bracket end without its column

// The angle between two vectors (0 when either is zero).
double angle(const ZxVector3d& a, const ZxVector3d& b)
{
    const double l = len(a) * len(b);
    if (l == 0.0) return 0.0;
    return std::acos(std::clamp(dot(a, b) / l, -1.0, 1.0));
}

// The clearance the bracket of a central joint takes off its length (gtype2
// 66 the joint of end 0, 167 that of end 1), shared by the brackets as the
// common settings' rule says.
double central_joint_clear(int hari, int glist, int gtype2, int seflg, bool trace)
{
    if (gtype2 != 66 && gtype2 != 167) return 0.0;
    const int lr = gtype2 == 66 ? 0 : 1;
    const int jec = qor_harijnt_LCR(hari, glist, lr);
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_tugitelist* j = h != nullptr && jec >= 0 && jec < 3 ? ntb_tugitelist(h->jlist[jec]) : nullptr;
    const int kind = j != nullptr ? j->jtype : 2;
    double clear = 0.0;
    if (kind == 1) {
        const T_kj_harilist* l = ntb_harilist(glist);
        const int pos = qor_hari_LCR(glist, lr);
        double ksd = 0.0, tidimi = 0.0, sasikomi = 0.0;
        int muki = 0;
        if (l != nullptr && pos >= 0 && pos < 3) buh_gap('n', l->size[pos][2], &clear, &ksd, &tidimi, &muki, &sasikomi);
    } else {
        qor_harijnt_clear(hari, 0, 1, glist, jec, &clear);
    }
    const T_kj_comspec* cs = ntb_comspec();
    const int rule = cs != nullptr ? cs->brasetugo : 0;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " -6- kj_comspec->rec6.brasetugo=%d\n", rule);
        qor_printf(2, __FILE__, __LINE__, " -6- jec,clear=%d %f\n", jec, clear);
    }
    if (rule == 0) return clear / 2;
    if ((rule == 1 && seflg == 1) || (rule == 2 && seflg == 0)) return clear;
    return 0.0;
}
}  // namespace

int qor_bracketL(int INmode, int hari, int seflg, int nj, const double* jnt, double* shf, double* hunc, double* leng,
                 double* fe, int* ecode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " INmode(%d)\n", INmode);
        qor_printf(2, __FILE__, __LINE__, " *hari,seflg=%d %d\n", hari, seflg);
        qor_printf(2, __FILE__, __LINE__, " *nj=%d\n", nj);
        for (int i = 0; i < nj; ++i) qor_printf(2, __FILE__, __LINE__, " jnt[%d]=%f\n", i, jnt[i]);
    }
    const int m100 = INmode / 100, m = INmode % 100;
    *ecode = -1;
    *shf = *hunc = *leng = *fe = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return 0;
    }
    const int gtype = qor_hari_type(0, hari), gtype2 = qor_hari_type(1, hari);
    if ((m == 0 || m == 10) && (gtype == 3 || (gtype == 5 && seflg == 1 && gtype2 != 58))) {
        QOR_DB_OUT;
        return 0;
    }
    const int glist = h->glist;
    int UDhunch = 0;
    const int ir = qor_hunchari(hari, seflg, &UDhunch);
    bool hflg = std::abs(ir) >= 10;
    const bool sflg = std::abs(ir) % 10 == 1;
    const int ne = qor_hari_LCR(glist, seflg), nc = qor_hari_LCR(glist, 2);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "glist,gtype,gtype2=%d %d %d\n", glist, gtype, gtype2);
        qor_printf(2, __FILE__, __LINE__, "ne,nc=%d %d\n", ne, nc);
        qor_printf(2, __FILE__, __LINE__, "hflg,sflg,UDhunch=%d %d %d\n", hflg ? 1 : 0, sflg ? 1 : 0, UDhunch);
    }
    double de = 0.0;
    if (gtype == 6 && seflg == 1) {
        int ud0 = 0;
        qor_hariOsameSei(hari, 0, &de);
        hflg = std::abs(qor_hunchari(hari, 0, &ud0)) >= 10;
    } else {
        qor_hariOsameSei(hari, seflg, &de);
    }
    const T_kj_harilist* l = ntb_harilist(glist);
    const double dc = l != nullptr && nc >= 0 && nc < 3 ? l->size[nc][0] : 0.0;
    const double hh = hflg ? dc : de;
    if (trace) qor_printf(2, __FILE__, __LINE__, "de,dc= %f %f, hflg = %d \n", de, dc, hflg ? 1 : 0);

    // The end axis into the beam and the reference axis of what the end meets.
    ZxVector3d a = pt(h->buzaiz[seflg][0]);
    if (seflg == 1) a = neg(a);
    const std::int32_t* tor = seflg == 0 ? h->storif : h->etorif;
    const int kind = tor[0], tori = tor[1];
    if (trace) qor_printf(2, __FILE__, __LINE__, "type,tori=%d %d\n", kind, tori);
    const ZxVector3d vertical{0.0, 0.0, 1.0};
    ZxVector3d ref = vertical;
    int colm = -1;
    bool bad = false, bad_node = false;
    if (kind == 1 || kind == 2) {
        colm = tori;
        if (ntb_hashirah(colm) == nullptr) bad = true;
    } else if (kind == 3 || kind == 4) {
        if (const T_kj_harih* b = ntb_harih(tori)) {
            std::uint8_t flags = b->buzaiflg[0];
            ref = pt(qor_bit('?', &flags, 5) != 0 ? b->buzaiz[0][1] : b->buzaiz[0][2]);
        }
    } else if (kind == 9) {
        const int setn = h->sesk[seflg];
        const T_kj_setten* s = ntb_setten(setn);
        if (s == nullptr) {
            bad = bad_node = true;
        } else {
            colm = s->buzaic[0] < 0 || m == 10 ? s->buzaic[1] : s->buzaic[0];
            if (ntb_hashirah(colm) == nullptr) bad = true;
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "setn,colm=%d %d\n", setn, colm);
    }
    if (bad) {
        const char* end = seflg == 0 ? "始端" : "終端";
        if (bad_node)
            qor_printf(3, __FILE__, __LINE__, "仕口付き梁(入力番号:%d)%sの節点情報に異常があります。\n", h->inpP, end);
        else
            qor_printf(3, __FILE__, __LINE__, "仕口付き梁(入力番号:%d)%sの取合情報に異常があります。\n", h->inpP, end);
        *ecode = kErrConnection;
        QOR_DB_OUT;
        return 1;
    }
    if (colm >= 0) {
        ref = pt(ntb_hashirah(colm)->buzaiz[0]);
        if (trace) qor_printf(2, __FILE__, __LINE__, "柱部材軸V=%f %f %f\n", ref.x, ref.y, ref.z);
    }

    const double rad = std::numbers::pi / 2 - angle(a, ref);
    const double theta = std::numbers::pi / 2 - angle(a, vertical);
    if (trace) qor_printf(2, __FILE__, __LINE__, "rad,theta=%f %f\n", rad, theta);
    const double dd = std::tan(rad) * hh / 2;
    const double half = UDhunch == 1 ? hh : hh / 2;
    const double ss = (de - half) * std::tan(rad);
    double rl = 0.0;
    qor_harikijun(hari, seflg, &rl);
    const double dn = rl / std::cos(theta) + std::tan(theta) * hh / 2;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "rl(%f)\n", rl);
        qor_printf(2, __FILE__, __LINE__, "dn(%f)\n", -dn);
    }
    double face = 0.0;
    if (kind == 9 || kind == 1 || kind == 2)
        qor_bracket_face(m100, colm, hari, seflg, &face);
    else
        face = h->face[seflg][2] / std::cos(rad);
    const double sfe = face + dd;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "ss,dd=%f %f\n", ss, dd);
        qor_printf(2, __FILE__, __LINE__, "rl,dn=%f %f\n", rl, dn);
        qor_printf(2, __FILE__, __LINE__, "face,sfe=%f %f\n", face, sfe);
    }

    if (gtype == 4) {
        const double slj = dist(pt(h->cntz[0]), pt(h->cntz[1]));
        const int jec = qor_harijnt_LCR(hari, glist, 1);
        double clear = 0.0;
        if (h->etorif[1] >= 0) qor_harijnt_clear(hari, 1, 1, glist, jec, &clear);
        const double fe2 = clear + h->face[1][2];
        const double lj = slj - fe2;
        *leng = lj + dn;
        if (trace) qor_printf(2, __FILE__, __LINE__, "fe2,slj,lj =%f %f %f\n", fe2, slj, lj);
    } else {
        double lj = 0.0;
        if (nj > 0) {
            if (seflg == 0) {
                lj = jnt[0];
            } else {
                const double bzl = std::hypot(h->cntz[3][0] - h->cntz[0][0], h->cntz[3][1] - h->cntz[0][1]);
                double rls = 0.0, rle = 0.0;
                qor_harikijun(hari, 0, &rls);
                qor_harikijun(hari, 1, &rle);
                if (trace) qor_printf(2, __FILE__, __LINE__, "bzl,rls,rle=%f %f %f\n", bzl, rls, rle);
                lj = (bzl - rls - rle) - jnt[nj - 1];
            }
        }
        const double clear = central_joint_clear(hari, glist, gtype2, seflg, trace);
        *leng = lj / std::cos(theta) + dn - clear;
        if (seflg == 1 && gtype2 == 58) *leng = 0.0;
        if (trace) qor_printf(2, __FILE__, __LINE__, "*leng=%f\n", *leng);
    }

    const double hl = h->hunch[seflg];
    if (UDhunch == 1) {
        *shf = ss + sfe;
        *fe = sfe - 2 * dd;
    } else {
        *shf = m100 == 1 ? sfe : sfe - dd - ss;
        *fe = sfe;
    }
    *hunc = hl + *shf;
    if (trace) qor_printf(2, __FILE__, __LINE__, "shf,hunc,leng,fe=%f %f %f %f\n", *shf, *hunc, *leng, *fe);
    QOR_DB_OUT;
    return 0;
}

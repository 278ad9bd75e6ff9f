// qor_neko_double, qor_moya_shimeita, qor_LippsUmu, qor_LippsFiller,
// qor_moya_FilTarget: double cleats of purlins and girts, the tightening plate
// between a cleat and its member, and the cleat and lip plates at a purlin end.
#include "libc/ntb/qor_ntb_cleat.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"

#include <cmath>

namespace {

// Two cleats are a pair when their positions along the member differ by
// less than this (mm).
constexpr double kPairReach = 1.0;

QorArray<T_kj_moyadouh>& members(int kind) { return kind == 1 ? kj_moyah : kj_doubh; }
int members_memno(int kind) { return kind == 1 ? KJ_MOYAH_MEMNO : KJ_DOUBH_MEMNO; }

T_kj_moyadouh* member(int kind, long long i)
{
    return QorValidAt(members(kind), ntb_inp_entry(members_memno(kind)), i);
}
T_kj_nekoh* cleat(long long i) { return QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), i); }

// The section code of a member's list entry; -1 without one.
int list_code(const T_kj_moyadouh& m)
{
    const T_kj_moyadolist* l = QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), m.listp);
    return l ? l->kcode : -1;
}

// The position of a cleat point along the member: its axis dotted with the
// point minus the member's first centre point. zahyo 0 takes the cleat's
// czahyo, 1 its zahyo (read element by element: the records are packed).
double along(const T_kj_moyadouh& m, const T_kj_nekoh& k, int zahyo)
{
    double s = 0.0;
    for (int i = 0; i < 3; ++i) s += m.buzaiz[0][i] * ((zahyo ? k.zahyo[i] : k.czahyo[i]) - m.cntz[0][i]);
    return s;
}

// The plate thickness of a cleat (mm): an angle's third size, a plate's
// first, a catalogue plate's first dimension.
double plate_thickness(int neko)
{
    if (qor_neko_TypeClass1(neko) || qor_neko_TypeClass2(neko)) {
        int code = 0;
        std::int16_t ss[3] = {};
        double fs[6] = {};
        qor_neko_size(neko, &code, ss, fs);
        return qor_neko_TypeClass1(neko) ? fs[2] : fs[0];
    }
    int i[5] = {};
    int idim[8] = {};
    double fdim[8] = {};
    double w = 0.0;
    char hinban[25] = {};
    qor_FP_size(neko, &i[0], &i[1], &i[2], &i[3], &i[4], idim, fdim, &w, hinban);
    return fdim[0];
}

}  // namespace

int qor_neko_double(int kind, int moya, int neko, int psflg, int* nid)
{
    QOR_DB_IN;
    *nid = 1;
    int pair = -1;
    const T_kj_moyadouh* m = member(kind, moya);
    const T_kj_nekoh* k = cleat(neko);
    if (!m || !k) {
        QOR_DB_OUT;
        return -1;
    }
    const int group = m->listp < 0 ? 0 : qor_kouzaiQ(list_code(*m), _KZM);
    const bool searched = group == 1 || group == 2 || group == 4 || group == 5 || group == 12 || group == 29;
    const int fil = k->nkfil % 10;
    if ((!searched && k->npflg != 12) || fil == 3 || fil == 4 || fil == 5) {
        QOR_DB_OUT;
        return -1;
    }
    if (k->npflg == 12) {
        // A crossing cleat: its partner sits in the member's slots, owned by
        // the member and crossing this cleat's owner.
        if (k->syuzaip[1] >= 0) {
            for (int s = 0; s < 4 && pair < 0; ++s) {
                const int c = m->nekoslot[s];
                const T_kj_nekoh* o = cleat(c);
                if (o && o->npflg == 12 && o->syuzaip[1] == moya && o->syuzaip[2] == k->syuzaip[1] &&
                    o->pairval == k->pairval)
                    pair = c;
            }
        }
    } else if (k->npflg == 1 || (k->npflg % 10 == 2 && psflg == 0)) {
        // A joint or piece cleat: the linked cleat, when it carries bolts.
        const T_kj_nekoh* o = cleat(k->partnerp);
        if (o && o->bolthen != 0) {
            pair = k->partnerp;
            *nid = 2;
        }
    } else if (k->npflg != 0) {
        // A cleat of an intermediate piece: the cleats at the crossing
        // members' ends at the same place along the member; the last wins.
        const double sl0 = along(*m, *k, 0);
        const T_fil_kanriL* xe = ntb_inp_entry(KJ_MDKOUSA_MEMNO);
        for (int x = 0; x < m->kousac; ++x) {
            const T_kj_kousa* kx = QorValidAt(kj_mdkousa, xe, static_cast<long long>(m->mdkousap) + x);
            if (!kx) break;
            const T_kj_moyadouh* mc = member(kind, kx->haichip);
            if (!mc || kx->selfg < 0 || kx->selfg > 1) continue;
            for (int s = 2 * kx->selfg; s < 2 * kx->selfg + 2; ++s) {
                const int c = mc->nekoslot[s];
                if (c == neko || c == -1) continue;
                const T_kj_nekoh* o = cleat(c);
                if (!o || o->bolthen == 1) continue;
                if (std::fabs(sl0 - along(*m, *o, 0)) < kPairReach) {
                    pair = c;
                    *nid = 2;
                    break;
                }
            }
        }
    } else {
        // An attached cleat: the first other attached cleat at its place.
        const double sl0 = along(*m, *k, 1);
        for (int j = 0; j < m->nekoc; ++j) {
            const long long c = static_cast<long long>(m->nekop) + j;
            if (c == neko) continue;
            const T_kj_nekoh* o = cleat(c);
            if (!o) break;
            if (std::fabs(sl0 - along(*m, *o, 1)) < kPairReach) {
                pair = static_cast<int>(c);
                *nid = 2;
                break;
            }
        }
    }
    QOR_DB_OUT;
    return pair;
}

int qor_moya_shimeita(int kind, int moya, int neko, int mid, double* ita, int* tbf, int moya2)
{
    QOR_DB_IN;
    *ita = 0.0;
    *tbf = 0;
    const T_kj_nekoh* k = cleat(neko);
    if (!k) {
        QOR_DB_OUT;
        return -1;
    }
    const T_kj_comspec* spec = ntb_comspec();
    const int filumu = k->nkfil % 10;
    int lip = 0;
    if (spec) {
        switch (filumu) {
        case 1:
        case 2: lip = spec->fil_moya; break;
        case 3:
        case 7: lip = spec->fil37_d; break;
        case 4: lip = spec->lipp_t4; break;
        case 5: lip = spec->lip5; break;
        case 6: lip = spec->lip6; break;
        default: break;
        }
    }
    const double lipT = lip * 0.1;
    const double nekoT = plate_thickness(neko);
    int nid = 1;
    const int pair = qor_neko_double(kind, moya2, neko, mid, &nid);
    const double pnekoT = pair >= 0 ? plate_thickness(pair) : 0.0;

    const T_kj_moyadouh* m = member(kind, moya);
    const T_kj_moyadolist* l =
        m ? QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), m->listp) : nullptr;
    const int g = m ? m->mukiflg : 0;
    const int group = l ? qor_kouzaiQ(l->kcode, _KZM) : 0;
    const double s24 = l ? l->size[0] : 0.0;
    const double s32 = l ? l->size[1] : 0.0;
    const double s40 = l ? l->size[2] : 0.0;
    const double s48 = l ? l->size[3] : 0.0;
    const double t = nekoT + lipT;
    const bool f37 = filumu == 3 || filumu == 7;
    const bool f45 = filumu == 4 || filumu == 5;
    double v = 0.0;
    switch (group) {
    case 1:
    case 2:
    case 4:
    case 29:
        v = f37 ? t + pnekoT : filumu == 6 ? t : nekoT + s40 + pnekoT;
        break;
    case 5:
        if (f37 || f45) {
            v = t + pnekoT;
        } else if (filumu == 6) {
            v = t;
        } else {
            v = nekoT + (g == 1 ? s24 : s32) + pnekoT;
            *tbf = 1;
        }
        break;
    case 7:
        if (filumu == 6 || filumu == 2)
            v = t;
        else
            v = nekoT + (g != 0 ? s48 : s40) + lipT;
        break;
    case 8: v = (filumu == 6 || filumu == 2) ? t : nekoT + s40 + lipT; break;
    case 9:
    case 42:
        if (filumu == 6 || filumu == 2)
            v = t;
        else if (filumu == 1)
            v = nekoT + s40 + lipT;
        else
            v = 2 * s40 + nekoT + lipT;
        break;
    case 10: v = (filumu == 6 || filumu == 2) ? t : nekoT + s48 + lipT; break;
    case 11:
        if (filumu == 6 || filumu == 2)
            v = t;
        else if (filumu == 1)
            v = nekoT + s48 + lipT;
        else
            v = 2 * s48 + nekoT + lipT;
        break;
    case 12:
        if (f37 || f45) {
            v = t + pnekoT;
        } else if (filumu == 6) {
            v = t;
        } else {
            v = 2 * s32 + nekoT + pnekoT;
            *tbf = 1;
        }
        break;
    default: break;
    }
    if (k->npflg == 12) {
        v = pnekoT + nekoT;
        *tbf = 0;
    } else if (*tbf == 1 && k->pldouble == 1 && spec) {
        v += 2 * (k->npflg % 10 == 2 ? spec->pairclear_pc() : spec->pairclear());
    }
    *ita = v;
    QOR_DB_OUT;
    return pair;
}

int qor_moya_FilTarget(int kzcode, int flag)
{
    const int group = qor_kouzaiQ(kzcode, _KZM);
    if (group == 9) return 0;
    if ((group == 11 || group == 42) && flag == 0) return 0;
    return 1;
}

int qor_LippsUmu(int lipps, int kzcode, int a, int* plsak, int* lipsak, int flag)
{
    const T_kj_comspec* spec = ntb_comspec();
    int P = spec ? spec->plsak : 0;
    int K = spec ? spec->lipsak : 0;
    if (K == 1 || K == 2) {
        if (K == 2) K = 6;
        const int group = qor_kouzaiQ(kzcode, _KZM);
        if (group != 5 && group != 12) K = 0;
    }
    const int D = (lipps == 1 || lipps == 6) ? lipps : lipps == 2 ? 0 : K;
    if (lipps != 0 && qor_moya_FilTarget(kzcode, flag) == 1) P = 0;
    if (a == 1) {
        *plsak = 0;
        *lipsak = 0;
    } else {
        *plsak = P;
        *lipsak = D;
    }
    return 0;
}

int qor_LippsFiller(int lipps, int kzcode, int* filtype, double* kzatu, int flag)
{
    const T_kj_comspec* spec = ntb_comspec();
    if (lipps == 0 || qor_moya_FilTarget(kzcode, flag) != 1 || !spec || spec->fil_lip <= 0) return 0;
    *kzatu = spec->fil_lip * 0.1;
    *filtype = lipps == 6 ? 17 : 13;
    return 1;
}

// dad_posline, dad_hariposget: the position line of a member end and the
// position code of a distance along a beam.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include <cmath>
#include <cstdlib>

namespace {

void move(double* p, const double* dir, double d)
{
    for (int i = 0; i < 3; ++i) p[i] += dir[i] * d;
}

void copy3(double* to, const double* from)
{
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}

bool gusset_type(int t, bool beam)
{
    return t == 3 || t == 4 || t == 9 || t == 10 || (beam && t == 2);
}

}  // namespace

void dad_posline(int mode, int m, int seflg, double (*line)[3])
{
    double A[3] = {};
    double B[3] = {};
    const double* V = nullptr;
    const double* W = nullptr;
    double S[6] = {};
    int code = 0;
    int h = 0;
    const T_kj_tugitelist* J = nullptr;
    bool moved = false;
    if (mode % 10 == 0) {
        const T_kj_hashirah* c = ntb_hashirah(m);
        if (!c) return;
        copy3(B, c->cntz);
        copy3(A, c->cntz);
        move(A, c->buzaiz[0], 10.0);
        const T_kj_hashiralist* list = ntb_hashiralist(c->clistp);
        const int jl = seflg == 0 ? c->jlist[0] : seflg == 1 ? c->jlist[1] : c->sijijlist;
        const bool end_ok = seflg == 2 || (seflg == 0 && c->tugitype[1] == 1) || (seflg == 1 && c->tugitype[0] == 1);
        J = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
        if (list && list->coltype == 2 && end_ok && J && gusset_type(J->jtype, false)) {
            V = c->buzaiz[1];
            W = c->buzaiz[2];
            code = qor_kouzaiQ(list->kcode, 0);
            for (int i = 0; i < 6; ++i) S[i] = list->size[0][i];
            if (seflg == 2) {
                h = c->sijihoko;
            } else {
                int x = 0;
                const int f = dad_mabaOsame(m, 1 - seflg, &x);
                h = x != 0 ? 2 * f : f;
            }
            moved = true;
        }
    } else {
        const T_kj_harih* b = ntb_harih(m);
        if (!b) return;
        copy3(A, b->cntz[0]);
        copy3(B, b->cntz[3]);
        if (qor::rec::flag_bit(b->buzaiflg[2], 6)) {
            const double* E = seflg == 0 ? b->cntz[0] : b->cntz[3];
            double t[3] = {};
            double r[3] = {};
            qor_Rhari_vector(b->cntz[0], b->cntz[3], b->cntz[1], E, t, r);
            // F: the foot of the perpendicular from the arc's middle onto the tangent at E.
            double d = 0.0;
            for (int i = 0; i < 3; ++i) d += (b->cntz[1][i] - E[i]) * t[i];
            double F[3];
            for (int i = 0; i < 3; ++i) F[i] = E[i] + d * t[i];
            copy3(seflg == 0 ? A : B, E);
            copy3(seflg == 0 ? B : A, F);
        }
        const int gt = qor_hari_type(0, m);
        const int n = qor_harijnt_LCR(m, b->glist, seflg);
        const int jl = n >= 0 && n < 3 ? b->jlist[n] : -1;
        J = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
        const bool end_ok = seflg >= 2 || (seflg >= 0 && b->tugitype[seflg] < 2);
        const T_kj_harilist* list = ntb_harilist(b->glist);
        const int s = qor_hari_LCR(b->glist, seflg);
        if ((gt == 3 || gt == 4 || gt == 5 || gt == 7) && J && end_ok && gusset_type(J->jtype, true) && list &&
            s >= 0 && s < 3) {
            V = b->buzaiz[0][1];
            W = b->buzaiz[0][2];
            code = qor_kouzaiQ(list->su[s].kcode, 0);
            for (int i = 0; i < 6; ++i) S[i] = list->size[s][i];
            qor_hariOsameSei(m, seflg, S);
            int inpharai = 0;
            dad_hariharai(m, seflg, &h, &inpharai);
            moved = true;
        }
    }
    if (moved && mode / 10 != 1) {
        const int g = qor_kouzaiQ(code, 4);
        double T = 0.0;
        bool push = true;
        if (g == 9 || g == 42 || g == 11 || g == 12) {
            push = false;
        } else if (g == 5 || g == 6 || g == 30) {
            const T_kj_comspec* spec = ntb_comspec();
            qor_plsizeup(J->gase[0] / 10.0, spec ? spec->plsizeup : 0, 0, &T);
            if (J->epsize[5] > 0) T = static_cast<double>(static_cast<float>(J->epsize[5]) * 0.1f);
            T /= 2.0;
            if (J->jtype == 9 || J->jtype == 10) T = static_cast<double>(static_cast<float>(J->ctsize[2]) / 10.0f) / 2.0;
        } else if (g == 10) {
            T = S[3] / 2.0;
        } else {
            T = S[2] / 2.0;
        }
        if (push) {
            if (g == 7 || g == 8 || g == 10 || g == 13) {
                const double t2 = -(S[1] / 2.0 - T);
                move(A, V, t2);
                move(B, V, t2);
                if (std::abs(h) == 2) {
                    move(A, W, t2);
                    move(B, W, t2);
                }
            }
            T += J->gase[0] / 20.0;
            const double* dir = std::abs(h) == 1 ? V : std::abs(h) == 2 ? W : nullptr;
            if (dir) {
                const double d = h > 0 ? T : -T;
                move(A, dir, d);
                move(B, dir, d);
            }
        }
    }
    copy3(line[0], A);
    copy3(line[1], B);
}

int dad_hariposget(int cmuki, int mode, int moto, int seflg, int hari, double sl)
{
    const T_kj_harih* b = ntb_harih(hari);
    if (!b) return 0;
    const bool gas = qor::rec::flag_bit(b->buzaiflg[0], 4);
    int n = 0;
    double j[4] = {};
    int info[4][2] = {};
    double H = 0.0, L = 0.0;
    if (mode == 1) {
        qor_harifuseL(hari, gas ? 1 : 0, &L, &H);
        qor_harijntsort2(hari, &n, j, info);
    } else {
        qor_harifuseLXY(cmuki, hari, gas ? 1 : 0, &L, &H);
        qor_harijntsort5(cmuki, hari, &n, j, info);
    }
    if (n < 0) n = 0;
    if (n > 4) n = 4;
    const int t = qor_hari_type(0, hari);
    const int c = qor_hari_type(1, hari);
    const int half = sl > H ? 40 : 30;
    const int mid = gas ? half : 20;
    // The joint distances are cleared past the joints: with none, j[0] is 0.
    auto J = [&](int i) { return i >= 0 && i < 4 ? j[i] : 0.0; };
    int p = 0;
    if (t == 1 || t == 2) {
        p = sl < J(0) ? 0 : sl > J(n > 0 ? n - 1 : 0) ? 10 : mid;
    } else if (t == 3 || t == 7) {
        p = mid;
    } else if (t == 5) {
        p = sl <= J(0) ? 0 : mid;
    } else if (t == 6) {
        p = sl <= J(0) ? 0 : 10;
    }
    if (mode == 1 && (p == 30 || p == 40)) {
        const T_kj_harih* m = ntb_harih(moto);
        if (m && (seflg == 0 || seflg == 1) && m->inptorif[seflg][0] == 2) {
            if (m->inptorif[seflg][2] == 1 && p == 40) p = 30;
            if (m->inptorif[seflg][2] == 2 && p == 30) p = 40;
        }
    }
    int q = 0;
    if (t == 1 || t == 2) {
        if (p == 20) {
            if (n >= 3 && sl > J(1)) q = 1;
            if (n == 4 && sl > J(2)) q = 2;
        } else if (p == 30) {
            if (n > 2 && sl > J(1)) q = 1;
        } else if (p == 40) {
            if (n == 3) {
                if (sl < J(1)) q = 1;
            } else if (n == 4 && sl < J(2)) {
                q = 1;
            }
        }
    } else if (t == 3 || t == 7) {
        q = sl > J(0) && n > 0 ? 1 : 0;
        if (p == 20) {
            if (n == 2 && sl > J(1)) q = 2;
        } else if (p == 40) {
            q = n == 1 ? (sl < J(0) ? 1 : 0) : n == 2 ? (sl < J(1) ? 1 : 0) : 0;
        } else if (p != 30) {
            q = 0;
        }
        if (c == 78) {
            const int n2 = n - 2;
            if (p == 20) {
                q = n == 2 || n2 < 0 ? 0 : (sl > J(1) ? 1 : 0);
                if (n == 4 && sl > J(2)) q = 2;
            } else if (p == 30) {
                if (!(n == 2 || n2 < 0) && sl > J(1)) q = 1;
            } else if (p == 40) {
                if (n == 3 && sl < J(1)) q = 1;
                if (n == 4 && sl < J(2)) q = 1;
            }
        }
    } else if (t == 5) {
        if (p == 20) {
            q = n <= 1 ? 0 : (sl > J(1) ? 1 : 0);
            if (n == 3 && sl > J(2)) q = 2;
        } else if (p == 30) {
            q = n > 1 && sl > J(1) ? 1 : 0;
        } else if (p == 40) {
            q = 0;
            if (n == 2) {
                q = sl < J(1) ? 1 : 0;
            } else if (n == 3 && sl < J(2)) {
                q = 1;
            }
        }
    }
    if (p == 0 || p == 10) {
        const int end = p == 0 ? 0 : 1;
        int ud = 0;
        if (qor_hunchari(hari, end, &ud) == 0) {
            q = 1;
        } else {
            // Against the haunch: 1 past its end, 3 before its second boundary,
            // both measured from the end's grid point.
            double K = 0.0;
            if (mode == 1) {
                qor_harikijun(hari, end, &K);
            } else {
                qor_harikijunXY(cmuki, hari, end, &K);
            }
            const double s_end = end == 0 ? sl : L - sl;
            double shf = 0, hunc = 0, leng = 0, fe = 0;
            int ecode = -1;
            if (qor_bracketL(0, hari, end, n, j, &shf, &hunc, &leng, &fe, &ecode) != 0 && ecode > 0) {
                dad_Error_Printf(ecode, 1, b->inpP, "dad_hariposget", end == 0 ? 222 : 275, end == 0 ? "始端" : "終端");
            }
            const T_kj_comspec* spec = ntb_comspec();
            const double inphan = spec != nullptr && spec->hunchset == 1 ? shf + leng - hunc : hunc;
            double d = 0.0;
            qor_hanchi_kyori(0, hari, end, shf, hunc, leng, fe, inphan, &d);
            if (s_end > d - K) q = 1;
            double d2 = 0.0;
            if (qor_hanchi_kyori(1, hari, end, shf, hunc, leng, fe, 0.0, &d2) == 0 && s_end < d2 - K) q = 3;
        }
    }
    return p + q;
}

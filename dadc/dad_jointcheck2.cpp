// Beam joint spacing, rigid ends on carrying beams and columns running
// through storey nodes.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {
// The single-precision 199.9 and 0.1 widened to double.
constexpr double kT = static_cast<double>(199.9f);
constexpr double kE = static_cast<double>(0.1f);

double plan_dist(const double* a, const double* b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

// Raises finding n about the beam and ends the check (returns true).
bool raise(int n, int beam, int inp, int line)
{
    dad_Error_Printf(n, 1, inp, "dad_jointcheck2", line, beam);
    return true;
}

// The checks in their order; true once one has been raised.
bool check(int beam, int inp, const T_kj_harih& h)
{
    int nj = 0;
    double jlen[QOR_BEAM_JOINTS];
    int jse[QOR_BEAM_JOINTS];
    int jinfo[QOR_BEAM_JOINTS][2];
    qor_harijntsort4(beam, &nj, jlen, jse, jinfo);
    if (nj > QOR_BEAM_JOINTS) nj = QOR_BEAM_JOINTS;
    if (nj < 1) return false;

    int hoko = 0, gas = 0, yoko = 0, rhari = 0;
    qor_harizoku(beam, &hoko, &gas, &yoko, &rhari);
    const double gl = plan_dist(h.zahyo[0], h.zahyo[1]);
    const double gls = gas == 1 ? plan_dist(h.zahyo[0], h.zahyo[2]) : 0.0;
    const double gle = gas == 1 ? plan_dist(h.zahyo[1], h.zahyo[2]) : 0.0;
    double sjl[2] = {0.0, 0.0}, ejl[2] = {0.0, 0.0};
    int sjc = 0, ejc = 0;
    for (int i = 0; i < nj && sjc < 2; ++i) {
        if (jse[i] == 0) sjl[sjc++] = jlen[i];
    }
    for (int i = nj - 1; i >= 0 && ejc < 2; --i) {
        if (jse[i] == 1) ejl[ejc++] = gl - jlen[i];
    }
    const double face0 = h.face[0][2];
    const double face1 = h.face[1][2];

    if (h.glist >= 0) {
        const int t = qor_hari_type(0, beam);
        if (t == 1 || t == 2) {
            if (std::fabs(ejl[0] - face1) < kT) return raise(251, beam, inp, 108);
        }
        if (t == 1 || t == 2 || t == 5) {
            if (std::fabs(sjl[0] - face0) < kT) return raise(252, beam, inp, 119);
        } else if (t == 4) {
            if (std::fabs(gl - (face1 + face0)) < kT) return raise(253, beam, inp, 126);
        } else if (t == 6) {
            if (sjc == 0) {
                if (gl - (ejl[0] + face0) < kT) return raise(252, beam, inp, 155);
                if (std::fabs(ejl[0] - face1) < kT) return raise(251, beam, inp, 160);
            } else {
                if (std::fabs(sjl[0] - face0) < kT) return raise(252, beam, inp, 141);
                if (gl - (sjl[0] + face1) < kT) return raise(251, beam, inp, 147);
            }
        }
    }
    if (gl - (sjl[0] + ejl[0]) + kE < 200.0) return raise(254, beam, inp, 172);
    if (gas == 1) {
        if (gls - sjl[0] < kT) return raise(255, beam, inp, 177);
        if (gle - ejl[0] < kT) return raise(256, beam, inp, 181);
    }
    if (sjc == 2) {
        if (std::fabs(sjl[0] - sjl[1]) + kE < 200.0) return raise(254, beam, inp, 188);
        if (gas == 1 && gls - sjl[1] < kT) return raise(255, beam, inp, 193);
    }
    if (ejc == 2) {
        if (std::fabs(ejl[0] - ejl[1]) + kE < 200.0) return raise(254, beam, inp, 200);
        if (gas == 1 && gle - ejl[1] < kT) return raise(256, beam, inp, 205);
    }
    if (gas == 1) return false;
    if (sjc == 2 && ejc == 2) {
        if (std::fabs(gl - (sjl[1] + ejl[1])) < kT) return raise(254, beam, inp, 214);
    } else if (sjc == 2 && ejc == 1) {
        if (std::fabs(gl - (sjl[1] + ejl[0])) < kT) return raise(254, beam, inp, 228);
    } else if (sjc == 1 && ejc == 2) {
        if (std::fabs(gl - (sjl[0] + ejl[1])) < kT) return raise(254, beam, inp, 221);
    }
    return false;
}
}  // namespace

void dad_jointcheck2(int beam, int inp)
{
    if (beam < 0 || inp < 0) return;
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || h->jointc < 1) return;
    QOR_DB_IN;
    check(beam, inp, *h);
    QOR_DB_OUT;
}

void dad_gousetsuchk(int beam, int inp)
{
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        const int f = qor_fixorpin(beam, i);
        if (f == 0 || f == 4) continue;
        const std::int32_t* tor = i == 0 ? h->storif : h->etorif;
        if (tor[0] != 3 && tor[0] != 4) continue;
        const T_kj_harih* c = ntb_harih(tor[1]);
        if (c == nullptr || c->glist < 0) continue;
        const T_kj_harilist* g = ntb_harilist(c->glist);
        if (g == nullptr) continue;
        const int p = qor_hari_LCR(c->glist, i);
        if (p < 0 || p > 2) continue;
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(qor_kouzaiQ(g->su[p].kcode, 4), &syu, &kjo, &mai);
        if (kjo == 4 || kjo == 7) dad_Error_Printf(239, 1, inp, "dad_gousetsuchk", 66);
    }
}

void dad_NodeColmPntrt(int column)
{
    const T_kj_hashirah* c = ntb_hashirah(column);
    if (c == nullptr) return;
    long long s = -1, e = -1;
    if (qor::rec::flag_bit(c->buzaiflg, 0) && qor::rec::flag_bit(c->buzaiflg, 1)) {
        s = c->sesk[0];
        e = c->sesk[1];
    }
    const auto nx = QorValid(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO)).size();
    const auto ny = QorValid(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO)).size();
    const unsigned long long n = static_cast<unsigned long long>(nx) * ny;
    if (n == 0 || s < 0 || e < s) return;
    const unsigned long long levels = static_cast<unsigned long long>(e - s) / n;
    if (levels <= 1) return;
    const int kind = qor_colm_HMtype(0, column, -1);
    for (unsigned long long m = 1; m < levels; ++m) {
        T_kj_setten* d = ntb_setten(static_cast<long long>(static_cast<unsigned long long>(s) + m * n));
        if (d == nullptr) continue;
        if (d->buzsyuc[0] == 1 || d->buzsyuc[1] == 1) continue;
        d->buzsyuc[0] = d->buzsyuc[1] = static_cast<std::int16_t>(kind);
        d->buzaic[0] = d->buzaic[1] = column;
    }
}

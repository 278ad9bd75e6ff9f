// Beam cut points and the beam joint checks: the default cut points and
// directions of every beam, beams placed twice over one line, and the
// joints along a beam (places, sides of a gable ridge, numbers per side).
#include "dadc/dad_checks.h"
#include "dadc/dad_members.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include <cstring>

namespace {

constexpr double kTol01 = 0.10000000149011612;

bool same_point(const double* a, const double* b)
{
    for (int k = 0; k < 3; ++k)
        if (b[k] < a[k] - kTol01 || b[k] > a[k] + kTol01) return false;
    return true;
}

void copy3(double* to, const double* from) { std::memcpy(to, from, 3 * sizeof(double)); }

// The default cut points: the beam's two ends, both directions pointing
// from the end into the beam, in both cut pairs.
void default_cuts(T_kj_harih& h, bool gable)
{
    std::memset(h.cutp, 0, sizeof h.cutp);
    std::memset(h.cutv, 0, sizeof h.cutv);
    copy3(h.cutp[0], h.cntz[0]);
    copy3(h.cutv[0], h.buzaiz[0][0]);
    copy3(h.cutp[1], h.cntz[gable ? 3 : 1]);
    for (int k = 0; k < 3; ++k) h.cutv[1][k] = -h.buzaiz[1][0][k];
    std::memcpy(h.cutp2, h.cutp, sizeof h.cutp);
    std::memcpy(h.cutv2, h.cutv, sizeof h.cutv);
    h.cutclr[0] = h.cutclr[1] = 0;
}

bool same_level_and_axis(T_kj_harih& a, T_kj_harih& b)
{
    return a.kai == b.kai && qor_bit('?', &a.buzaiflg[0], 6) == qor_bit('?', &b.buzaiflg[0], 6);
}

// The joints of a gable beam: each on its own side of the ridge (249), and
// no more per side than the beam's type allows (250).
void gable_sides(int hari, int p, int nj, const double* jlen, const int* jse)
{
    double bzl = 0.0, g = 0.0;
    qor_harifuseL(hari, 1, &bzl, &g);
    int s = 0, e = 0;
    bool wrong_side = false;
    for (int k = 0; k < nj; ++k) {
        if (jse[k] == 0) {
            ++s;
            if (!(jlen[k] + kTol01 < g)) wrong_side = true;
        } else {
            ++e;
            if (!(jlen[k] - kTol01 > g)) wrong_side = true;
        }
    }
    if (wrong_side) dad_Error_Printf(249, 1, p, "dad_jointcheck", 92);
    int smax = -1, emax = -1;
    const char* text = nullptr;
    switch (qor_hari_type(0, hari)) {
    case 1:
    case 2: smax = emax = 2, text = " 始点側，終点側２個所まで"; break;
    case 3:
    case 7: smax = emax = 1, text = " 始点側，終点側１個所まで"; break;
    case 5: smax = 2, emax = 1, text = " 始点側２個所，終点側１個所まで"; break;
    default: break;
    }
    if (text && (s > smax || e > emax)) dad_Error_Printf(250, 1, p, "dad_jointcheck", 135, text);
}

}  // namespace

int dad_BeamCutPoint()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    const int n = static_cast<int>(beams.size());
    for (int i = 0; i < n; ++i) {
        T_kj_harih& h = beams[static_cast<std::size_t>(i)];
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(i, &hoko, &gas, &yoko, &rhari);
        default_cuts(h, gas == 1);
        // A pin end's cut plane comes from the beam outline at that end; the
        // outline routine is not available yet, so pin ends keep the defaults.

        for (int j = i + 1; j < n; ++j) {
            T_kj_harih& o = beams[static_cast<std::size_t>(j)];
            if (!same_level_and_axis(h, o)) continue;
            int ohoko = 0, ogas = 0, oyoko = 0, orhari = 0;
            qor_harizoku(j, &ohoko, &ogas, &oyoko, &orhari);
            if (gas == 1 || rhari == 1 || ogas == 1 || orhari == 1) {
                if (same_point(h.cntz[0], o.cntz[0]) && same_point(h.cntz[1], o.cntz[1]) &&
                    same_point(h.cntz[3], o.cntz[3]))
                    dad_Error_Printf(392, 1, h.inpP, "dad_BeamCutPoint", 150, i);
                if (same_point(h.cntz[0], o.cntz[3]) && same_point(h.cntz[1], o.cntz[1]) &&
                    same_point(h.cntz[3], o.cntz[0]))
                    dad_Error_Printf(392, 1, h.inpP, "dad_BeamCutPoint", 162, i);
            } else {
                if (same_point(h.cntz[0], o.cntz[0]) && same_point(h.cntz[3], o.cntz[3]))
                    dad_Error_Printf(392, 1, h.inpP, "dad_BeamCutPoint", 173, i);
                if (same_point(h.cntz[0], o.cntz[3]) && same_point(h.cntz[3], o.cntz[0]))
                    dad_Error_Printf(392, 1, h.inpP, "dad_BeamCutPoint", 182, i);
            }
        }
    }
    return 0;
}

void dad_jointcheck()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t b = 0; b < beams.size(); ++b) {
        const int hari = static_cast<int>(b);
        const int p = beams[b].inpP;
        int nj = 0;
        double jlen[QOR_BEAM_JOINTS * 2] = {};
        int jse[QOR_BEAM_JOINTS * 2] = {};
        int jinfo[QOR_BEAM_JOINTS * 2][2] = {};
        qor_harijntsort4(hari, &nj, jlen, jse, jinfo);
        if (nj < 0) nj = 0;
        if (nj > QOR_BEAM_JOINTS) nj = QOR_BEAM_JOINTS;
        for (int a = 0; a + 1 < nj; ++a)
            for (int c = a + 1; c < nj; ++c) {
                const double d = jlen[a] - jlen[c];
                if (d > -kTol01 && d < kTol01) dad_Error_Printf(248, 1, p, "dad_jointcheck", 67);
            }
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(hari, &hoko, &gas, &yoko, &rhari);
        if (gas == 1) gable_sides(hari, p, nj, jlen, jse);
        dad_jointcheck2(hari, p);
        dad_gousetsuchk(hari, p);
    }
}


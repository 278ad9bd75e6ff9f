// The haunch length check of beam ends, and the rounding of values to a
// multiple.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr double kTol = static_cast<double>(0.1f);

template <std::size_t N>
std::string text_of(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
}  // namespace

int qor_roundmul(double x, int n)
{
    const double v = x * n;
    return static_cast<int>(x > 0.0 ? v + 0.5 : v - 0.5);
}

int dad_HariSeiHosei_ends(int list_htype, int osametype)
{
    const int lu = list_htype % 10;
    const int bu = osametype % 10;
    int sum = lu;
    if (bu != lu) sum += bu;
    return std::clamp(sum, 0, 3);
}

void dad_HariSeiHosei_end(int beam, int end, double L, double Hn)
{
    if (end != 0 && end != 1) return;
    T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || h->inpP < 0 || h->glist < 0) return;
    const T_kj_harilist* g = ntb_harilist(h->glist);
    const T_kj_comspec* spec = ntb_comspec();
    if (g == nullptr || spec == nullptr) return;
    const int ends = dad_HariSeiHosei_ends(g->htype, h->osametype);
    if (ends != 3 && ends - 1 != end) return;
    if (spec->hunchset == 1) h->hunch[end] = L - Hn;

    // Which of the end's two protrusions counts.
    const int tens = (g->htype / 10) % 10, units = g->htype % 10;
    int which = 1;
    if (tens == 1) {
        which = (end == 0 ? units != 2 : units != 1) ? 0 : 1;
    } else if (tens == 2) {
        which = end == 0 ? 1 : 0;
    }
    double P = h->diade[end][which];
    if (P < -kTol) {
        const std::int32_t* tor = end == 0 ? h->storif : h->etorif;
        if (tor[0] == 2 && tor[1] >= 0) {
            P = spec->dydeha_maba;
        } else {
            P = spec->dydeha;
            if (tor[0] == 9 && tor[1] >= 0) {
                int up = -1, down = -1, colm = -1;
                qor_PZcolm(tor[1], &up, &down, &colm);
                const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
                if (c != nullptr && c->SRC == 'C') P = spec->dydeha_src;
            }
        }
    }
    double M = g->desnpV[end];
    if (M < -kTol) M = spec->hunchmin;
    const double hunch = h->hunch[end];
    if (hunch < M + P - kTol) {
        char kind[64];
        std::snprintf(kind, sizeof kind, "%s:ﾀｲﾌﾟ%d", text_of(g->name).c_str(), g->type);
        const int inpP = h->inpP;
        dad_Error_Printf(246, 1, inpP, "dad_HariSeiHosei", 148, inpP, text_of(g->kaifr).c_str(),
                         text_of(g->kaito).c_str(), static_cast<const char*>(kind), end == 0 ? "始端" : "終端",
                         hunch, P, M);
    }
}

void dad_HariSeiHosei(int beam)
{
    if (beam < 0) return;
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || h->inpP < 0 || h->glist < 0) return;
    int nj = 0;
    double jnt[4] = {};
    int jinfo[4][2] = {};
    qor_harijntsort2(beam, &nj, jnt, jinfo);
    for (int end = 0; end < 2; ++end) {
        // The haunch runs from shf to hunc along the beam.
        double shf = 0, hunc = 0, leng = 0, fe = 0;
        int ecode = -1;
        if (qor_bracketL(0, beam, end, nj, jnt, &shf, &hunc, &leng, &fe, &ecode) != 0 && ecode > 0) {
            dad_Error_Printf(ecode, 1, h->inpP, "dad_HariSeiHosei", 84, end == 0 ? "始端" : "終端");
        }
        dad_HariSeiHosei_end(beam, end, hunc, shf);
    }
}

// qor_hariharai: the side of the joint at a beam end, and the side to show as entered.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/etc/qor_etc.h"

#include <cstdlib>

namespace {
constexpr unsigned kYokoBit = 5;   // buzaiflg[0]: lateral beam
constexpr unsigned kRhariBit = 6;  // buzaiflg[2]: curved beam
bool forced_group(int g) { return g == 7 || g == 10 || g == 13; }
bool forcing(int word) { return word == 2 || word == 3; }
}  // namespace

// harai +1 or -1: the side entered on the input beam, or the common
// settings' default (lateral beams by one word, other beams by the
// direction of the input beam), which steel groups 7, 10 and 13 may force.
// inpharai is the side to show as entered: 0 where it is the default. A
// doubled section always takes the default. Both 0 without a joint.
void qor_hariharai(int hari, int seflg, int* harai, int* inpharai)
{
    *harai = *inpharai = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_harilist* l = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    if (l == nullptr) return;
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(qor_kouzaiQ(l->su[0].kcode, _KZM), &syu, &kjo, &mai);
    int d = kjo >= 4 && kjo <= 7 && std::abs(mai) == 2 ? 1 : 0;
    const T_kj_inphari* in = ntb_inphari(h->inpP);
    const int e = in != nullptr && (seflg == 0 || seflg == 1) ? in->harai[seflg] : 0;
    const int hoko = in != nullptr ? in->hoko : 0;
    if (qor_bit_get(h->buzaiflg[2], kRhariBit) != 0) {
        *harai = *inpharai = e != 0 ? e : 1;
        return;
    }
    const int t = forced_group(qor_kouzaiQ(qor_kouzaiQ(l->su[0].kcode, _KCODE), _KZM)) ? 1 : 0;
    const int slot = qor_harijnt_LCR(hari, h->glist, seflg);
    int jlist = slot >= 0 && slot <= 2 ? h->jlist[slot] : -1;
    if (seflg >= 0 && seflg < 2 && h->tugitype[seflg] >= 2) jlist = -1;
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    const int jtype = j != nullptr ? qor_harijnttype_dir(hari, seflg, j->jtype) : -1;
    if (kjo == 2 && (jtype == 7 || jtype == 8)) d = 1;
    if (j == nullptr) return;
    const T_kj_comspec* spec = ntb_comspec();
    const bool usflg = h->udflg != 0;
    if (qor_bit_get(h->buzaiflg[0], kYokoBit) != 0) {
        const int word = spec != nullptr ? spec->harai_yoko : 0;
        const int P = word % 2;
        if (e == 0 || d == 1) {
            *harai = P != 0 ? 1 : -1;
            if (t == 1 && forcing(word)) {
                *harai = *inpharai = -1;
                return;
            }
        } else {
            *harai = e;
        }
        if (d == 0) {
            if (e != 0) *inpharai = *harai;
            if ((P == 0 && *harai == -1) || (P == 1 && *harai == 1)) *inpharai = 0;
        }
        if (!usflg && kjo >= 4 && kjo <= 7 && std::abs(mai) != 2) *harai = -*harai;
        return;
    }
    const bool xlike = std::abs(hoko) == 1;
    const int word = spec != nullptr ? spec->harai_def[xlike ? 1 : 0] : 0;
    bool forced = false;
    if (e == 0 || d == 1) {
        *harai = word % 2 != 0 ? -1 : 1;
        if (t == 1 && forcing(word)) {
            *harai = xlike ? (hoko < 0 ? 1 : -1) : (hoko >= 1 ? 1 : -1);
            forced = true;
        }
    } else {
        *harai = e;
    }
    if (hoko == -1 || hoko == 2) *harai = -*harai;
    if (d == 0 && (e != 0 || forced)) *inpharai = *harai;
    if (h->udflg == 1 && kjo == 5 && std::abs(mai) != 2) *harai = -*harai;
}

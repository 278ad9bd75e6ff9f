// qor_hari_flnsize: the flange widths and first sizes of a beam's ends.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/etc/qor_etc.h"

#include <cstdlib>

namespace {
constexpr unsigned kYokoBit = 5;  // buzaiflg[0]: section used sideways
constexpr int kSecondary = 3;     // beam kind of a secondary beam
// Section types of a secondary beam that have flanges to measure.
bool flanged(int type) { return type == 1 || type == 2 || type == 4 || type == 29; }
}  // namespace

// fsize[e] = piece count x the fourth size of the end's section (tenths to
// mm), 0 for a sideways beam and for a secondary beam of another section
// type; fsize[e + 2] = the first size in whole mm (tenths truncated).
int qor_hari_flnsize(int hari, double* fsize)
{
    for (int i = 0; i < 4; ++i) fsize[i] = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* l = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    if (l == nullptr) return 0;
    const bool yoko = qor_bit_get(h->buzaiflg[0], kYokoBit) != 0;
    const int kind = qor_hari_type(0, hari);
    for (int i = 0; i < 2; ++i) {
        const int nec = qor_hari_LCR(h->glist, i);
        if (nec < 0 || nec > 2) continue;
        const int code = qor_kouzaiQ(l->su[nec].kcode, _KCODE);
        const int type = qor_kouzaiQ(code, _KZM);
        if (!yoko && !(kind == kSecondary && !flanged(type)))
            fsize[i] = std::abs(qor_kouzaiQ(code, _KMAI)) * l->su[nec].s[3] / 10.0;
        fsize[i + 2] = static_cast<double>(l->su[nec].s[0] / 10);
    }
    return 0;
}

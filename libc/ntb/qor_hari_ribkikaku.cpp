// qor_hari_ribkikaku: the rib standard code of a beam end.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_column.h"

#include <algorithm>

namespace {
int standard(int hari, int pos, int flag)
{
    int k = 0;
    qor_bozai_kikaku(1, hari, pos, &k, -1, flag);
    return k;
}
}  // namespace

int qor_hari_ribkikaku(int hari, int lr, int fix, int b, int d)
{
    const T_kj_comspec* spec = ntb_comspec();
    int ch = 0;
    if (spec != nullptr) ch = fix != 0 && spec->ribkikc(1) != 0 ? spec->ribkikc(1) : spec->ribkikc(0);
    const int z = std::min(d / 10, 2);
    if (ch == '/' && fix != 0) ch = '0';
    switch (ch) {
    case '/': {
        const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
        if (h == nullptr) return '/';
        const int slot = qor_harijnt_LCR(hari, h->glist, lr);
        const int jl = slot >= 0 && slot <= 2 ? h->jlist[slot] : -1;
        const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
        if (j == nullptr || (lr >= 0 && lr < 2 && h->tugitype[lr] > 1)) return '/';
        if (j->gaskik == '1') return standard(b, z, 0);
        if (j->gaskik == '0') return standard(hari, lr, 1);
        return j->gaskik;
    }
    case '.':
    case '0':
        return standard(hari, lr, 1);
    case '1':
        return standard(b, z, 0);
    default:
        return ch;
    }
}

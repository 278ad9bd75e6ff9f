// qor_neko_typeclass, qor_neko_isL, qor_neko_isPL, qor_neko_isFP, qor_neko_boltcnt,
// qor_neko_variant: the classes of a cleat by its type code.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

namespace {

const T_kj_nekoh* neko_of(int neko) { return QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), neko); }
bool individual(int n) { return n >= 100 && n <= 199; }

}  // namespace

int qor_neko_typeclass(int type)
{
    const int d = type % 10;
    if (individual(type)) return d == 0 ? 1 : d == 1 ? 2 : 0;
    if (d == 1 || d == 2) return 1;
    if (d == 3 || d == 4) return 2;
    if (d == 5 || d == 6) return 3;
    return 0;
}

bool qor_neko_isL(int neko)
{
    const T_kj_nekoh* k = neko_of(neko);
    return k && qor_neko_typeclass(k->type) == 1;
}

bool qor_neko_isPL(int neko)
{
    const T_kj_nekoh* k = neko_of(neko);
    return k && qor_neko_typeclass(k->type) == 2;
}

bool qor_neko_isFP(int neko)
{
    const T_kj_nekoh* k = neko_of(neko);
    return k && qor_neko_typeclass(k->type) == 3;
}

int qor_neko_boltcnt(int neko)
{
    const T_kj_nekoh* k = neko_of(neko);
    if (!k) return 0;
    const int n = k->type;
    if (individual(n)) return n / 10 % 10;
    const int d = n % 10;
    if (d == 0) return 0;
    return 1 + (d - 1) % 2;
}

int qor_neko_variant(int neko)
{
    const T_kj_nekoh* k = neko_of(neko);
    if (!k || individual(k->type)) return 0;
    return k->type / 10;
}

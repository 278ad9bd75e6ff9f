// qor_bracket_IttaiInfo, qor_bracket_IttaiLCR: the beam piece that stands for
// a beam end where two pieces run on through a column as one bracket: the
// pieces merge when their axes and end points agree and their depths are
// equal; the heavier section (flange thickness, then width) is used.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

#include <algorithm>
#include <cmath>

namespace {

const std::int32_t* torif(const T_kj_harih& h, int se) { return se == 0 ? h.storif : h.etorif; }

const T_kj_harilist_su* slot(const T_kj_harilist* l, int pos)
{
    return l && pos >= 0 && pos <= 2 ? &l->su[pos] : nullptr;
}

bool merge(const T_kj_harih& a, int sa, const T_kj_harih& b, int sb, const T_kj_harilist_su* x,
           const T_kj_harilist_su* y)
{
    if (!x || !y) return false;
    double dot = 0, dist2 = 0;
    for (int k = 0; k < 3; ++k) {
        dot += a.buzaiz[sa][0][k] * b.buzaiz[sb][0][k];
        const double d = a.cntz[3 * sa][k] - b.cntz[3 * sb][k];
        dist2 += d * d;
    }
    dot = std::fabs(dot);
    return dot >= 0.999999 && dot <= 1.000001 && std::sqrt(dist2) <= 1e-4 && x->s[0] == y->s[0];
}

}  // namespace

int qor_bracket_IttaiInfo(int* nThroughType, int* nThroughPairFp, int* nThroughPairSe, int* nUseHarifp,
                          int* nUseGlistp, int* nUseGlistNec, int nHarifp, int nHariSe)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, ">>> nHarifp(%d) nHariSe(%d)\n", nHarifp, nHariSe);
    *nThroughType = 0;
    *nThroughPairFp = *nThroughPairSe = *nUseHarifp = *nUseGlistp = *nUseGlistNec = -1;
    const T_kj_harih* h = nHarifp >= 0 && (nHariSe == 0 || nHariSe == 1) ? ntb_harih(nHarifp) : nullptr;
    if (!h) {
        QOR_DB_OUT;
        return -1;
    }
    *nThroughType = h->thrutype[nHariSe];
    const std::int32_t* t = torif(*h, nHariSe);
    if (t[2] == 3 || t[2] == 4) {
        *nThroughPairFp = t[3];
        if (*nThroughPairFp >= 0) *nThroughPairSe = h->thrupse[nHariSe];
    }
    if (h->glist < 0) {
        QOR_DB_OUT;
        return -2;
    }
    *nUseHarifp = nHarifp;
    *nUseGlistp = h->glist;
    *nUseGlistNec = qor_hari_LCR(h->glist, nHariSe);
    int ret = *nThroughType;
    if (*nThroughPairFp < 0 || *nThroughPairSe == -1) {
        if (ret == 1) ret = 21;
    } else {
        const int pse = *nThroughPairSe;
        const T_kj_harih* p = pse == 0 || pse == 1 ? ntb_harih(*nThroughPairFp) : nullptr;
        if (!p || p->glist < 0) {
            QOR_DB_OUT;
            return -2;
        }
        const int ppos = qor_hari_LCR(p->glist, pse);
        const T_kj_harilist_su* own = slot(ntb_harilist(h->glist), *nUseGlistNec);
        const T_kj_harilist_su* other = slot(ntb_harilist(p->glist), ppos);
        if (!merge(*h, nHariSe, *p, pse, own, other)) {
            ret = 11;
            if (trace) qor_printf(2, __FILE__, __LINE__, "<<< 合成なし nThroughType(%d), nThroughpairfp(%d), nThroughPairSe(%d)\n", *nThroughType, *nThroughPairFp, *nThroughPairSe);
        } else {
            if (other->s[3] > own->s[3] || (other->s[3] == own->s[3] && other->s[1] > own->s[1])) {
                *nUseHarifp = *nThroughPairFp;
                *nUseGlistp = p->glist;
                *nUseGlistNec = ppos;
            } else if (other->s[3] == own->s[3] && other->s[1] == own->s[1]) {
                *nUseHarifp = std::min(nHarifp, *nThroughPairFp);
            }
            if (trace) qor_printf(2, __FILE__, __LINE__, "<<< nThroughType(%d), nThroughpairfp(%d), nThroughPairSe(%d)\n", *nThroughType, *nThroughPairFp, *nThroughPairSe);
        }
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "<<< nUseHarifp(%d) nUseGlistp(%d) nUseGlistNec(%d)\n", *nUseHarifp, *nUseGlistp, *nUseGlistNec);
        qor_printf(1, __FILE__, __LINE__, "<<< nResult(%d)\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}

int qor_bracket_IttaiLCR(int* elist, int* epos, int* epcode, int* clist, int* cpos, int* cpcode, int hari, int glist,
                         int seflg)
{
    QOR_DB_IN;
    *elist = *clist = glist;
    *epos = *cpos = -1;
    *epcode = 2 * seflg;
    *cpcode = 1;
    int type = 0, pfp = -1, pse = -1, uh = -1, ul = -1, un = -1;
    qor_bracket_IttaiInfo(&type, &pfp, &pse, &uh, &ul, &un, hari, seflg);
    const int endpse = pse;
    if (type == 1 && pfp >= 0 && pse >= 0) {
        *elist = ul;
        *epos = un;
    } else {
        *epos = qor_hari_LCR(glist, seflg);
    }
    bool centre = false;
    if (qor_hari_type(0, hari) == 6) {
        qor_bracket_IttaiInfo(&type, &pfp, &pse, &uh, &ul, &un, hari, 1 - seflg);
        if (type == 1 && pfp >= 0 && pse >= 0) {
            *clist = ul;
            *cpos = un;
            if (*clist != glist && pse >= 0) *cpcode = 2 * pse;
            centre = true;
        }
    }
    if (!centre) *cpos = qor_hari_LCR(*clist, 2);
    const bool ed = *elist != glist, cd = *clist != glist;
    if (ed && endpse >= 0) *epcode = 2 * endpse;
    QOR_DB_OUT;
    return (ed ? 1 : 0) + (cd ? 2 : 0);
}

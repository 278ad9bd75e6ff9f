// qor_getPzPlateRange: the plate-vertex range, first diaphragm and columns of
// a panel zone, or of a column end when no zone is given.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

bool qor_getPzPlateRange(int pzno, int colm, int seflg, int* colmtype, int* first, int* count, int* diafp,
                         int* gcolm, int* ucolm, int* dcolm)
{
    QOR_DB_IN;
    *colmtype = 0;
    *first = *count = 0;
    *diafp = *gcolm = *ucolm = *dcolm = -1;
    bool ok = false;
    if (pzno >= 0) {
        if (const T_kj_panelz* pz = ntb_panelz(pzno)) {
            *colmtype = pz->colmtype;
            *first = pz->tkplzah;
            *count = pz->tkc;
            *diafp = pz->diafp;
            qor_PZcolm(pzno, ucolm, dcolm, gcolm);
            ok = true;
        }
    } else if (const T_kj_hashirah* col = ntb_hashirah(colm)) {
        const int e = seflg == 0 ? 0 : 1;
        int kjo = 0;
        if (const T_kj_hashiralist* list = ntb_hashiralist(col->clistp)) {
            int syu = 0, mai = 0;
            qor_kouzai(qor_kouzaiQ(list->kcode, _KZM), &syu, &kjo, &mai);
        }
        *colmtype = kjo == KZM_KJO_H ? 2 : 0;
        *first = col->tkp[e];
        *count = col->tkc[e];
        *diafp = col->diafp[e];
        *gcolm = colm;
        if (e == 0) *ucolm = colm;
        else *dcolm = colm;
        ok = true;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "pzno,colm,seflg,first,count,ok=%d %d %d %d %d %d\n", pzno, colm, seflg,
                   *first, *count, ok ? 1 : 0);
    QOR_DB_OUT;
    return ok;
}

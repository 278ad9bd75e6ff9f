// qor_PZcolm: the columns that meet at a panel zone's node: the one above
// (ucolm), below (dcolm) and the governing one (the lower when there is
// one, else the upper). Returns the node, -1 for no zone.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_PZcolm(int pzno, int* ucolm, int* dcolm, int* colm)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "pzno=%d\n", pzno);
    *ucolm = *dcolm = *colm = -1;
    int node = -1;
    if (const T_kj_panelz* pz = ntb_panelz(pzno)) {
        node = pz->settenp;
        if (trace) qor_printf(1, __FILE__, __LINE__, "node=%d\n", node);
        if (const T_kj_setten* st = ntb_setten(node)) {
            *dcolm = st->buzaic[0];
            *ucolm = st->buzaic[1];
            *colm = *dcolm >= 0 ? *dcolm : *ucolm;
        }
    }
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "node,ucolm,colm,dcolm=%d,%d,%d,%d\n", node, *ucolm, *colm, *dcolm);
    QOR_DB_OUT;
    return node;
}

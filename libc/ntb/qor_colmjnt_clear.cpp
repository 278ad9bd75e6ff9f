// qor_colmjnt_clear: the joint clearance at a column end.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_colmjnt_clear(int colm, int mode, int clistp, int seflg, double* clear)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "clist,seflg=%d %d\n", clistp, seflg);
    int end = seflg, sijino = 0;
    qor_getmabasijino(&end, &sijino);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = ntb_hashiralist(clistp);
    const int ctype = l ? l->coltype : 0;

    int mtype = 0;
    if (ctype == 2) {
        if (end == 2) {
            mtype = 1;
        } else if (c && (end == 0 || end == 1)) {
            mtype = c->tugitype[end];
        }
    }

    int jl = -1, jtype = 0;
    if (ctype == 1) {
        jl = l->jlistp;
        if (const T_kj_tugitelist* j = ntb_tugitelist(jl)) jtype = j->jtype;
    } else if (ctype == 2 && c) {
        jl = end == 0 ? c->jlist[1] : end == 2 ? c->sijijlist : c->jlist[0];
        if (const T_kj_tugitelist* j = ntb_tugitelist(jl)) jtype = qor_mabajnttype_dir(colm, seflg, j->jtype);
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ctype,mtype,jlist=%d %d %d\n", ctype, mtype, jl);
        qor_printf(1, __FILE__, __LINE__, "jtype=%d\n", jtype);
    }

    double gcl = 0.0, scl = 0.0;
    const T_kj_tugitelist* j = mode == 1 ? ntb_tugitelist(jl) : nullptr;
    if (j) {
        gcl = j->splcls;
        scl = j->gascls;
    } else if (const T_kj_comspec* spec = ntb_comspec()) {
        gcl = spec->splclear;
        scl = spec->gusclear;
    }
    // The end's own clearance (clr) replaces the second one where its switch
    // (muki, 0 for the joint's default) is set.
    if (mode == 1 && c && (end == 0 || end == 1) && c->muki[end] != 0) scl = c->clr[end];
    if (trace) qor_printf(1, __FILE__, __LINE__, "scl,gcl=%f %f\n", scl, gcl);

    int ir = end;
    switch (ctype) {
    case 1:
        *clear = gcl;
        ir = 1;
        break;
    case 2:
        if (mtype == 1) {
            *clear = scl;
            ir = 0;
        } else {
            *clear = 0.0;
            ir = 2;
        }
        break;
    case 4:
        *clear = 0.0;
        ir = 2;
        break;
    default: break;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,clear=%d %f\n", ir, *clear);
    QOR_DB_OUT;
    return ir;
}

// qor_colmjnt_clear: the clearance kept between a column or stud end and its joint.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_colmjnt_clear(int colm, int mode, int clistp, int seflg, double* clear)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "clist,seflg=%d %d\n", clistp, seflg);
    int e = seflg, sij = 0;
    qor_getmabasijino(&e, &sij);
    const T_kj_hashiralist* l = ntb_hashiralist(clistp);
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const int ctype = l != nullptr ? l->coltype : 0;
    int mtype = 0, jl = -1, jtype = 0;
    if (ctype == 1) {
        jl = l->jlistp;
        if (const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr) jtype = j->jtype;
    } else if (ctype == 2 && c != nullptr) {
        mtype = e == 2 ? 1 : (e == 0 || e == 1 ? c->tugitype[e] : 0);
        jl = e == 0 ? c->jlist[1] : (e == 2 ? c->sijijlist : c->jlist[0]);
        if (const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr)
            jtype = qor_mabajnttype_dir(colm, seflg, j->jtype);
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ctype,mtype,jlist=%d %d %d\n", ctype, mtype, jl);
        qor_printf(1, __FILE__, __LINE__, "jtype=%d\n", jtype);
    }
    double gcl = 0.0, scl = 0.0;
    const T_kj_tugitelist* j = mode == 1 && jl >= 0 ? ntb_tugitelist(jl) : nullptr;
    if (j != nullptr) {
        gcl = j->splcls;
        scl = j->gascls;
    } else if (const T_kj_comspec* spec = ntb_comspec()) {
        gcl = spec->splclear;
        scl = spec->gusclear;
    }
    if (mode == 1 && c != nullptr && (e == 0 || e == 1) && c->muki[e] != 0) scl = c->clr[e];
    if (trace) qor_printf(1, __FILE__, __LINE__, "scl,gcl=%f %f\n", scl, gcl);
    int ir = e;
    if (ctype == 1) {
        *clear = gcl;
        ir = 1;
    } else if (ctype == 2) {
        if (mtype == 1) {
            *clear = scl;
            ir = 0;
        } else {
            *clear = 0.0;
            ir = 2;
        }
    } else if (ctype == 4) {
        *clear = 0.0;
        ir = 2;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,clear=%d %f\n", ir, *clear);
    QOR_DB_OUT;
    return ir;
}

// qor_joint_colmCT: the joint class at an end of a column or stud.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_joint_colmCT(int colm, int seflg, int* jflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *jflg = 0;
    int ir = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (trace) qor_printf(1, __FILE__, __LINE__, "clist,seflg=%d %d\n", c != nullptr ? c->clistp : -1, seflg);
    if (l != nullptr) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
        int e = seflg, sij = 0;
        qor_getmabasijino(&e, &sij);
        if (kjo == KZM_KJO_COLM || kjo == KZM_KJO_PIPE) {
            // The joint of the end: the list's for the whole column, the
            // column's own per end (the upper end's first, the lower end's
            // second) or of its intermediate support.
            int jl = -1, kind = e;
            if (l->coltype == 1) {
                jl = l->jlistp;
                kind = 2;
            } else if (l->coltype == 2) {
                if (e == 2) {
                    jl = c->sijijlist;
                    kind = seflg;
                } else if (e == 0) {
                    jl = c->jlist[1];
                } else if (e == 1) {
                    jl = c->jlist[0];
                }
            }
            if (const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr) {
                const int type = qor_mabajnttype_dir(-1, kind, j->jtype);
                if (type == 3 || type == 4) *jflg = 1;
                else if (type == 9 || type == 10) *jflg = 2;
                else if (type == 7 || type == 8) ir = 1;
            }
        }
        if (kjo == 6 && mai == -2) ir = 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,jflg=%d %d\n", ir, *jflg);
    QOR_DB_OUT;
    return ir;
}

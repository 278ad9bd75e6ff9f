// qor_joint_colmCT: the joint class at an end of a column or stud.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_joint_colmCT(int colm, int seflg, int* jflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *jflg = 0;
    int ir = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c ? ntb_hashiralist(c->clistp) : nullptr;
    if (trace) qor_printf(1, __FILE__, __LINE__, "clist,seflg=%d %d\n", c ? c->clistp : -1, seflg);
    if (l) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(l->kcode, &syu, &kjo, &mai);
        int end = seflg, sijino = 0;
        qor_getmabasijino(&end, &sijino);
        if (kjo == 2 || kjo == 3) {
            int jl = -1, kind = end;
            if (l->coltype == 1) {
                jl = l->jlistp;
                kind = 2;
            } else if (l->coltype == 2) {
                if (end == 2) {
                    jl = c->sijijlist;
                    kind = seflg;
                } else if (end == 0) {
                    jl = c->jlist[1];
                } else if (end == 1) {
                    jl = c->jlist[0];
                }
            }
            if (const T_kj_tugitelist* j = ntb_tugitelist(jl)) {
                switch (qor_mabajnttype_dir(-1, kind, j->jtype)) {
                case 3:
                case 4: *jflg = 1; break;
                case 9:
                case 10: *jflg = 2; break;
                case 7:
                case 8: ir = 1; break;
                default: break;
                }
            }
        }
        if (kjo == 6 && mai == -2) ir = 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,jflg=%d %d\n", ir, *jflg);
    QOR_DB_OUT;
    return ir;
}

// qor_moya_YokoVec: the section axes of a purlin or girt laid on its side.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <utility>

void qor_moya_YokoVec(char md, int nMoya, const T_kj_inpmoyadoub& hai, double U[3], double V[3], double W[3],
                      int nYokoFlg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int hmuki = hai.hmuki;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "md(%c), nMoya(%d), nYokoFlg(%d)\n", md, nMoya, nYokoFlg);
        qor_printf(1, __FILE__, __LINE__, "Ihai->hmuki(%d)\n", hmuki);
        qor_printf(1, __FILE__, __LINE__, "Uvec(%f,%f,%f)\n", U[0], U[1], U[2]);
        qor_printf(1, __FILE__, __LINE__, "Vvec(%f,%f,%f)\n", V[0], V[1], V[2]);
        qor_printf(1, __FILE__, __LINE__, "Wvec(%f,%f,%f)\n", W[0], W[1], W[2]);
    }
    const bool purlin = md == 'M';
    const T_kj_moyadouh* m = purlin ? QorValidAt(kj_moyah, ntb_inp_entry(KJ_MOYAH_MEMNO), nMoya)
                                    : QorValidAt(kj_doubh, ntb_inp_entry(KJ_DOUBH_MEMNO), nMoya);
    int g = 0;
    int nTate = 0;
    int nDoubsyuflg = 0;
    if (m) {
        if (const T_kj_moyadolist* e = QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), m->listp)) {
            g = qor_kouzaiQ(e->kcode, _KZM);
        }
        nTate = m->nTate;
        if (!purlin) nDoubsyuflg = m->nDoubsyuflg;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nDoubsyuflg(%d) \n", nDoubsyuflg);
        qor_printf(1, __FILE__, __LINE__, "nTate(%d), nHmuki(%d)\n", nTate, hmuki);
    }
    bool flag = false;
    if (g != KZM_YAMA_CODE) {
        if (nTate != 0) {
            flag = purlin ? hmuki == 0 : U[2] > qor::kTolBatch;
        } else {
            flag = hmuki == 1;
        }
    }
    for (int i = 0; i < 3; ++i) std::swap(V[i], W[i]);
    const bool channel = g == 7 || g == 8 || g == 10;
    double* turn = nullptr;
    if (nYokoFlg) {
        turn = (channel && flag) ? W : V;
    } else {
        turn = (channel && flag) ? V : W;
    }
    for (int i = 0; i < 3; ++i) turn[i] = -turn[i];
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "Uvec(%f,%f,%f)\n", U[0], U[1], U[2]);
        qor_printf(1, __FILE__, __LINE__, "Vvec(%f,%f,%f)\n", V[0], V[1], V[2]);
        qor_printf(1, __FILE__, __LINE__, "Wvec(%f,%f,%f)\n", W[0], W[1], W[2]);
    }
    QOR_DB_OUT;
}

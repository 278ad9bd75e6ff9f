// qor_ColmKousaInfo: the part record of the column piece that a member end meets.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

int qor_ColmKousaInfo(int type, int member, int end, int colm, int* info)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace)
        qor_printf(2, __FILE__, __LINE__, " >>> 材ﾀｲﾌﾟ(%d), 梁配置FP(%d), 梁始終端FLG(%d), 柱配置FP(%d)\n", type, member,
                   end, colm);
    *info = -1;
    const T_kj_hashirah* c = colm < 0 ? nullptr : ntb_hashirah(colm);
    bool found = false;
    double g = 0.0;
    if (c != nullptr && member >= 0 && (end == 0 || end == 1)) {
        if (type == 0) {
            if (const T_kj_harih* h = ntb_harih(member); h != nullptr) {
                g = h->zahyo[end][2];
                found = true;
            }
        } else if (type == 1) {
            if (const T_kj_braceh* b = ntb_braceKh(member); b != nullptr) {
                g = end == 0 ? b->z0 : b->z1;
                found = true;
            }
        }
    }
    if (!found) {
        QOR_DB_OUT;
        return -1;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " --- nJcnt(%d), dJntiti(%f, %f)\n", c->nj, c->joint2[0], c->joint2[1]);
        qor_printf(2, __FILE__, __LINE__, " --- dGiti(%f)\n", g);
    }
    // A splice counts below the end only when it lies more than 0.001 below it.
    const double m = g - qor::kSingle0_001;
    *info = c->seihinp[0];
    if (c->nj == 1) {
        if (c->joint2[0] < m) *info = c->seihinp[1];
    } else if (c->nj == 2) {
        // An end at the upper splice (within 0.001) belongs to the middle
        // piece below it, as an end at a single splice belongs to the piece
        // below that one.
        if (c->joint2[1] < m) *info = c->seihinp[1];
        else if (c->joint2[0] < m) *info = c->seihinpc;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< 柱部位集計FP(%d)\n", *info);
    QOR_DB_OUT;
    return 0;
}

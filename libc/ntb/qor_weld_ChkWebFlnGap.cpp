// qor_weld_ChkWebFlnGap: keeps the web root gap of a section's weld from
// exceeding its flange root gap.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cstdio>

void qor_weld_ChkWebFlnGap(int msgflg, int kind, int listp, int skip, const int* recno, double* gap)
{
    QOR_DB_IN;
    if (listp == -1 || skip == 1) {
        QOR_DB_OUT;
        return;
    }
    int kzcode = 0;
    bool found = false;
    if (kind == 0) {
        if (const T_kj_hashiralist* l = ntb_hashiralist(listp)) kzcode = l->kcode, found = true;
    } else if (const T_kj_moyadolist* l = ntb_moyadolist(listp)) {
        kzcode = l->kcode, found = true;
    }
    const int grp = found ? qor_kouzaiQ(kzcode, _KZM) : 0;
    if (grp == 1 || grp == 2 || grp == 4 || grp == 29) {
        const double c = gap[0], e = gap[1], d = gap[2];
        if (d <= c + qor::kTolBatch) {
            gap[0] = c - d;
            gap[1] = e - d;
            gap[2] = d;
        } else {
            if (msgflg == 1) {
                char text[256];
                std::snprintf(text, sizeof text,
                              "(No.%3d, %3d)ｳｪﾌﾞﾙｰﾄｷﾞｬｯﾌﾟ(%.1f)がﾌﾗﾝｼﾞﾙｰﾄｷﾞｬｯﾌﾟ(%.1f)より大きいため,ﾌﾗﾝｼﾞに合わせます",
                              recno[2], recno[0], d, c);
                qor_error("qor_weld_ChkWebFlnGap", text, 0);
            }
            gap[0] = 0.0;
            gap[1] = 0.0;
            gap[2] = c;
        }
    }
    QOR_DB_OUT;
}

// qor_ntb_SRCsize: the sizes of the steels of an SRC column-list entry, whole
// and shortened by the column base they stand on.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

int qor_ntb_SRCsize(int clistp, int basep, std::int16_t (*ssize)[3][6], double (*fsize)[3][6], double* drop,
                    double* dist)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "clistp, basep=%d, %d\n", clistp, basep);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 6; ++i) {
                ssize[s][k][i] = 0;
                fsize[s][k][i] = 0;
            }
    *drop = 0;
    for (int i = 0; i < 4; ++i) dist[i] = 0;
    const T_kj_hashiralist* l = clistp >= 0 ? ntb_hashiralist(clistp) : nullptr;
    if (!l) {
        QOR_DB_OUT;
        return -1;
    }
    int ret = 0;
    auto put = [&](int k, const std::int16_t* v) {
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 4; ++i) ssize[s][k][i] = v[i];
    };
    put(0, l->ssize);
    if (qor_kouzaiQ(l->kcode2, _KZM) != 0) {
        put(1, l->ssize2);
        ret += 1;
    }
    if (qor_kouzaiQ(l->kcode3, _KZM) != 0) {
        put(2, l->ssize3);
        ret += 10;
    }
    const T_kj_chukyaku* b = basep >= 0 ? ntb_chukyaku(basep) : nullptr;
    if (b) {
        *drop = b->bdrop;
        for (int i = 0; i < 4; ++i) dist[i] = qor_flavour_tenths(b->bdist[i]);
        // Depth within the base: the main steel loses both flange-side
        // distances, each secondary steel its own.
        const int cut[3] = {b->bdist[0] + b->bdist[1], b->bdist[2], b->bdist[3]};
        for (int k = 0; k < 3; ++k)
            if (ssize[1][k][0] != 0) ssize[1][k][0] = static_cast<std::int16_t>(ssize[1][k][0] - cut[k]);
    }
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i) fsize[s][k][i] = qor_flavour_tenths(ssize[s][k][i]);
    if (trace)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 3; ++k)
                qor_printf(2, __FILE__, __LINE__, "ssize[%d][%d](%d, %d, %d, %d)\n", s, k, ssize[s][k][0],
                           ssize[s][k][1], ssize[s][k][2], ssize[s][k][3]);
    QOR_DB_OUT;
    return ret;
}

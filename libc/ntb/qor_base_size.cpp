// qor_base_size: the plate sizes, levels and anchor bolts of a column base,
// from the base-list entry itself or from the size master.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The steel code of the member whose base this is: a column, beam or purlin
// and girt list entry by cbtype.
int member_code(int cbtype, int listp)
{
    if (listp < 0) return 0;
    if (cbtype == 0) {
        const T_kj_hashiralist* l = ntb_hashiralist(listp);
        return l ? l->kcode : 0;
    }
    if (cbtype == 1) {
        const T_kj_harilist* l = ntb_harilist(listp);
        const int k = l ? qor_hari_LCR(listp, 2) : -1;
        return k >= 0 && k < 3 ? l->su[k].kcode : 0;
    }
    const T_kj_moyadolist* l = ntb_moyadolist(listp);
    return l ? l->kcode : 0;
}

int group_of(int code) { return qor_kouzaiQ(qor_kouzaiQ(code, _KCODE), _KZM); }

// The syo positions (bb, bh, bt, hon, top) of a ready-made base by the member
// and base groups.
void size_positions(int mgroup, int bgroup, bool offset, int* j)
{
    auto set = [j](int a, int b, int c, int d, int e) {
        j[0] = a;
        j[1] = b;
        j[2] = c;
        j[3] = d;
        j[4] = e;
    };
    const bool plated = bgroup == 47 || bgroup == 48 || bgroup == 49;
    if (mgroup <= 4 || mgroup == 29) {
        set(2, 0, 10, 14, 7);
    } else if (mgroup == 5 || mgroup == 7 || mgroup == 10 || mgroup == 11 || mgroup == 12 || mgroup == 30) {
        if (plated) set(0, 0, 5, 14, 5);
        else if (bgroup == 21 && offset) set(0, 8, 10, 14, 5);
        else set(0, 0, 10, 14, 5);
    } else if (mgroup == 6) {
        if (plated) set(0, 0, 5, 14, 5);
        else set(2, 2, 7, 14, 6);
    } else {
        set(0, 0, 0, 0, 0);
    }
}

}  // namespace

void qor_base_size(int cbtype, int colm, int base, int listp, int kaiten, double* bt, double* bb, double* bh,
                   double* top, double* bot, int* kei, int* hon, int* kzp, double* ofs0, double* ofs1)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "cbtype,colm,base=%d %d %d\n", cbtype, colm, base);
        qor_printf(1, __FILE__, __LINE__, "柱ﾘｽﾄP,柱脚回転=%d %d\n", listp, kaiten);
    }
    *bt = *bb = *bh = *top = *bot = 0;
    *kei = *hon = 0;
    *kzp = -1;
    *ofs0 = *ofs1 = 0;
    const T_kj_hashirah* c = cbtype == 0 && colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const T_kj_chukyaku* b = base >= 0 ? ntb_chukyaku(base) : nullptr;
    if (b == nullptr) {
        if (c) *bot = c->basegl;
        QOR_DB_OUT;
        return;
    }
    const int mcode = member_code(cbtype, listp);
    const int mgroup = group_of(mcode);
    const int bgroup = group_of(b->seikcode);
    if (trace)
        qor_printf(1, __FILE__, __LINE__, "柱脚ﾀｲﾌﾟ=%d,柱鋼材ｺｰﾄﾞ=%d,kzmcode=%d,kzmbase=%d\n", b->type, mcode, mgroup,
                   bgroup);

    // The size-master record of a ready-made base; false (logged, kzp the
    // negative result) on a miss.
    double dims[6] = {};
    auto lookup = [&](const std::int16_t* key) {
        const std::string text(b->seiname, strnlen(b->seiname, sizeof b->seiname));
        double tanjyu = 0;
        const int found = kih_sizetanjyu(qor_kouzaiQ(b->seikcode, 2), key, &tanjyu, dims, text.c_str());
        *kzp = found;
        if (found < 0) {
            qor_printf(1, __FILE__, __LINE__, "kih_sizetanjyu ERROR(%d) CODE(%d) SIZE(%d %d %s %d)\n", found,
                       b->seikcode, key[0], key[1], text.c_str(), key[3]);
            return static_cast<const T_kzm_base*>(nullptr);
        }
        const T_kzm_base* m = kzm_base.at(static_cast<std::size_t>(found));
        if (m == nullptr) {
            // A master index without a record reads as a miss.
            qor_printf(1, __FILE__, __LINE__, "kih_sizetanjyu ERROR(%d) CODE(%d) SIZE(%d %d %s %d)\n", found,
                       b->seikcode, key[0], key[1], text.c_str(), key[3]);
            *kzp = -2;
        }
        return m;
    };

    bool done = false;
    if (b->type == 0 || b->type == 1 || b->type == 2 || b->type == 5) {
        // Tenths times the single-precision 0.1 in double: 250 gives 25.0000004.
        *bt = b->plate[0] * qor::kTolBatch;
        *bb = b->plate[1] * qor::kTolBatch;
        *bh = b->plate[2] * qor::kTolBatch;
        if (qor_EnBase(base) == 1) *bh = *bb;
        *kei = b->ankei;
        *hon = b->ankhon;
        *top = *bt;
        const bool sized = b->type == 2 && std::fabs(*bb) > qor::kTolBatch && std::fabs(*bh) > qor::kTolBatch;
        if (c && c->SRC == 'C' && !sized) {
            int gc = 0, dropped = 0;
            double g[3][SRC_GAIKEI_POINTS][3] = {};
            qor_ntb_SRCgaikei(0, 0, 0, colm, &gc, g, &dropped);
            double ctz[SRC_GAIKEI_POINTS][2] = {};
            for (int i = 0; i < gc && i < SRC_GAIKEI_POINTS; ++i) {
                ctz[i][0] = g[0][i][0];
                ctz[i][1] = g[0][i][1];
            }
            constexpr int kRoom = 64;
            double bxy[kRoom][2] = {};
            int nbt = 0;
            qor_base_SRCgaikei(colm, kaiten, 0, gc, ctz, kRoom, &nbt, bxy);
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            geo_points_bbox_2d(nbt, bxy, &x0, &y0, &x1, &y1);
            *bb = x1 - x0;
            *bh = y1 - y0;
            *hon = 4;
            if (c->anchor_switch(0) == 1) *hon = 6;
            if (c->anchor_switch(1) == 1) *hon += 2;
            *bot = c->basegl;
            done = true;
        } else if (b->type == 2) {
            *ofs0 = b->val544[0];
            *ofs1 = b->val544[1];
        }
    } else if (b->type == 3 && (bgroup == 24 || bgroup == 58 || bgroup == 59 || bgroup == 71)) {
        const std::int16_t key[4] = {b->seisize[0], 0, 0, 0};
        const T_kzm_base* m = lookup(key);
        if (m == nullptr) {
            done = true;
        } else {
            *bh = m->syo[0];
            *bb = bgroup == 59 ? m->syo[0] : m->syo[1];
            *bt = m->syo[2];
            *kei = m->syo[3];
            *hon = m->syo[4];
            *top = *bt;
        }
    } else if (b->type == 3) {
        *ofs0 = b->val544[0];
        *ofs1 = b->val544[1];
        // The key: words 0 and 1, the text's first two characters as word 2, word 3.
        std::int16_t key[4] = {b->seisize[0], b->seisize[1], 0, b->seisize[2]};
        std::memcpy(&key[2], b->seiname, sizeof key[2]);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "code,kzbase=%d %d\n", b->seikcode, bgroup);
            qor_printf(1, __FILE__, __LINE__, "ss.s[0]=%d\n", key[0]);
            qor_printf(1, __FILE__, __LINE__, "ss.s[1]=%d\n", key[1]);
            qor_printf(1, __FILE__, __LINE__, "ss.c[4]=%c\n", b->seiname[0]);
            qor_printf(1, __FILE__, __LINE__, "ss.s[3]=%d\n", key[3]);
            qor_printf(1, __FILE__, __LINE__, "ctype=%.10s\n", b->seiname);
        }
        const bool offset = std::fabs(*ofs0) > 0 || std::fabs(*ofs1) > 0;
        int j[5] = {};
        size_positions(mgroup, bgroup, offset, j);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "j1,j2,j3=%d %d %d\n", j[0], j[1], j[2]);
            qor_printf(1, __FILE__, __LINE__, "j4,j5=%d %d\n", j[3], j[4]);
        }
        const T_kzm_base* m = lookup(key);
        if (trace) qor_printf(1, __FILE__, __LINE__, "*kzp =%d\n", *kzp);
        if (m == nullptr) {
            done = true;
        } else {
            *bb = m->syo[j[0]];
            *bh = m->syo[j[1]];
            *bt = m->syo[j[2]];
            *hon = m->syo[j[3]];
            *top = m->syo[j[4]];
            *kei = b->seikei();
            const bool plate_top = bgroup == 21 || bgroup == 22 || bgroup == 23 || bgroup == 44 || bgroup == 45;
            if (plate_top && std::fabs(*bt) <= qor::kTolBatch) *bt = *top;
        }
    }
    if (!done && c) *bot = c->basegl;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "kzp=%d\n", *kzp);
        qor_printf(1, __FILE__, __LINE__, "bb,bh,bt=%f %f %f\n", *bb, *bh, *bt);
        qor_printf(1, __FILE__, __LINE__, "top,bot =%f %f\n", *top, *bot);
        qor_printf(1, __FILE__, __LINE__, "kei,hon=%d %d\n", *kei, *hon);
    }
    QOR_DB_OUT;
}

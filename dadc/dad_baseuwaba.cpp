// dad_baseuwaba: the top level of a column's base, from its base list entry:
// the height of an ordinary base, or the height of a ready-made base product
// read from the base size master.
#include "dadc/dad_members.h"

#include "inc/records/T_kj_chukyaku.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_colmjnt.h"
#include "platform/cp932.h"

#include <string>

namespace {

// Steel kinds of ready-made bases: anchor kinds whose height is the master's
// fifth value (byte 76), and the others by the height column they use.
bool anchor_kind(int g) { return g == 24 || g == 58 || g == 59 || g == 71; }
int height_column(int g)
{
    if (g == 21 || g == 44 || (g >= 46 && g <= 49)) return 5;
    if (g == 22) return 7;
    if (g == 23 || g == 45) return 6;
    return -1;
}

std::string key_text(const std::int16_t* s, int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += (i ? "," : "") + std::to_string(s[i]);
    return t;
}

}  // namespace

int dad_baseuwaba(int column, double* uwaba)
{
    QOR_DB_IN;
    *uwaba = 0.0;
    const T_kj_hashirah* c = column < 0 ? nullptr : ntb_hashirah(column);
    if (c == nullptr) {
        QOR_DB_OUT;
        return 1;
    }
    *uwaba = c->basegl;
    const int base = qor_colm_base(0, column, 0);
    const T_kj_chukyaku* b = base < 0 ? nullptr : ntb_chukyaku(base);
    int ret = 1;
    if (b == nullptr) {
        // no base: the level stays at the base level
    } else if (b->type == 1 || b->type == 2 || b->type == 5 || b->SRC == 'C') {
        *uwaba = c->basegl + b->takasa() / 10.0;
        ret = 0;
    } else if (b->type == 3) {
        const int g = qor_kouzaiQ(b->seikcode, _KZM);
        const int sizekind = qor_kouzaiQ(b->seikcode, 2);
        const int col = height_column(g);
        const std::string name = qor::cp932::from_field(b->seiname, sizeof b->seiname);
        double tanjyu = 0.0, dims[6] = {};
        if (anchor_kind(g)) {
            const std::int16_t key[4] = {b->seisize[0], 0, 0, 0};
            const int found = kih_sizetanjyu(sizekind, key, &tanjyu, dims, b->seiname);
            if (const T_kzm_base* r = found >= 0 ? kzm_base.at(found) : nullptr) {
                *uwaba = c->basegl + r->syo[2];
                ret = 0;
            } else {
                dad_Error_Printf(102, -1, -1, "dad_baseuwaba", 155, found, sizekind, key_text(key, 1), name);
                ret = 1;
            }
        } else if (col > 0) {
            const std::int16_t key[4] = {b->seisize[0], b->seisize[1], b->seisize[2], 0};
            const int found = kih_sizetanjyu(sizekind, key, &tanjyu, dims, b->seiname);
            if (const T_kzm_base* r = found >= 0 ? kzm_base.at(found) : nullptr)
                *uwaba = c->basegl + r->syo[col];
            else
                dad_Error_Printf(188, -1, -1, "dad_baseuwaba", 129, found, sizekind, key_text(key, 3), name);
            ret = 0;
        } else {
            ret = 0;  // a kind without a height column
        }
    }
    QOR_DB_OUT;
    return ret;
}

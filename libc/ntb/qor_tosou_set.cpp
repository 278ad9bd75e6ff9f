// qor_tosou_set: the derived painting kind and painted faces of every
// column, beam, floor brace and wall brace; qor_tosou_setOne: the painting
// kind of one member.
#include "libc/ntb/qor_ntb_coat.h"
#include "libc/ntb/qor_ntb_coat_member.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

namespace {

// The member's own kind, else the job settings' default (kind 1, or -1 when the
// spec leaves such members unpainted).
int own_or_default(int own)
{
    if (own != 0) return own;
    const T_kj_inpttspec* s = ntbcoat::spec();
    return (s && s->tosou_def != 0) ? -1 : 1;
}

void faces(std::int16_t (&f)[4], int kind)
{
    const bool all = f[0] == 1 && f[1] == 1 && f[2] == 1 && f[3] == 1;
    if (kind == -1) {
        for (auto& v : f) v = 1;
    } else if (all) {
        for (auto& v : f) v = 0;
    }
}

}  // namespace

int qor_tosou_setOne(int ztype, int ifind, int fjmode, int* kind)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "ifind=%d\n", ifind);
        qor_printf(1, __FILE__, __LINE__, "ztype=%d\n", ztype);
        qor_printf(1, __FILE__, __LINE__, "fjmode=%d\n", fjmode);
    }
    int k = -1;
    if (ztype == TT_COLM) {
        if (const T_kj_inphashira* m = QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), ifind)) {
            k = own_or_default(m->tosou);
            int listp = -1;
            kih_haichi_listp('C', m->xzahyo[0][2], ntbcoat::text_of(m->name[2]).c_str(), &listp);
            const T_kj_hashiralist* e = ntb_hashiralist(listp);
            if (!e || e->SRC == 'C') k = -1;
        }
    } else if (ztype == TT_HARI) {
        if (const T_kj_inphari* m = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), ifind)) {
            k = own_or_default(m->tosou);
        }
    } else if (ztype == TT_BRACE) {
        const auto [array, memno] = ntbcoat::braces(fjmode);
        if (!array) {
            QOR_DB_OUT;
            return 0;
        }
        if (const T_kj_inpbrace* m = QorValidAt(*array, ntb_inp_entry(memno), ifind)) {
            k = own_or_default(m->tosou);
            int listp = -1;
            kih_haichi_listp('B', m->jxline[0][0][2], ntbcoat::text_of(m->name).c_str(), &listp);
            const T_kj_bracelist* e = QorValidAt(kj_bracelist, ntb_inp_entry(KJ_BRACELIST_MEMNO), listp);
            const T_kj_inpttspec* s = ntbcoat::spec();
            if (!e) {
                k = -1;
            } else if (const int g = qor_kouzaiQ(e->kcode, _KZM); g >= 26 && g <= 28 && (!s || s->tosou_bra26 == 0)) {
                k = -1;
            }
        }
    }
    if (kind) *kind = k;
    QOR_DB_OUT;
    return 0;
}

int qor_tosou_set()
{
    QOR_DB_IN;
    int kind = -1;
    auto cols = QorValid(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO));
    for (std::size_t i = 0; i < cols.size(); ++i) {
        qor_tosou_setOne(TT_COLM, static_cast<int>(i), 0, &kind);
        cols[i].tosou_d = static_cast<std::int16_t>(kind);
        faces(cols[i].tosou_men, kind);
    }
    auto beams = QorValid(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        qor_tosou_setOne(TT_HARI, static_cast<int>(i), 0, &kind);
        beams[i].tosou_d = static_cast<std::int16_t>(kind);
        faces(beams[i].tosou_men, kind);
    }
    for (int brace : {0, 1}) {
        const auto [array, memno] = ntbcoat::braces(brace);
        auto list = QorValid(*array, ntb_inp_entry(memno));
        for (std::size_t i = 0; i < list.size(); ++i) {
            qor_tosou_setOne(TT_BRACE, static_cast<int>(i), brace, &kind);
            list[i].tosou_d = static_cast<std::int16_t>(kind);
            if (kind == -1) {
                list[i].tosou_men = 1;
            } else if (list[i].tosou_men == 1) {
                list[i].tosou_men = 0;
            }
        }
    }
    QOR_DB_OUT;
    return 0;
}

// qor_taika_set: the derived fireproofing of every column, beam, floor brace
// and wall brace, from the storeys' ceilings and the job's fireproofing spec.
#include "libc/ntb/qor_ntb_coat.h"
#include "libc/ntb/qor_ntb_coat_member.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

#include <cstring>

namespace {

bool any_set(const std::int16_t (&w)[4]) { return w[0] != 0 || w[1] != 0 || w[2] != 0 || w[3] != 0; }

void copy4(std::int16_t (&to)[4], const std::int16_t (&from)[4]) { std::memcpy(to, from, sizeof to); }

bool by_ceiling(const int rate[2], int t0, int t1) { return (rate[0] > 0 && t0 != 0) || (rate[1] > 0 && t1 != 0); }

// The derived split: the user's own when its first word is set, else the
// ceiling kinds and the shares.
void derive_split(std::int16_t (&derived)[4], const std::int16_t (&input)[4], const int rate[2], int t0, int t1)
{
    if (input[0] != 0) {
        copy4(derived, input);
    } else {
        derived[0] = static_cast<std::int16_t>(t0);
        derived[1] = static_cast<std::int16_t>(t1);
        derived[2] = static_cast<std::int16_t>(rate[0]);
        derived[3] = static_cast<std::int16_t>(rate[1]);
    }
}

// Columns and beams: four-word fireproofing fields.
template <class T>
void block_member(T& m, const int rate[2], int t0, int t1)
{
    if (by_ceiling(rate, t0, t1)) {
        copy4(m.taika_d, m.taika);
        if (any_set(m.taika_d)) derive_split(m.tenjo_d, m.tenjo, rate, t0, t1);
    } else {
        copy4(m.tenjo_d, m.tenjo);
    }
}

void brace_member(T_kj_inpbrace& m, const int rate[2], int t0, int t1)
{
    if (by_ceiling(rate, t0, t1)) {
        m.taika_d = m.taika;
        if (m.taika_d != 0) derive_split(m.tenjo_d, m.tenjo, rate, t0, t1);
    } else {
        copy4(m.tenjo_d, m.tenjo);
    }
}

}  // namespace

int qor_taika_set()
{
    QOR_DB_IN;
    const T_kj_inpttspec* spec = ntbcoat::spec();
    const int t0 = spec ? spec->taikaTenjo[0] : 0;
    const int t1 = spec ? spec->taikaTenjo[1] : 0;
    int rate[2];

    qor_printf(1, __FILE__, __LINE__, "柱 耐火ｾｯﾄ\n");
    auto cols = QorValid(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO));
    for (std::size_t i = 0; i < cols.size(); ++i) {
        T_kj_inphashira& m = cols[i];
        std::memset(m.taika_d, 0, sizeof m.taika_d);
        std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
        if (qor_taika_setOne(TT_COLM, static_cast<int>(i), 0, rate) == 1) break;
        block_member(m, rate, t0, t1);
        int listp = -1;
        kih_haichi_listp('C', m.xzahyo[0][2], ntbcoat::text_of(m.name[2]).c_str(), &listp);
        if (const T_kj_hashiralist* e = ntb_hashiralist(listp); e && e->SRC == 'C') {
            std::memset(m.taika_d, 0, sizeof m.taika_d);
            std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
        }
    }

    qor_printf(1, __FILE__, __LINE__, "梁 耐火ｾｯﾄ\n");
    auto beams = QorValid(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        T_kj_inphari& m = beams[i];
        std::memset(m.taika_d, 0, sizeof m.taika_d);
        std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
        if (qor_taika_setOne(TT_HARI, static_cast<int>(i), 0, rate) == 1) break;
        block_member(m, rate, t0, t1);
    }

    for (int brace : {0, 1}) {
        qor_printf(1, __FILE__, __LINE__, brace == 0 ? "床ﾌﾞﾚｰｽ 耐火ｾｯﾄ\n" : "壁ﾌﾞﾚｰｽ 耐火ｾｯﾄ\n");
        const auto [array, memno] = ntbcoat::braces(brace);
        const int on = spec ? (brace == 0 ? spec->taika_braY : spec->taika_braK) : 0;
        auto list = QorValid(*array, ntb_inp_entry(memno));
        for (std::size_t i = 0; i < list.size(); ++i) {
            T_kj_inpbrace& m = list[i];
            m.taika_d = 0;
            std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
            if (qor_taika_setOne(TT_BRACE, static_cast<int>(i), brace, rate) == 1) break;
            brace_member(m, rate, t0, t1);
            int listp = -1;
            kih_haichi_listp('B', m.jxline[0][0][2], ntbcoat::text_of(m.name).c_str(), &listp);
            const T_kj_bracelist* e = QorValidAt(kj_bracelist, ntb_inp_entry(KJ_BRACELIST_MEMNO), listp);
            if (!e) continue;
            const int group = qor_kouzaiQ(e->kcode, _KZM);
            if (group >= 26 && group <= 28) {
                m.taika_d = 0;
                std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
            }
            if (on == 0) {
                m.taika = 0;
                std::memset(m.tenjo, 0, sizeof m.tenjo);
                m.taika_d = 0;
                std::memset(m.tenjo_d, 0, sizeof m.tenjo_d);
            }
        }
    }
    QOR_DB_OUT;
    return 0;
}

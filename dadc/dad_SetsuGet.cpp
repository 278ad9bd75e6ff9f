// dad_SetsuGet: the tier numbers of the members between the column-joint levels.
#include "dadc/dad_relations.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <set>
#include <span>

namespace {

constexpr int kChainMax = 100;  // columns one continuity walk may visit

// Index of the first column-joint level that is >= z (strict: > z), or -1.
int first_level(double z, bool strict)
{
    const long long n = std::min<long long>(n_setsu, static_cast<long long>(setsu_z.size()));
    for (long long i = 0; i < n; ++i) {
        const double lv = setsu_z[static_cast<std::size_t>(i)];
        if (strict ? lv > z : lv >= z) return static_cast<int>(i);
    }
    return -1;
}

int level_count() { return static_cast<int>(std::min<long long>(n_setsu, static_cast<long long>(setsu_z.size()))); }

void number_column(T_kj_hashirah& c, int jno)
{
    c.setsuno[0] = c.setsuno[1] = -1;
    c.midsetsuno = -1;
    c.setsuno[0] = static_cast<std::int16_t>(jno);
    if (c.nj == 0) {
        c.midsetsuno = static_cast<std::int16_t>(jno);
        c.setsuno[1] = static_cast<std::int16_t>(jno);
    } else {
        c.setsuno[1] = static_cast<std::int16_t>(jno + 1);
        if (c.nj == 2) {
            c.midsetsuno = static_cast<std::int16_t>(jno + 1);
            c.setsuno[1] = static_cast<std::int16_t>(jno + 2);
        }
    }
}

void dump(std::span<T_kj_hashirah> cols, std::span<T_kj_harih> beams, std::span<T_kj_braceh> ybr,
          std::span<T_kj_braceh> kbr)
{
    qor_printf(1, __FILE__, __LINE__, " 柱max = %d \n", static_cast<int>(cols.size()));
    for (std::size_t i = 0; i < cols.size(); i += 5) {
        int v[10] = {};
        for (std::size_t k = 0; k < 5 && i + k < cols.size(); ++k) {
            v[2 * k] = cols[i + k].setsuno[0];
            v[2 * k + 1] = cols[i + k].setsuno[1];
        }
        qor_printf(1, __FILE__, __LINE__, " setsuno[%d-%d] = (%d,%d),(%d,%d),(%d,%d),(%d,%d),(%d,%d)\n",
                   static_cast<int>(i), static_cast<int>(i + 4), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                   v[8], v[9]);
    }
    qor_printf(1, __FILE__, __LINE__, " 梁max = %d \n", static_cast<int>(beams.size()));
    for (std::size_t i = 0; i < beams.size(); i += 5) {
        int v[5] = {};
        for (std::size_t k = 0; k < 5 && i + k < beams.size(); ++k) v[k] = beams[i + k].setsuno;
        qor_printf(1, __FILE__, __LINE__, " setsuno[%d-%d] = (%d),(%d),(%d),(%d),(%d)\n", static_cast<int>(i),
                   static_cast<int>(i + 4), v[0], v[1], v[2], v[3], v[4]);
    }
    qor_printf(1, __FILE__, __LINE__, " 床ﾌﾞﾚｰｽmax = %d \n", static_cast<int>(ybr.size()));
    for (std::size_t i = 0; i < ybr.size(); ++i)
        qor_printf(1, __FILE__, __LINE__, " setsuno[%d] = (%d)\n", static_cast<int>(i), ybr[i].setsuno);
    qor_printf(1, __FILE__, __LINE__, " 壁ﾌﾞﾚｰｽmax = %d \n", static_cast<int>(kbr.size()));
    for (std::size_t i = 0; i < kbr.size(); ++i)
        qor_printf(1, __FILE__, __LINE__, " setsuno[%d] = (%d)\n", static_cast<int>(i), kbr[i].setsuno);
}

// Steps 2 to 7; false when a continuity walk ran over its limit.
bool number_all(std::span<T_kj_hashirah> cols, std::span<T_kj_harih> beams, std::span<T_kj_braceh> ybr,
                std::span<T_kj_braceh> kbr)
{
    qor_SetsuSet(1);
    std::set<long long> starts;
    for (const T_kj_setten& s : QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO)))
        if (s.buzaic[1] >= 0) starts.insert(s.buzaic[1]);

    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int ci = static_cast<int>(i);
        if (qor_colm_HMtype(0, ci, 0) == 2) {
            const int k = first_level(cols[i].zahyo[0][2], false);
            number_column(cols[i], k >= 0 ? k + 1 : level_count() + 1);
            continue;
        }
        if (cols[i].workmark == '1' || starts.count(ci) == 0) continue;
        cols[i].workmark = '0';
        const int k = first_level(cols[i].zahyo[0][2], true);
        int jno = k >= 0 ? k + 1 : (level_count() > 0 ? level_count() : 1);
        T_kj_hashirah* c = &cols[i];
        for (int visits = 1;; ++visits) {
            if (visits > kChainMax) {
                qor_printf(1, __FILE__, __LINE__, "連続柱 cnt over %d", visits);
                return false;
            }
            number_column(*c, jno);
            c->workmark = '1';
            if (c->etorif[2] != 1) break;
            jno = c->setsuno[1];
            const int next = c->etorif[3];
            c = next >= 0 && static_cast<std::size_t>(next) < cols.size() ? &cols[static_cast<std::size_t>(next)]
                                                                            : nullptr;
            if (c == nullptr) break;
        }
    }
    for (T_kj_hashirah& c : cols) c.workmark = '0';

    for (std::size_t i = 0; i < beams.size(); ++i) {
        int s = -1;
        beams[i].setsuno = -1;
        qor_GJnoGet(static_cast<int>(i), &s);
        beams[i].setsuno = static_cast<std::int16_t>(s);
    }
    for (std::size_t i = 0; i < ybr.size(); ++i) {
        int s = -1;
        ybr[i].setsuno = -1;
        qor_VJnoGet(1, static_cast<int>(i), &s);
        ybr[i].setsuno = static_cast<std::int16_t>(s);
    }
    for (std::size_t i = 0; i < kbr.size(); ++i) {
        int s = -1;
        kbr[i].setsuno = -1;
        qor_VJnoGet(2, static_cast<int>(i), &s);
        kbr[i].setsuno = static_cast<std::int16_t>(s);
    }
    return true;
}

}  // namespace

void dad_SetsuGet()
{
    QOR_DB_IN;
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    const auto ybr = QorValid(kj_braceYh, ntb_inp_entry(KJ_BRACEYH_MEMNO));
    const auto kbr = QorValid(kj_braceKh, ntb_inp_entry(KJ_BRACEKH_MEMNO));
    const T_fil_kanriL* z = ntb_inp_entry(KJ_KIHTOURIZ_MEMNO);
    const bool anything = (z != nullptr && z->yuk != 0) || !cols.empty() || !beams.empty();
    if (anything) number_all(cols, beams, ybr, kbr);
    if (QOR_DB_CHK(3)) dump(cols, beams, ybr, kbr);
    QOR_DB_OUT;
}

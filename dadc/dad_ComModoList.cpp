// dad_ComModoList, dad_ComHosokuList and dad_ComKisoList: the purlin/girt,
// auxiliary member and foundation lists.
#include "dadc/dad_listcommon.h"
#include "dadc/dad_lists.h"

#include "inc/qor_inp.h"
#include "inc/records/record_access.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_kiso.h"
#include "libc/ntb/qor_ntb_standard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

using namespace dadlist;

namespace {

constexpr double kZero = 0.10000000149011612;

// The BH web standard of a built-up section (group 4 or 41) whose web grade
// is valid and differs from the section's standard; 0 otherwise.
int bh_web(int g, std::int16_t& bhgrade, int standard)
{
    if ((g != 4 && g != 41) || bhgrade == 0) return 0;
    bhgrade = static_cast<std::int16_t>(validate(bhgrade, g));
    return valid(bhgrade) && bhgrade != standard ? bhgrade : 0;
}

// Validates a grade code in place; true when the result is a valid grade.
bool validate_grade(std::int16_t& grade, int g)
{
    grade = static_cast<std::int16_t>(validate(grade, g));
    return valid(grade);
}

void size_error(const char* word, const char* name, int line, int result, int kcode, const std::int16_t* size)
{
    const SizeTexts t(size);
    dad_Error_Printf(19, -1, -1, name, line, word, result, regno(kcode), t[0], t[1], t[2], t[3]);
}

// n sizes in tenths (int) as doubles in mm, single precision.
template <class T>
void convert(int n, const T* in, double* out)
{
    int v[3] = {};
    for (int i = 0; i < n; ++i) v[i] = in[i];
    double tanjyu = 0;
    kih_Kisosizetanjyu(n, v, &tanjyu, out);
}

}  // namespace

void dad_ComModoList()
{
    QOR_DB_IN;
    const auto bases = QorValid(std::as_const(kj_chukyaku), ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
    for (T_kj_moyadolist& m : QorValid(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO))) {
        const int g = group(m.kcode);
        m.kikaku = static_cast<std::int16_t>(default_standard(13, m.kind, g));
        if (validate_grade(m.grade, g)) m.kikaku = m.grade;
        double tanjyu = 0, dims[6] = {}, hyomen = 0;
        const int r = section(m.kcode, m.ssize, &tanjyu, dims, &hyomen);
        if (r >= 0) {
            std::copy(dims, dims + 6, m.size);
            m.tanjyu = tanjyu;
            m.hyomen = hyomen;
        }
        if (r < 0) {
            size_error("母屋胴縁", "dad_ComModoList", __LINE__, r, m.kcode, m.ssize);
            continue;
        }
        m.bhwkikaku = static_cast<std::int16_t>(bh_web(g, m.bhweb, m.kikaku));
        m.baseidx = -1;
        const std::string base = field(m.text2);
        for (std::size_t b = 0; b < bases.size(); ++b) {
            if (bases[b].type != 4 && field(bases[b].basename) == base) {
                m.baseidx = static_cast<std::int16_t>(b);
                break;
            }
        }
        char allowed[64] = {};
        if (!qor_MoyaShapeTest(0, g, allowed, sizeof allowed) && m.val8 != 0)
            dad_Error_Printf(564, -1, -1, "dad_ComModoList", __LINE__, allowed, field(m.name).c_str());
    }
    QOR_DB_OUT;
}

void dad_ComHosokuList()
{
    QOR_DB_IN;
    for (T_kj_hlist& h : QorValid(kj_hlist, ntb_inp_entry(KJ_HLIST_MEMNO))) {
        const int g = group(h.kcode);
        h.kikaku = static_cast<std::int16_t>(default_standard(6, h.kind, g));
        if (validate_grade(h.grade, g)) h.kikaku = h.grade;
        h.bhwkikaku = static_cast<std::int16_t>(bh_web(g, h.bhweb, h.kikaku));
        // The doubles of the record lie on 4-byte boundaries: computed here, then stored.
        double tanjyu = 0, dims[6] = {}, hyomen = 0;
        const int r = section(h.kcode, h.ssize, &tanjyu, dims, &hyomen);
        if (r >= 0) {
            for (int i = 0; i < 6; ++i) h.size[i] = dims[i];
            h.tanjyu = tanjyu;
            h.hyomen = hyomen;
        }
        if (r < 0) {
            size_error("補足材", "dad_ComHosokuList", __LINE__, r, h.kcode, h.ssize);
            continue;
        }
        const int g2 = group(h.kcode2);
        h.kikaku2 = static_cast<std::int16_t>(default_standard(7, h.kind, g2));
        if (validate_grade(h.grade2, g2)) h.kikaku2 = h.grade2;
        if (g2 == 14) {
            const std::int16_t size2[4] = {h.ssize2[0], h.ssize2[1], 0, 0};
            double tanjyu = 0, dims[6] = {}, hyomen = 0;
            const int r2 = kih_sizetanjyu(regno(h.kcode2), size2, &tanjyu, dims, nullptr);
            if (r2 < 0) {
                size_error("補足材", "dad_ComHosokuList", __LINE__, r2, h.kcode2, size2);
                continue;
            }
            hyomen = surface(r2);
            h.size2[0] = dims[0];
            h.size2[1] = dims[1];
            h.tanjyu2 = tanjyu;
            h.hyomen2 = hyomen;
            h.size2b[0] = dims[4];
            h.size2b[1] = dims[5];
        } else {
            const double t = h.ssize2[0] / 10.0, w = h.ssize2[1] / 10.0;
            h.size2[0] = t;
            h.size2[1] = w;
            h.tanjyu2 = t * 7.85 * w;
            h.hyomen2 = (w + t) / 500.0;
        }
    }
    QOR_DB_OUT;
}

void dad_ComKisoList_SizeCheck(int nKisoOpt, const char* kind, const char* name, const double* size)
{
    if (nKisoOpt == 0) return;
    if (std::fabs(size[0]) <= kZero || std::fabs(size[1]) <= kZero)
        dad_Error_Printf(632, -1, -1, "dad_ComKisoList_SizeCheck", __LINE__, kind, name, size[0], size[1]);
}

void dad_ComKisoList_KDCheck(int nKisoOpt, int mode, int i)
{
    if (mode != 0) {
        qor_printf(1, __FILE__, __LINE__, "処理対象のリストがありません。処理を終了します。\n");
        return;
    }
    const T_kj_KisoDlist* d = QorValidAt(kj_KisoDlist, ntb_inp_entry(KJ_KISODLIST_MEMNO), i);
    if (!d) return;
    if (d->nKisoPHon <= 0) {
        qor_printf(1, __FILE__, __LINE__, "杭の設定がありません。判定を終了します。\n");
        return;
    }
    const std::string pile = field(d->sKisoPName, 5);
    if (pile.empty()) {
        qor_printf(1, __FILE__, __LINE__, "杭の名称がありません。判定を終了します。\n");
        if (nKisoOpt != 0) dad_Error_Printf(631, -1, -1, "dad_ComKisoList_KDCheck", __LINE__, pile.c_str());
        return;
    }
    for (const T_kj_KisoPlist& p : QorValid(std::as_const(kj_KisoPlist), ntb_inp_entry(KJ_KISOPLIST_MEMNO)))
        if (field(p.name) == pile) return;
    if (nKisoOpt != 0) dad_Error_Printf(631, -1, -1, "dad_ComKisoList_KDCheck", __LINE__, pile.c_str());
}

void dad_ComHariList_KisoCheck(int nKisoOpt, int mode, int i)
{
    const T_kj_KisoGlist* e = mode == 0 ? QorValidAt(kj_KisoGlist, ntb_inp_entry(KJ_KISOGLIST_MEMNO), i)
                                        : QorValidAt(kj_KisoNlist, ntb_inp_entry(KJ_KISONLIST_MEMNO), i);
    if (!e) return;
    for (int p = 0; p < 3; ++p) {
        int hon = 0, kei = 0;
        double pitch = 0;
        qor_getKisoHaraKin(mode, i, p, &hon, &kei, &pitch);
        if (hon != 0 && (hon < 0 || kei < 1)) {
            if (nKisoOpt != 0)
                dad_Error_Printf(mode == 0 ? 624 : 630, -1, -1, "dad_ComHariList_KisoCheck", __LINE__,
                                 field(e->name).c_str());
            return;
        }
    }
}

void dad_ComKisoList(int nKisoOpt)
{
    QOR_DB_IN;
    auto footings = QorValid(kj_KisoDlist, ntb_inp_entry(KJ_KISODLIST_MEMNO));
    for (std::size_t i = 0; i < footings.size(); ++i) {
        T_kj_KisoDlist& d = footings[i];
        double size[3];
        convert(3, d.size, size);
        // The doubles lie at byte 28 of the packed record.
        std::memcpy(reinterpret_cast<char*>(&d) + offsetof(T_kj_KisoDlist, dsize), size, sizeof size);
        dad_ComKisoList_SizeCheck(nKisoOpt, "独立基礎", field(d.name).c_str(), size);
        dad_ComKisoList_KDCheck(nKisoOpt, 0, static_cast<int>(i));
    }
    for (T_kj_KisoClist& c : QorValid(kj_KisoClist, ntb_inp_entry(KJ_KISOCLIST_MEMNO))) {
        convert(2, c.size, c.dsize);
        dad_ComKisoList_SizeCheck(nKisoOpt, "基礎柱", field(c.name).c_str(), c.dsize);
    }
    for (int mode = 0; mode < 2; ++mode) {
        auto beams = mode == 0 ? QorValid(kj_KisoGlist, ntb_inp_entry(KJ_KISOGLIST_MEMNO))
                               : QorValid(kj_KisoNlist, ntb_inp_entry(KJ_KISONLIST_MEMNO));
        for (std::size_t i = 0; i < beams.size(); ++i) {
            T_kj_KisoGlist& g = beams[i];
            for (int p = 0; p < 3; ++p) {
                double pair[2];
                convert(2, g.sec[p], pair);
                g.lcr[p].depth = pair[0];
                g.lcr[p].width = pair[1];
                dad_ComKisoList_SizeCheck(nKisoOpt, mode == 0 ? "地中梁" : "布基礎", field(g.name).c_str(), pair);
            }
            dad_ComHariList_KisoCheck(nKisoOpt, mode, static_cast<int>(i));
        }
    }
    for (const T_kj_KisoPlist& p : QorValid(std::as_const(kj_KisoPlist), ntb_inp_entry(KJ_KISOPLIST_MEMNO))) {
        const int both[2] = {p.dKisoPKei, p.dKisoPKei};
        double pair[2];
        convert(2, both, pair);
        dad_ComKisoList_SizeCheck(nKisoOpt, "杭", field(p.name).c_str(), pair);
    }
    QOR_DB_OUT;
}

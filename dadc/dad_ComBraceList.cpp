// dad_ComBraceList and dad_REComBraceList: the brace list.
#include "dadc/dad_listcommon.h"
#include "dadc/dad_lists.h"

#include "inc/qor_inp.h"
#include "inc/qor_mas.h"
#include "inc/records/record_access.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/fil/qor_filkikgaibu.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_standard.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

using namespace dadlist;

namespace {

constexpr const char* kName = "dad_ComBraceList";

std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

// Bolt-pattern tables by the bolt count of a row (0 to 19).
constexpr int kPattern[4][20] = {
    {1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7, 9, 9, 9, 9, 11},  // default
    {1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7},   // 3
    {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 7},   // 4
    {1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5},   // 5
};

const T_kzm_base* base_at(int r)
{
    return r >= 0 && static_cast<std::size_t>(r) < kzm_base.size() ? &kzm_base[static_cast<std::size_t>(r)] : nullptr;
}

double anakei(const T_kj_bracelist& b) { return qor::rec::get<double, 36>(b); }

void set_dims(T_kj_bracelist& b, const double* d)
{
    b.width[0] = d[0];
    b.width[1] = d[1];
    for (int i = 0; i < 4; ++i) b.size_more[i] = d[2 + i];
}

int take(std::int16_t& grade, int g, std::int16_t& standard)
{
    grade = s16(validate(grade, g));
    if (valid(grade)) standard = grade;
    return grade;
}

void group28(T_kj_bracelist& b)
{
    b.rm28nomatch = 1;
    int index = -1, first = -1, last = -1;
    const T_kzm_base* match = nullptr;
    if (kih_sizetouroku(28, &index, &first, &last) == 0) {
        for (int r = first; r <= last && !match; ++r) {
            const T_kzm_base* rec = base_at(r);
            if (rec && rec->s1 == b.ssize[0] && rec->s2 == b.ssize[1]) match = rec;
        }
    }
    std::memset(b.diffmark, '0', sizeof b.diffmark);
    // Without a catalogue record there is nothing to weigh or compare.
    if (!match) {
        b.tanjyu2 = 0;
        return;
    }
    b.rm28nomatch = 0;
    b.tanjyu2 = match->f[4];
    const std::int16_t* syo = match->syo;
    if (syo[2] != b.hagol) b.diffmark[0] = '1';
    if (syo[1] != b.hagow) b.diffmark[1] = '1';
    if (syo[0] != b.hagot) b.diffmark[2] = '1';
    if (syo[4] != b.gasee) b.diffmark[3] = '1';
    if (b.boltc > 1 && syo[5] != b.gasep) b.diffmark[4] = '1';
    if (std::fabs(anakei(b) - match->f[0]) > 0.10000000149011612) b.diffmark[5] = '1';
    if (syo[3] != b.youset) b.diffmark[6] = '1';
}

void resolve(T_kj_bracelist& b, int a)
{
    dad_REComBraceList(a);
    b.dadtype = b.type;
    const int g = group(b.kcode);
    const std::string name = field(b.name);
    if (b.dadtype == 4 && g >= 26 && g <= 28) dad_Error_Printf(464, -1, -1, kName, __LINE__, name.c_str());
    const bool paired_ok = g == 1 || g == 2 || g == 4 || g == 5 || g == 6 || g == 7 || g == 29;
    if (b.dadtype >= 5 && b.dadtype <= 8 && !paired_ok) {
        b.dadtype = s16(b.dadtype == 6 ? 2 : 1);
        dad_Error_Printf(453, -1, -1, kName, __LINE__);
    }
    if (b.dadtype == 7 || b.dadtype == 8) {
        if (g != 5 && g != 6) {
            b.dadtype = 1;
            dad_Error_Printf(453, -1, -1, kName, __LINE__);
        } else {
            if (b.dadtype == 8) {
                b.plmode = 2;
                b.form[1] = b.ssize[0];
            }
            if (b.form[3] > 0 && b.form[1] == 0) b.form[1] = b.ssize[0];
        }
    }
    b.bhwkik[0] = b.bhwkik[1] = 0;

    // Standards.
    const int pg = plate_group(), g2 = group(b.kcode2);
    const int gbolt = b.boltkind == 1 ? group(17) : group(16);
    b.kikaku[0] = s16(default_standard(12, b.dadtype, g));
    take(b.inpkikaku[0], g, b.kikaku[0]);
    if (b.dadtype == 3) {
        b.kikaku[1] = s16(default_standard(12, b.dadtype, g2));
        b.inpkikaku[1] = b.grade2;
        take(b.inpkikaku[1], g2, b.kikaku[1]);
    } else {
        b.kikaku[1] = s16(default_standard(4, 32, pg));
        take(b.inpkikaku[1], pg, b.kikaku[1]);
    }
    b.kikaku[2] = s16(b.boltkind == 1 ? default_standard(5, 2, gbolt) : default_standard(5, 1, gbolt));
    take(b.inpkikaku[2], gbolt, b.kikaku[2]);
    b.kikaku[3] = s16(default_standard(4, 42, pg));
    take(b.inpkikaku[3], pg, b.kikaku[3]);
    b.kikaku[4] = s16(default_standard(4, 7, pg));
    take(b.inpkikaku[4], pg, b.kikaku[4]);
    b.kikaku[5] = s16(default_standard(5, 1, group(16)));
    take(b.inpkikaku[5], group(16), b.kikaku[5]);
    for (int j = 2; j <= 5; ++j) {
        if (b.kikaku[j] != 49) continue;
        int code = 0;
        qor_filkikgaibu_relcode(g, b.kikaku[0], &code);
        b.kikaku[j] = s16(code);
    }
    b.kikaku430[0] = s16(default_standard(4, 33, pg));
    take(b.grade382, pg, b.kikaku430[0]);
    b.kikaku430[1] = s16(default_standard(2, 1, pg));
    take(b.grade414, pg, b.kikaku430[1]);
    b.kikaku430[2] = s16(default_standard(2, 1, pg));
    take(b.grade426, pg, b.kikaku430[2]);

    // Splice plates of angle members.
    if (g == 5 || g == 6) {
        int splice = 0;
        if (b.plmode == 1) {
            const int g3 = group(3);
            splice = default_standard(4, 41, g3);
            b.splgrade = s16(validate(b.splgrade, g3));
            b.ptx = 0;
            if (b.form[5] == 0) b.form[5] = b.form[1];
            b.pty = b.form[5];
            b.ptz = 0;
            if (b.ctchk != 0) {
                const int info[2] = {b.rows, 0};
                char product[32] = {};
                if (qor_CT_readymadeCT(1, b.form, b.boltc, b.boltkei, b.gauge1, b.gasee * 10, b.form[5], info, product,
                                       sizeof product) != 0)
                    dad_Error_Printf(463, -1, -1, kName, __LINE__, name.c_str());
            }
        } else {
            splice = default_standard(4, 42, pg);
            b.splgrade = s16(validate(b.splgrade, pg));
        }
        b.kikaku[3] = s16(valid(b.splgrade) ? b.splgrade : splice);
    }
    b.kamebc2 = b.kamebc;
    if ((g == 4 || g == 41) && b.bhweb[0] != 0) {
        b.bhweb[0] = s16(validate(b.bhweb[0], g));
        if (valid(b.bhweb[0]) && b.bhweb[0] != b.kikaku[0]) b.bhwkik[0] = b.bhweb[0];
    }
    if (b.dadtype == 3 && (g2 == 4 || g2 == 41) && b.bhweb[1] != 0) {
        b.bhweb[1] = s16(validate(b.bhweb[1], g2));
        if (valid(b.bhweb[1]) && b.bhweb[1] != b.kikaku[1]) b.bhwkik[1] = b.bhweb[1];
    }

    // Sections.
    // The doubles of the record lie on 4-byte boundaries: computed here, then stored.
    double dims[6] = {}, tanjyu = 0;
    const int r = kih_sizetanjyu(regno(b.kcode), b.ssize, &tanjyu, dims, nullptr);
    b.tanjyu = tanjyu;
    if (r < 0) {
        const SizeTexts st(b.ssize);
        dad_Error_Printf(19, -1, -1, kName, __LINE__, "ブレース", r, regno(b.kcode), st[0], st[1], st[2], st[3]);
        return;
    }
    set_dims(b, dims);
    int r2 = -1;
    if (b.dadtype == 3) {
        double dims2[6] = {}, tanjyu2 = 0;
        r2 = kih_sizetanjyu(regno(b.kcode2), b.ssize2, &tanjyu2, dims2, nullptr);
        b.tanjyu2 = tanjyu2;
        for (int i = 0; i < 6; ++i) b.size2[i] = dims2[i];
    }
    const bool plain = g == 1 || g == 2 || (g >= 4 && g <= 11) || g == 14 || g == 29 || g == 42;
    if (plain) {
        b.hyomen = b.kcode == KZM_DIRECT_CODE ? 0.0 : surface(r);
        if (b.dadtype == 3 && r2 >= 0) b.hyomen2 = surface(r2);
    } else if (g >= 26 && g <= 28) {
        const T_kzm_base* rec = base_at(r);
        if (rec) {
            b.hyomen = rec->f[5];
            b.tanjyu = rec->f[1];
            const bool named = !qor::rec::text_at(*rec, 102, 10).empty();
            b.rmnamed = named ? 1 : 0;
            b.rmval[0] = named ? rec->syo[10] : rec->syo[12];
            b.rmval[1] = named ? rec->syo[11] : rec->syo[13];
        }
        if (g == 28) {
            group28(b);
        } else {
            b.tanjyu2 = b.hagow / 10.0 * b.hagot / 100.0 * b.hagol / 10.0 * 7.85 / 1000.0 * 2 + (rec ? rec->f[2] : 0.0);
        }
    } else {
        dad_Error_Printf(20, -1, -1, kName, __LINE__, "ﾌﾞﾚｰｽ", a, regno(b.kcode));
    }

    // Joint and base names.
    b.jlist = -1;
    const std::string jn = field(b.tugname);
    if (b.dadtype == 3 && !jn.empty()) {
        const auto joints = QorValid(std::as_const(kj_tugitelist), ntb_inp_entry(KJ_TUGITELIST_MEMNO));
        for (std::size_t j = 0; j < joints.size() && b.jlist < 0; ++j)
            if (field(joints[j].name, 12) == jn) b.jlist = s16(static_cast<int>(j));
        if (b.jlist < 0) dad_Error_Printf(433, -1, -1, kName, __LINE__, jn.c_str(), name.c_str());
    }
    b.basep = -1;
    const std::string bn = field(b.ktugi);
    if ((b.dadtype == 7 || b.dadtype == 8) && !bn.empty()) {
        const auto bases = QorValid(std::as_const(kj_chukyaku), ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
        for (std::size_t j = 0; j < bases.size() && b.basep < 0; ++j)
            if (bases[j].type == 4 && field(bases[j].basename) == bn) b.basep = s16(static_cast<int>(j));
        if (b.basep < 0) dad_Error_Printf(455, -1, -1, kName, __LINE__, bn.c_str(), name.c_str());
    }
}

}  // namespace

void dad_REComBraceList(int a)
{
    T_kj_bracelist* b = a < 0 ? nullptr : QorValidAt(kj_bracelist, ntb_inp_entry(KJ_BRACELIST_MEMNO), a);
    if (!b) return;
    int code = 0, index = -1, first = -1, last = -1;
    qor_GroupRegCode(group(b->kcode), &code, &index, &first, &last);
    const int n = qor_kouzaiQ(code, _KCODE);
    const int g = group(n);
    if (b->rows2 == 0) b->rows2 = 1;
    if (b->rows == 0) b->rows = 1;
    if (g == 26 || g == 27) {
        char t0[16], t1[16];
        std::snprintf(t0, sizeof t0, "%d", b->ssize[0] / 10);
        std::snprintf(t1, sizeof t1, "%d", b->ssize[1] / 10);
        const char* inps[6] = {t0, t1, "", "", "", ""};
        char out[6][50] = {};
        const T_kzm_base* p = base_at(kih_sizekzcheck(1, regno(n), inps, out));
        if (!p) return;
        // Values left 0 (or empty) take the product's.
        auto fill = [](std::int16_t& v, int product) {
            if (v == 0) v = s16(product);
        };
        fill(b->boltkei, p->syo[7]);
        fill(b->boltc, p->s2 / 10);
        fill(b->gasep, p->syo[5]);
        fill(b->gasee, p->syo[4]);
        fill(b->hagot, p->syo[0]);
        fill(b->hagow, p->syo[1]);
        fill(b->hagol, p->syo[2]);
        if (anakei(*b) == 0.0) qor::rec::put<double, 36>(*b, p->f[0]);
        fill(b->youset, p->syo[3]);
        fill(b->turnb, p->syo[6]);
        if (b->tsoname[0] == 0) qor::cp932::copy_to_field(b->tsoname, sizeof b->tsoname, qor::rec::text_at(*p, 102, 10));
        if (b->gasee2 == 0) b->gasee2 = b->gasee;
    }
    const bool counted = g == 1 || g == 2 || g == 4 || g == 7 || g == 8 || g == 9 || g == 29 || g == 42;
    if (counted && b->kamebc == 0) {
        int l = b->rows, c = b->boltc;
        if (l > 1) c = (c + 1) / 2;
        if (l >= 20) l /= 10;
        const int r = b->rows2 >= 20 ? b->rows2 / 10 : b->rows2;
        const int m = r >= 2 && r <= 5 ? r : 1;
        // A bolt count outside the tables (negative or above 19) takes the nearest entry.
        c = std::clamp(c, 0, 19);
        const int t = l >= 3 && l <= 5 ? l - 2 : 0;
        int kamebc = m * kPattern[t][c];
        if (b->rows2 >= 20) kamebc += t == 0 ? 1 : l - 1;
        b->kamebc = s16(kamebc);
    }
    // Bolted braces take the standard pitch and edge distance of their bolt.
    if (b->boltkei != 0 && g != 28) {
        double g1 = 0, g2 = 0, p = 0, e = 0, w = 0, c = 0;
        qor_splinprcv2(3, b->boltkei, 0, &g1, &g2, &p, &e, &w, &c);
        b->gasep = s16(static_cast<int>(p));
        b->gasee = s16(static_cast<int>(e));
    }
    if (b->gasee2 == 0) b->gasee2 = b->gasee;
}

void dad_ComBraceList()
{
    QOR_DB_IN;
    auto list = QorValid(kj_bracelist, ntb_inp_entry(KJ_BRACELIST_MEMNO));
    for (std::size_t a = 0; a < list.size(); ++a) resolve(list[a], static_cast<int>(a));
    QOR_DB_OUT;
}

// dad_ComHariList and dad_GListHunch: the beam list.
#include "dadc/dad_listcommon.h"
#include "dadc/dad_lists.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

using namespace dadlist;

namespace {

constexpr const char* kName = "dad_ComHariList";

std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

// The section serving each position (start, centre, end) and its sub-kind
// of the default standard, by beam type; -1 none.
struct Layout {
    int sec[3];
    int sub[3];
};
Layout layout(int type)
{
    switch (type) {
    case 1: return {{0, 1, 0}, {2, 1, 2}};
    case 2: return {{0, 1, 2}, {2, 1, 2}};
    case 3: return {{0, 0, 0}, {3, 3, 3}};
    case 4: case 7: return {{0, 0, 0}, {2, 2, 2}};
    case 5: return {{0, 1, 1}, {2, 1, 1}};
    case 6: return {{0, 1, 1}, {2, 2, 2}};
    default: return {{-1, -1, -1}, {0, 0, 0}};
    }
}

// Storey number of a storey name: -1 for an empty name, -2 (with the
// finding) for a name that names no storey.
int storey(const std::string& name, int error)
{
    if (name.empty()) return -1;
    const int n = qor_kainoGet(name.c_str());
    if (n >= 0) return n;
    dad_Error_Printf(error, -1, -1, kName, __LINE__, name.c_str());
    return -2;
}

bool same_sizes(const T_kj_harilist_su& a, const T_kj_harilist_su& b)
{
    return regno(a.kcode) == regno(b.kcode) && std::equal(a.s, a.s + 4, b.s);
}

int validate_in_place(std::int16_t& grade, int g)
{
    grade = s16(validate(grade, g));
    return grade;
}

// A built-up H section's sizes unknown to its own registry number take the
// first of steel codes 1 and 2 whose registry knows them.
void kozo_section_code(T_kj_harilist_su& su)
{
    char text[4][32];
    const char* inps[6] = {text[0], text[1], text[2], text[3], "", ""};
    for (int i = 0; i < 4; ++i) qor_ftoa1(su.s[i] / 10.0, text[i], sizeof text[i]);
    if (kih_sizekzcheck(0, regno(su.kcode), inps, nullptr) >= 0) return;
    for (int code : {1, 2}) {
        if (kih_sizekzcheck(0, regno(code), inps, nullptr) >= 0) {
            su.kcode = s16(qor_kouzaiQ(code, _KCODE));
            return;
        }
    }
}

void resolve(std::span<T_kj_harilist> list, int k, int nstorey)
{
    T_kj_harilist& h = list[static_cast<std::size_t>(k)];
    const std::string from = field(h.kaifr), to = field(h.kaito), name = field(h.name);
    auto tt = [&] { return name_type(h.name, sizeof h.name, h.type); };

    // Storeys.
    int fr = storey(from, 208), tp = -1;
    if (!to.empty()) {
        tp = storey(to, 209);
        if (tp == -2) {
            fr = -2;
            tp = -1;
        }
    }
    if (fr == -1 && tp == -1) {
        fr = 0;
        tp = nstorey - 1;
    } else if (fr == -1 && tp >= 0) {
        fr = tp;
    } else if (fr >= 0 && tp == -1) {
        tp = fr;
    }
    if (tp < fr && fr >= 0) std::swap(fr, tp);
    if (fr == -2 || tp == -2) {
        dad_Error_Printf(210, -1, -1, kName, __LINE__, from.c_str(), to.c_str(), tt().c_str());
        fr = tp = -1;
    }
    h.kaipfr = s16(fr);
    h.kaipto = s16(tp);

    // Duplicates among the earlier entries.
    if (h.kaipfr != -1) {
        for (int j = 0; j < k; ++j) {
            const T_kj_harilist& o = list[static_cast<std::size_t>(j)];
            if (o.kaipfr == -1 || (o.SRC == 'R') != (h.SRC == 'R')) continue;
            if (field(o.name) != name || o.type != h.type || o.tsuka != h.tsuka) continue;
            if (std::max(o.kaipfr, h.kaipfr) > std::min(o.kaipto, h.kaipto)) continue;
            if (kozo2()) {
                dad_Error_Printf(360, -1, -1, kName, __LINE__);
            } else {
                dad_Error_Printf(211, -1, -1, kName, __LINE__, from.c_str(), to.c_str(), tt().c_str(),
                                 field(o.kaifr).c_str(), field(o.kaito).c_str(),
                                 name_type(o.name, sizeof o.name, o.type).c_str());
            }
            break;
        }
    }

    // Type code.
    int type2 = h.type * 11;
    if (h.type == 1 || h.type == 2 || h.type == 5 || h.type == 6) {
        if (h.genba == 1) {
            type2 = h.type * 10 + 7;
        } else if (h.genba == 2) {
            if (h.type == 2 || h.type == 6) {
                type2 = h.type * 10 + 107;
            } else {
                dad_Error_Printf(212, -1, -1, kName, __LINE__, tt().c_str());
                type2 = h.type * 10 + 7;
            }
        }
    }
    if (type2 == 55 && h.sentan == 1) type2 = 58;
    if (type2 == 77 && h.tsuka == 1) type2 = 78;
    h.type2 = s16(type2);

    // Joints.
    int kinds[3] = {0, 0, 0};
    if (h.type == 3) {
        kinds[0] = h.endtype[0];
        kinds[h.ttugite < 1 ? 1 : 2] = h.endtype[1];
    }
    const auto joints = QorValid(std::as_const(kj_tugitelist), ntb_inp_entry(KJ_TUGITELIST_MEMNO));
    const auto bases = QorValid(std::as_const(kj_chukyaku), ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
    for (int l = 0; l < 3; ++l) {
        h.jointp[l] = -1;
        const std::string jn = field(h.jointname[l]);
        if (jn.empty() || kinds[l] == 3) continue;
        if (kinds[l] == 2) {
            for (std::size_t b = 0; b < bases.size() && h.jointp[l] < 0; ++b)
                if (field(bases[b].basename) == jn) h.jointp[l] = s16(static_cast<int>(b));
        } else {
            for (std::size_t b = 0; b < joints.size() && h.jointp[l] < 0; ++b)
                if (joints[b].kind() != 'C' && field(joints[b].name, 12) == jn) h.jointp[l] = s16(static_cast<int>(b));
        }
        if (h.jointp[l] < 0)
            dad_Error_Printf(213, -1, -1, kName, __LINE__, jn.c_str(), from.c_str(), to.c_str(), tt().c_str());
    }
    h.val104 = -1;

    if ((h.type == 0 && h.SRC != 'R') || name.empty()) {
        dad_Error_Printf(214, -1, -1, kName, __LINE__, k, from.c_str(), to.c_str(), tt().c_str());
        if (name.empty()) {
            qor_printf(1, __FILE__, __LINE__, "削除できる様に仮名称DEL@%dと名前を付けます 梁ﾀｲﾌﾟ3小梁\n", k);
            qor::cp932::copy_to_field(h.name, sizeof h.name, "DEL@" + std::to_string(k));
            h.type = 3;
        }
        return;
    }

    // Plates.
    const int pg = plate_group();
    const int cover = validate_in_place(h.covergrade, pg);
    h.coverkik = s16(valid(cover) ? cover : default_standard(4, 6, pg));
    const int beam = validate_in_place(h.beamgrade, pg);
    const T_kj_comspec* spec = ntb_comspec();
    h.beamkik = s16(valid(beam) ? beam : (spec ? spec->beamkikaku : 0));
    const int wcover = validate_in_place(h.wcovergrade, pg);
    h.wcoverkik = s16(valid(wcover) ? wcover : default_standard(4, 6, pg));
    const int wlid = validate_in_place(h.wlidgrade, pg);
    h.wlidkik = s16(valid(wlid) ? wlid : default_standard(4, 38, pg));

    // Section standards.
    for (auto& row : h.bhwkikaku)
        for (std::int16_t& v : row) v = 0;
    const Layout lay = layout(h.type);
    for (int p = 0; p < 3; ++p) {
        const int s = lay.sec[p];
        if (s < 0) continue;
        const int g = group(h.su[s].kcode);
        h.kikaku[0][p] = h.kikaku[1][p] = s16(default_standard(11, lay.sub[p], g));
        const int v = validate_in_place(h.grade[s], g);
        if (valid(v)) h.kikaku[0][p] = h.kikaku[1][p] = s16(v);
    }
    for (int s = 0; s < 3; ++s) {
        const int first = lay.sec[0] == s ? 0 : (lay.sec[1] == s ? 1 : (lay.sec[2] == s ? 2 : -1));
        const int g = group(h.su[s].kcode);
        if (first < 0 || (g != 4 && g != 41) || h.bhweb[s] == 0) continue;
        const int v = validate_in_place(h.bhweb[s], g);
        if (!valid(v) || v == h.kikaku[0][first]) continue;
        for (int p = 0; p < 3; ++p)
            if (lay.sec[p] == s) h.bhwkikaku[0][p] = h.bhwkikaku[1][p] = s16(v);
    }

    // Sections.
    int nsec = 0;
    if (h.SRC == 'R') {
        nsec = 3;
    } else {
        switch (h.type) {
        case 1: case 5: nsec = 2; break;
        case 2: nsec = 3; break;
        case 3: case 7: case 8: nsec = 1; break;
        case 4: nsec = h.htype % 10 == 1 ? 2 : 1; break;
        case 6: nsec = h.htype % 10 == 3 ? 3 : 2; break;
        default:
            qor_printf(1, __FILE__, __LINE__, "☆データ異常 kj_harilist[%d].gtype(%d)\n", k, h.type);
            qor_undefined_error();
        }
    }
    for (int i = 0; i < nsec; ++i) {
        T_kj_harilist_su& su = h.su[i];
        if (kozo2() && group(su.kcode) == 4) kozo_section_code(su);
        const int r = section(su.kcode, su.s, &h.tanjyu[i], h.size[i], &h.hyomen[i]);
        if (r < 0) {
            const SizeTexts st(su.s);
            dad_Error_Printf(19, -1, -1, kName, __LINE__, "梁", r, regno(su.kcode), st[0], st[1], st[2], st[3]);
            h.tanjyu[i] = 0;
            for (double& d : h.size[i]) d = 0;
        }
    }

    int ok = 0;
    qor_hari_OKhari(k, &ok);
    h.OKhari = s16(ok);
    dad_GListHunch(k);

    // Uniformity along the beam.
    h.uniform[0] = h.uniform[1] = 0;
    auto row_same = [&](int r, int n) {
        for (int p = 1; p < n; ++p)
            if (h.kikaku[r][p] != h.kikaku[r][0] || h.bhwkikaku[r][p] != h.bhwkikaku[r][0]) return false;
        return true;
    };
    switch (h.type) {
    case 2:
        if (same_sizes(h.su[1], h.su[0]) && same_sizes(h.su[2], h.su[0])) {
            h.uniform[0] = row_same(0, 3);
            h.uniform[1] = row_same(1, 3);
        }
        break;
    case 4: h.uniform[0] = h.uniform[1] = h.htype == 1 || h.htype == 11 ? 0 : 1; break;
    case 1:
    case 5:
    case 6:
        if (h.type == 6 && h.htype != 0) break;
        if (same_sizes(h.su[1], h.su[0])) {
            h.uniform[0] = row_same(0, 2);
            h.uniform[1] = row_same(1, 2);
        }
        break;
    default: h.uniform[0] = h.uniform[1] = 1; break;
    }
}

}  // namespace

void dad_GListHunch(int k)
{
    T_kj_harilist* h = k < 0 ? nullptr : ntb_harilist(k);
    if (!h) return;
    h->desnpH[0] = h->desnpH[1] = h->desnpV[0] = h->desnpV[1] = -1.0;
    switch (h->htype) {
    case 1: case 11:
        h->hanlen[0] = h->hanlen_inp[0];
        h->hanlen[1] = 0;
        h->desnpH[0] = h->desH[0];
        h->desnpV[0] = h->desV[0];
        break;
    case 2: case 12:
        h->hanlen[0] = 0;
        h->hanlen[1] = h->hanlen_inp[0];
        h->desnpH[0] = h->desH[1];
        h->desnpV[0] = h->desV[1];
        break;
    case 3: case 13: case 23:
        h->hanlen[0] = h->hanlen_inp[0];
        h->hanlen[1] = h->hanlen_inp[1];
        h->desnpH[0] = h->desH[0];
        h->desnpH[1] = h->desH[1];
        h->desnpV[0] = h->desV[0];
        h->desnpV[1] = h->desV[1];
        break;
    default: h->hanlen[0] = h->hanlen[1] = 0; break;
    }
    for (int l = 0; l < 2; ++l) {
        if (h->useflg[l] == 0 || h->useflg[l] == 1) h->desnpH[l] = -1;
        if (h->useflg[l] == 0 || h->useflg[l] == 2) h->desnpV[l] = -1;
    }
}

void dad_ComHariList()
{
    QOR_DB_IN;
    auto list = QorValid(kj_harilist, ntb_inp_entry(KJ_HARILIST_MEMNO));
    const T_fil_kanriL* storeys = ntb_inp_entry(KJ_KIHTOURIZ_MEMNO);
    const int nstorey = storeys ? storeys->yuk : 0;
    for (std::size_t k = 0; k < list.size(); ++k) resolve(list, static_cast<int>(k), nstorey);
    QOR_DB_OUT;
}

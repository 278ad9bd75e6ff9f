// dad_ComHashiraList: the column list.
#include "dadc/dad_listcommon.h"
#include "dadc/dad_lists.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_column.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace dadlist;

namespace {

constexpr const char* kName = "dad_ComHashiraList";

std::int16_t s16(int v) { return static_cast<std::int16_t>(v); }

struct Texts {
    std::string from, to, name;
};

int find_base(const std::string& name, bool skip_brace_bases)
{
    const auto bases = QorValid(std::as_const(kj_chukyaku), ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
    for (std::size_t b = 0; b < bases.size(); ++b) {
        if (skip_brace_bases && bases[b].type == 4) continue;
        if (field(bases[b].basename) == name) return static_cast<int>(b);
    }
    return -1;
}

// Joint records take part in the lookups when named and plain, or marked '1'.
int find_joint(const std::string& name)
{
    const auto joints = QorValid(std::as_const(kj_tugitelist), ntb_inp_entry(KJ_TUGITELIST_MEMNO));
    for (std::size_t b = 0; b < joints.size(); ++b) {
        const std::string n = field(joints[b].name, 12);
        if (n.empty() || (joints[b].kind() == 'C' && joints[b].lookup() != '1')) continue;
        if (n == name) return static_cast<int>(b);
    }
    return -1;
}

void not_found(const char* list, const std::string& name, const char* col, const Texts& t)
{
    dad_Error_Printf(149, -1, -1, kName, __LINE__, list, name.c_str(), col, t.from.c_str(), t.to.c_str(),
                     t.name.c_str());
}
void other_kind(const char* rec, const std::string& name, const char* col, const Texts& t)
{
    dad_Error_Printf(150, -1, -1, kName, __LINE__, rec, name.c_str(), col, t.from.c_str(), t.to.c_str(),
                     t.name.c_str());
}

// A base by name: its index, or -1 (with error 149); a base of another kind
// raises error 150 and answers -1.
int base_of(const T_kj_hashiralist& h, const std::string& name, bool skip4, const Texts& t)
{
    const bool c = h.SRC == 'C';
    const int b = find_base(name, skip4);
    if (b < 0) {
        not_found(c ? "SRC柱脚" : "柱脚", name, c ? "SRC柱" : "柱", t);
        return -1;
    }
    const T_kj_chukyaku& r = kj_chukyaku[static_cast<std::size_t>(b)];
    if (r.SRC != h.SRC) {
        other_kind(r.SRC == 'C' ? "SRC柱脚ﾘｽﾄ" : "柱脚ﾘｽﾄ", field(r.basename), c ? "SRC柱ﾘｽﾄ" : "柱ﾘｽﾄ", t);
        return -1;
    }
    return b;
}

// A joint by name: its index (kept when of another kind, with error 150), or -1 (error 149).
int joint_of(const T_kj_hashiralist& h, const std::string& name, const char* nf_list, const char* nf_col,
             bool assembly, const Texts& t)
{
    const int j = find_joint(name);
    if (j < 0) {
        not_found(nf_list, name, nf_col, t);
        return -1;
    }
    const T_kj_tugitelist& r = kj_tugitelist[static_cast<std::size_t>(j)];
    if (r.kind() != h.SRC) {
        const bool rc = r.kind() == 'C', hc = h.SRC == 'C';
        if (assembly)
            other_kind(rc ? "組立継手ﾘｽﾄ" : "継手ﾘｽﾄ", field(r.name, 12), hc ? "組立柱ﾘｽﾄ" : "柱ﾘｽﾄ", t);
        else
            other_kind(rc ? "SRC継手ﾘｽﾄ" : "継手ﾘｽﾄ", field(r.name, 12), hc ? "SRC柱ﾘｽﾄ" : "柱ﾘｽﾄ", t);
    }
    return j;
}

int storey(const std::string& name, int error)
{
    if (name.empty()) return -1;
    const int n = qor_kainoGet(name.c_str());
    if (n >= 0) return n;
    dad_Error_Printf(error, -1, -1, kName, __LINE__, name.c_str());
    return -2;
}

// A section's dimensions, weight and surface.
struct Computed {
    bool ok = false;
    double dims[6] = {};
    double tanjyu = 0;
    double hyomen = 0;
};

// The section of kcode and size; not ok (with error 19) when not registered.
// Sections 2 and 3 (composite) take a T of group 41 as half an H.
Computed compute(int kcode, const std::int16_t* size, bool composite_part)
{
    Computed c;
    const int g = group(kcode);
    const int r = kih_sizetanjyu(regno(kcode), size, &c.tanjyu, c.dims, nullptr);
    if (r < 0) {
        const SizeTexts st(size);
        dad_Error_Printf(19, -1, -1, kName, __LINE__, "柱", r, regno(kcode), st[0], st[1], st[2], st[3]);
        return c;
    }
    c.ok = true;
    c.hyomen = kcode == KZM_DIRECT_CODE ? 0.0 : surface(r);
    if (g == 4) {
        ssk_BHtanjyu(c.dims, &c.tanjyu, &c.hyomen);
    } else if (g == 30) {
        ssk_BBOXtanjyu(c.dims, &c.tanjyu, &c.hyomen);
    } else if (g == 41 && composite_part) {
        double twice[6];
        std::copy(c.dims, c.dims + 6, twice);
        twice[0] *= 2;
        ssk_BHtanjyu(twice, &c.tanjyu, &c.hyomen);
        c.tanjyu /= 2;
        c.hyomen /= 2;
    }
    return c;
}

void resolve(std::span<T_kj_hashiralist> list, int i)
{
    T_kj_hashiralist& h = list[static_cast<std::size_t>(i)];
    const Texts t{field(h.kaifr), field(h.kaito), field(h.name)};
    const bool src = h.SRC == 'C';

    // Bases.
    h.chukyakup = h.headp = h.basep = -1;
    if (h.coltype == 1) {
        const std::string bn = field(h.basename);
        if (!bn.empty()) {
            const int b = find_base(bn, true);
            if (b >= 0 && src) {
                T_kj_chukyaku& r = kj_chukyaku[static_cast<std::size_t>(b)];
                const bool bad = ((r.bdist[0] || r.bdist[1]) && group(h.kcode) != 4) ||
                                 (r.bdist[2] && group(h.kcode2) != 41) || (r.bdist[3] && group(h.kcode3) != 41);
                if (bad) {
                    dad_Error_Printf(189, -1, -1, kName, __LINE__);
                    r.bdrop = 0;
                }
            }
            h.chukyakup = s16(base_of(h, bn, true, t));
        }
    } else if (h.coltype != 4) {
        std::int16_t* slot[2] = {&h.headp, &h.basep};
        const std::string names[2] = {field(h.headname), field(h.basename)};
        for (int k = 0; k < 2; ++k) {
            if (h.studval[k] != 2 || names[k].empty()) continue;
            const int b = base_of(h, names[k], false, t);
            *slot[k] = s16(b);
            if (b >= 0 && *slot[1 - k] == -1 && h.studval[0] != h.studval[1]) *slot[1 - k] = s16(b);
        }
    }

    // Storeys.
    int fr = storey(t.from, 151), tp = -1;
    if (!t.to.empty()) {
        tp = storey(t.to, 152);
        if (tp == -2) {
            fr = -2;
            tp = -1;
        }
    }
    const T_fil_kanriL* storeys = ntb_inp_entry(KJ_KIHTOURIZ_MEMNO);
    if (fr == -1 && tp == -1) {
        fr = 0;
        tp = (storeys ? storeys->yuk : 0) - 1;
    } else if (fr == -1 && tp >= 0) {
        fr = tp;
    } else if (fr >= 0 && tp == -1) {
        tp = fr;
    }
    if (tp < fr && fr >= 0) std::swap(fr, tp);
    if (fr == -2 || tp == -2) {
        dad_Error_Printf(153, -1, -1, kName, __LINE__, t.from.c_str(), t.to.c_str(), t.name.c_str());
        fr = tp = -1;
    }
    h.kaipfr = s16(fr);
    h.kaipto = s16(tp);

    // Duplicates.
    if (h.kaipfr != -1) {
        for (int j = 0; j < i; ++j) {
            const T_kj_hashiralist& o = list[static_cast<std::size_t>(j)];
            if (o.kaipfr == -1 || (o.SRC == 'R') != (h.SRC == 'R') || field(o.name) != t.name) continue;
            if (o.SRC == 0 && h.SRC == 0 && o.coltype != h.coltype) continue;
            if (std::max(o.kaipfr, h.kaipfr) > std::min(o.kaipto, h.kaipto)) continue;
            if (kozo2()) {
                dad_Error_Printf(170, -1, -1, kName, __LINE__);
            } else {
                const char* wi = src ? "組立柱ﾘｽﾄ" : "柱ﾘｽﾄ";
                const char* wj = o.SRC == h.SRC ? "" : (o.SRC == 'C' ? "組立柱ﾘｽﾄ" : "柱ﾘｽﾄ");
                dad_Error_Printf(154, -1, -1, kName, __LINE__, wi, t.from.c_str(), t.to.c_str(), t.name.c_str(), wj,
                                 field(o.kaifr).c_str(), field(o.kaito).c_str(), field(o.name).c_str());
            }
            break;
        }
    }

    // Joints.
    h.jlistp = h.name2p = h.jointp[0] = h.jointp[1] = -1;
    if (h.SRC != 'R' && h.coltype == 1) {
        const std::string jn = field(h.headname);
        if (!jn.empty()) h.jlistp = s16(joint_of(h, jn, src ? "SRC継手" : "継手", src ? "SRC柱" : "柱", false, t));
    } else if (h.SRC != 'R' && h.coltype == 2) {
        const std::string sj = field(h.studjoint);
        if (!sj.empty()) h.jlistp = s16(joint_of(h, sj, "継手", "間柱", false, t));
        const std::string names[2] = {field(h.headname), field(h.basename)};
        for (int k = 0; k < 2; ++k) {
            if (h.studval[k] != 1 || names[k].empty()) continue;
            const int j = joint_of(h, names[k], src ? "SRC継手" : "継手", src ? "SRC柱" : "柱", true, t);
            if (j < 0) continue;
            h.jointp[k] = s16(j);
            if (h.jointp[1 - k] == -1 && h.studval[0] != h.studval[1]) h.jointp[1 - k] = s16(j);
        }
        const std::string n2 = field(h.name2);
        if (!n2.empty()) {
            h.name2p = s16(find_joint(n2));
            if (h.name2p < 0) not_found("継手", n2, "間柱", t);
        }
    }

    // Standards.
    h.val80 = -1;
    std::int16_t* kcodes[3] = {&h.kcode, &h.kcode2, &h.kcode3};
    std::int16_t* grades[3] = {&h.grade, &h.grade2, &h.grade3};
    std::int16_t* standard[3] = {&h.kikaku, &h.kikaku23[0], &h.kikaku23[1]};
    std::int16_t* bhw[3] = {&h.kikaku2, &h.bhwkik23[0], &h.bhwkik23[1]};
    if (h.coltype == 4) {
        h.grade = h.grade2 = h.grade3 = 100;
        h.kikaku = h.kikakuB[0] = 100;
    } else {
        for (int s = 0; s < 3; ++s) {
            const int g = group(*kcodes[s]);
            if (g == 0) continue;
            *standard[s] = h.kikakuB[s] = s16(default_standard(10, h.coltype, g));
            *grades[s] = s16(validate(*grades[s], g));
            if (valid(*grades[s])) *standard[s] = h.kikakuB[s] = *grades[s];
        }
    }
    for (int s = 0; s < 3; ++s) {
        *bhw[s] = h.bhwkikB[s] = h.kyodo[s] = h.kyodoB[s] = 0;
        const int gnum = group(*kcodes[s]);
        const int g = qor_kouzaiQ(gnum, _KZM);
        if (g == 0) continue;
        if ((g == 4 || g == 41) && h.bhweb[s] != 0) {
            h.bhweb[s] = s16(validate(h.bhweb[s], g));
            if (valid(h.bhweb[s]) && h.bhweb[s] != *standard[s]) *bhw[s] = h.bhwkikB[s] = h.bhweb[s];
        }
        if (g > 0 && *standard[s] > 0) {
            int strength = 0;
            qor_kikstrength(gnum, *standard[s], &strength);
            h.kyodo[s] = h.kyodoB[s] = s16(strength);
        }
    }
    if (h.coltype == 4 && group(h.kcode) == 60 && h.ssize[2] == 0) h.ssize[2] = 1;

    // Sections.
    if (kozo2() && group(h.kcode) == 4) {
        char text[4][32];
        const char* inps[6] = {text[0], text[1], text[2], text[3], "", ""};
        for (int k = 0; k < 4; ++k) qor_ftoa1(h.ssize[k] / 10.0, text[k], sizeof text[k]);
        if (kih_sizekzcheck(0, regno(h.kcode), inps, nullptr) < 0) {
            for (int code : {1, 2}) {
                if (kih_sizekzcheck(0, regno(code), inps, nullptr) >= 0) {
                    h.kcode = s16(qor_kouzaiQ(code, _KCODE));
                    break;
                }
            }
        }
    }
    // The weights of section 3 lie on 4-byte boundaries: stored field by field.
    const Computed c1 = compute(h.kcode, h.ssize, false);
    if (!c1.ok) return;
    std::copy(c1.dims, c1.dims + 6, h.size[0]);
    h.tanjyu = c1.tanjyu;
    h.hyomen = c1.hyomen;
    if (src && group(h.kcode2) != 0) {
        const Computed c2 = compute(h.kcode2, h.ssize2, true);
        if (!c2.ok) return;
        std::copy(c2.dims, c2.dims + 6, h.size[1]);
        h.tanjyu2 = c2.tanjyu;
        h.hyomen2 = c2.hyomen;
    }
    if (src && group(h.kcode3) != 0) {
        const Computed c3 = compute(h.kcode3, h.ssize3, true);
        if (!c3.ok) return;
        std::copy(c3.dims, c3.dims + 6, h.size[2]);
        h.tanjyu3 = c3.tanjyu;
        h.hyomen3 = c3.hyomen;
    }
    h.HMhashi = s16(h.coltype == 4 ? 1 : h.coltype - 1);
    const T_kj_comspec* spec = ntb_comspec();
    if (spec && spec->inpHMhashi == 1) h.HMhashi = h.inpHMhashi;
}

}  // namespace

void dad_ComHashiraList()
{
    QOR_DB_IN;
    auto list = QorValid(kj_hashiralist, ntb_inp_entry(KJ_HASHIRALIST_MEMNO));
    for (std::size_t i = 0; i < list.size(); ++i) resolve(list, static_cast<int>(i));
    QOR_DB_OUT;
}

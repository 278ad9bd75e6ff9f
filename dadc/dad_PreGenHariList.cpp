// The beam-list entry of a placed beam and the settings and checks that
// follow from it: joint kinds of small-beam ends, bolt gauges from the joint
// list, gable and connection plates, and the section and joint checks.
#include "dadc/dad_adjust.h"
#include "dadc/dad_pregen_hari.h"

#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kName = "dad_PreGenHari";
constexpr const char* kListName = "dad_PreGenHariList";

void raise_stop_flag()
{
    if (dad_hari_check_flags[0] == 1) dad_hari_check_flags[1] = 1;
}

const T_kj_comspec& comspec()
{
    static const T_kj_comspec none{};
    const T_kj_comspec* c = ntb_comspec();
    return c ? *c : none;
}

// A text field as a terminated text.
template <std::size_t N>
struct Text {
    char s[N + 1] = {};
    explicit Text(const char (&src)[N]) { std::memcpy(s, src, N); }
};

const T_kj_tugitelist* joint(int i) { return QorValidAt(kj_tugitelist, ntb_inp_entry(KJ_TUGITELIST_MEMNO), i); }

// The bolt gauge (mm) of joint-list entry i; false when there is none.
bool gauge_of(int i, double* g)
{
    const T_kj_tugitelist* j = joint(i);
    if (!j) return false;
    *g = j->gauge / 10.0;
    return true;
}

int joint_kind(int i)
{
    const T_kj_tugitelist* j = joint(i);
    return j ? j->jtype : -1;
}

bool h_shape(int t) { return t == 1 || t == 2 || t == 4 || t == 29; }
bool unset(double v) { return std::fabs(v) < qor::kTolBatch; }

// The joint position of the end: 2 for entries with three positions, else 1.
int end_position(const T_kj_harilist& g) { return g.ttugite != 0 ? 2 : 1; }

int sections_of(int kind)
{
    static const int counts[8] = {0, 2, 3, 1, 1, 2, 2, 1};
    return kind >= 1 && kind <= 7 ? counts[kind] : 0;
}

// The first joint-list entry named `name` not marked 'C', else -1.
int joint_by_name(const char* name)
{
    int i = 0;
    for (const T_kj_tugitelist& j : QorValid(kj_tugitelist, ntb_inp_entry(KJ_TUGITELIST_MEMNO))) {
        if (j.cmark() != 'C' && std::strncmp(j.name, name, 12) == 0) return i;
        ++i;
    }
    return -1;
}

int base_by_name(const char* name)
{
    int i = 0;
    for (const T_kj_chukyaku& b : QorValid(kj_chukyaku, ntb_inp_entry(KJ_CHUKYAKU_MEMNO))) {
        if (std::strncmp(b.basename, name, sizeof b.basename) == 0) return i;
        ++i;
    }
    return -1;
}

// List kind 3: the joint kinds of the two ends and their gauges.
void small_beam(T_kj_harih& hd, T_kj_inphari& in, const T_kj_harilist& g, int inp)
{
    hd.buzaiflg[1] = '4';
    const int endpos = end_position(g);
    for (int e = 0; e < 2; ++e) hd.tugitype[e] = static_cast<std::int16_t>(g.endtype[e] < 1 ? 1 : g.endtype[e]);
    if (hd.tugitype[0] == 2 && g.jointp[0] < 0) hd.tugitype[0] = 3;
    if (hd.tugitype[1] == 2 && g.jointp[endpos] < 0) hd.tugitype[1] = 3;
    for (int e = 0; e < 2; ++e) {
        const int l = in.tanbu_jkind[e];
        if (l == 0) continue;
        const int pos = e == 0 ? 0 : endpos;
        hd.tugitype[e] = static_cast<std::int16_t>(l);
        hd.jlist[pos] = -1;
        const Text name(in.tanbu_jname[e]);
        if (name.s[0] == '\0' || l == 3) continue;
        const int found = l == 2 ? base_by_name(name.s) : joint_by_name(name.s);
        if (found >= 0) {
            hd.jlist[pos] = static_cast<std::int16_t>(found);
        } else {
            dad_Error_Printf(361, 1, inp, kListName, __LINE__, name.s);
        }
    }

    const int t = qor_kouzaiQ(g.su[0].kcode, _KZM);
    const bool flat = qor_bit('?', &hd.buzaiflg[0], 5) != 0;
    if (in.santan[0] == 1 && h_shape(t)) {
        if (flat) {
            dad_Error_Printf(356, 1, inp, kListName, __LINE__);
            raise_stop_flag();
        } else if (hd.tugitype[1] != 2) {
            if (unset(hd.boltido[1])) {
                const int pos = g.ttugite != 0 ? 1 : 0;
                double gauge = 0;
                if (gauge_of(hd.jlist[pos], &gauge)) {
                    hd.haritype = static_cast<std::int16_t>(g.ttugite != 0 ? 5 : 4);
                    hd.boltido[1] = gauge;
                }
            }
            return;
        }
    } else if (in.santan[0] == 1) {
        dad_Error_Printf(355, 1, inp, kListName, __LINE__);
        raise_stop_flag();
    }
    if (t == 8 || t == 9) {
        const bool odd = in.hira % 2 != 0;
        qor_bit(odd ? '1' : '0', &hd.buzaiflg[0], 5);
        if (in.hira == 2 || in.hira == 3) hd.udflg = 1;
    }
    if (in.hira == 2 && (t == 7 || t == 10 || t == 13)) hd.udflg = 1;
    double gauge = 0;
    if (unset(hd.boltido[0]) && hd.tugitype[0] < 2 && gauge_of(hd.jlist[0], &gauge)) hd.boltido[0] = gauge;
    if (unset(hd.boltido[1]) && hd.tugitype[1] < 2 && gauge_of(hd.jlist[endpos], &gauge)) hd.boltido[1] = gauge;
}

// A plate thickness (tenths) from the input value and the job settings.
std::int16_t plate_thickness(int given, const T_kj_harilist& g, int glist)
{
    if (given > 0) return static_cast<std::int16_t>(given);
    if (given < 0) return 0;
    const T_kj_comspec& cs = comspec();
    if (cs.gplatu_mode == 1 || cs.gplatu_mode == 2) {
        const int pos = qor_hari_LCR(glist, 2);
        const double v = pos >= 0 && pos < 3 ? g.size[pos][3] : 0.0;
        double t = v;
        qor_plsizeup(v, cs.gplatu_mode == 2 ? 1 : 0, 0, &t);
        return static_cast<std::int16_t>(qor::to_int32(10.0 * t + 0.1));
    }
    // 0, and any setting outside 0 to 2: the job settings' own thickness.
    return cs.gplatu_def;
}

}  // namespace

int dad_PreGenHariList(int inp, int h, const int storeys[2])
{
    T_kj_inphari* in = ntb_inphari(inp);
    if (!in) return 0;
    if (in->nkiso > 0) return 1;
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const auto list = QorValid(kj_harilist, ntb_inp_entry(KJ_HARILIST_MEMNO));
    auto candidate = [&](const T_kj_harilist& g) {
        return storeys[0] >= g.kaipfr && g.kaipto >= storeys[1] && std::strncmp(g.name, in->name[2], sizeof g.name) == 0;
    };
    int taken = -1;
    for (std::size_t i = 0; i < list.size() && taken < 0; ++i) {
        const T_kj_harilist& g = list[i];
        if (!candidate(g)) continue;
        if (in->listkind == 0) {
            in->listkind = static_cast<char>(g.type);
            in->tsuka = g.tsuka;
        }
        if (in->listkind == g.type && in->tsuka == g.tsuka) taken = static_cast<int>(i);
    }
    if (taken < 0 && comspec().list_anykind != 0) {
        for (std::size_t i = 0; i < list.size() && taken < 0; ++i) {
            if (candidate(list[i])) taken = static_cast<int>(i);
        }
    }
    if (taken < 0) return 0;

    const T_kj_harilist& g = list[static_cast<std::size_t>(taken)];
    hd.glist = static_cast<std::int16_t>(taken);
    hd.haritype = -1;
    hd.buzaiflg[1] = '3';
    for (int k = 0; k < 3; ++k) hd.jlist[k] = g.jointp[k];
    const int endpos = end_position(g);
    double gauge = 0;
    switch (g.type) {
    case 3:
        small_beam(hd, *in, g, inp);
        break;
    case 4:
        if (unset(hd.boltido[1]) && gauge_of(hd.jlist[0], &gauge)) hd.boltido[1] = gauge;
        break;
    case 5: {
        int u = in->santan[1];
        if (u == 1 && !h_shape(qor_kouzaiQ(g.su[0].kcode, _KZM))) {
            dad_Error_Printf(355, 1, inp, kListName, __LINE__);
            raise_stop_flag();
            u = 0;
        }
        bool has_gauge = false;
        if (u == 1) {
            if (g.ttugite != 0) {
                hd.haritype = 2;
            } else {
                hd.haritype = 6;
                if (in->gasyo == 1) {
                    hd.haritype = 0;
                    if (g.sentan == 0) dad_Error_Printf(366, 1, inp, kListName, __LINE__);
                }
            }
        } else {
            has_gauge = gauge_of(hd.jlist[1], &gauge);
        }
        if (has_gauge && unset(hd.boltido[1])) hd.boltido[1] = gauge;
        break;
    }
    case 7: {
        const int jk = joint_kind(hd.jlist[endpos]);
        const bool gauge_kind = !(jk == 1 || jk == 2 || jk == 5 || jk == 6);
        if (qor_hari_type(1, h) == 78) {
            if (!(jk == 1 || jk == 3 || jk == 4)) dad_Error_Printf(396, 1, inp, kListName, __LINE__, "不許可継手タイプ");
            if (gauge_kind && gauge_of(hd.jlist[endpos], &gauge)) hd.boltido[1] = gauge;
        } else if (std::fabs(hd.boltido[1]) <= qor::kTolBatch && gauge_kind && gauge_of(hd.jlist[endpos], &gauge)) {
            hd.boltido[1] = gauge;
        }
        break;
    }
    default:
        break;
    }
    return 1;
}

void dad_PreGenHariList_check(int inp, int h, int* result)
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const T_kj_inphari* in = ntb_inphari(inp);
    const T_kj_harilist* gp = QorValidAt(kj_harilist, ntb_inp_entry(KJ_HARILIST_MEMNO), hd.glist);
    if (!in || !gp) return;
    const T_kj_harilist& g = *gp;

    // Sections: the first code the steel master does not hold is reported.
    for (int s = 0; s < sections_of(g.type); ++s) {
        if (qor_kouzaiQ(g.su[s].kcode, _KZM) != 0) continue;
        const Text from(g.kaifr), to(g.kaito);
        const Text name(g.name);
        char what[64];
        std::snprintf(what, sizeof what, "%s:ﾀｲﾌﾟ%d", name.s, static_cast<int>(g.type));
        dad_Error_Printf(336, 1, inp, kName, __LINE__, "梁", from.s, to.s, what);
        if (*result != 1) *result = 2;
        break;
    }

    const int kind = qor_hari_type(0, h);
    const int code = qor_hari_type(1, h);
    const int t = qor_kouzaiQ(g.su[0].kcode, _KZM);
    const bool arc = in->arckind != 0;
    auto report = [&](int n) {
        dad_Error_Printf(n, 1, inp, kName, __LINE__);
        raise_stop_flag();
    };
    if (in->gasyo == 1 || arc) {
        bool type_test = false;
        if (kind == 1 || kind == 2 || kind == 5) {
            if (arc) report(344);
            else type_test = true;
        } else if (kind == 3) {
            type_test = true;
        } else if (arc) {
            report(344);
        } else if (kind != 7) {
            report(262);
        } else {
            type_test = true;
        }
        if (type_test && !h_shape(t)) report(263);
        if (g.genba == 1) report(312);
        if (code == 78) report(393);
        hd.gplatu[0] = plate_thickness(in->gplatu, g, hd.glist);
        hd.set_gplkaku(in->gplkaku);
        if (arc) {
            hd.set_gplkaku(1);
            hd.gplatu[0] = 0;
        }
        hd.setgo = in->setgo;
        if (hd.setgo != 0) {
            hd.splatu[0] = plate_thickness(in->splatu, g, hd.glist);
            hd.set_spltype(in->spltype);
        }
    } else {
        hd.splmark = -1;
        if (code == 58) report(264);
        if (code == 78) {
            const int s0 = qor_harijnt_LCR(h, hd.glist, 0);
            const int e0 = g.ttugite != 0 ? qor_harijnt_LCR(h, hd.glist, 1) : 1;
            const int j0 = s0 >= 0 && s0 < 3 ? hd.jlist[s0] : -1;
            const int j1 = e0 >= 0 && e0 < 3 ? hd.jlist[e0] : -1;
            hd.splmark = static_cast<std::int16_t>((joint_kind(j0) == 1 ? 10 : 0) + (joint_kind(j1) == 1 ? 1 : 0));
        }
    }

    if (in->hira != 0) {
        if (kind != 3) report(265);
        if ((kind == 3 || kind == 7) && (h_shape(t) || t == 5)) {
            bool pos[3] = {false, false, false};
            if (kind == 7) {
                pos[1] = true;
            } else if (g.ttugite == 0) {
                pos[0] = pos[1] = true;
            } else if (g.ttugite > 0) {
                pos[0] = pos[2] = true;
            } else {
                pos[0] = pos[1] = pos[2] = true;
            }
            for (const T_kj_tugitelist& j : QorValid(kj_tugitelist, ntb_inp_entry(KJ_TUGITELIST_MEMNO))) {
                if (j.cmark() == 'C' || j.jtype != 5) continue;
                bool named = false;
                for (int p = 0; p < 3; ++p) {
                    if (pos[p] && std::strncmp(j.name, g.jointname[p], 12) == 0) named = true;
                }
                if (!named) continue;
                const Text name(j.name);
                dad_Error_Printf(266, 1, inp, kName, __LINE__, name.s);
                raise_stop_flag();
                *result = 1;
            }
        }
    }

    if (kind == 7) {
        bool haunch = false;
        for (int e = 0; e < 2; ++e) {
            for (int u = 0; u < 2; ++u) haunch = haunch || in->dia[e][u][0] == 5;
        }
        if (haunch) dad_Error_Printf(268, 1, inp, kName, __LINE__);
    }
}

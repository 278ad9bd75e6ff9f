// The column pre-generation: one column header per placed column (two for a
// column extended down to the storey below), the ends on nodes or grid
// crossings, the list entry, the plan offset, splices, slanted grid lines,
// the work zone and the node-to-column maps; foundation columns go to their
// own record.
#include "dadc/dad_pregen.h"

#include "dadc/dad_adjust.h"
#include "dadc/dad_touri.h"
#include "dadc/dad_work.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_transform.h"
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/records/flag_bits.h"
#include "libc/etc/dad_error.h"
#include "libc/fil/qor_fil.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_colmjnt.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_names.h"
#include "platform/cp932.h"
#include "platform/reset.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

dad_ColmSeskMap dad_colm_sesk_map[2];

namespace {
const bool g_registered = qor::register_reset([] {
    dad_colm_sesk_map[0].clear();
    dad_colm_sesk_map[1].clear();
});

constexpr double kTol = static_cast<double>(0.1f);
constexpr double kLevelTol = 1.0;     // an end and a node or crossing on one level, in plan
constexpr double kBestStart = 10.0;   // the first candidate beats this distance
constexpr double kExact = static_cast<double>(0.001f);
constexpr double kZureMax = 1000.1;

void set_bit(std::uint8_t& byte, int n, bool on)
{
    const std::uint8_t m = static_cast<std::uint8_t>(0x80u >> n);
    byte = on ? static_cast<std::uint8_t>(byte | m) : static_cast<std::uint8_t>(byte & ~m);
}

template <std::size_t N>
std::string text(const char (&s)[N])
{
    return std::string(s, strnlen(s, N));
}

// Header fields that later passes fill, reset to -1 here: (offset, count, width).
struct ResetRange {
    std::size_t offset, count, width;
};
constexpr ResetRange kResetMinusOne[] = {
    {1260, 3, 4}, {1352, 2, 4}, {1432, 5, 4}, {1516, 16, 4}, {1580, 4, 4}, {238, 2, 2}, {1360, 2, 2}, {1954, 5, 2},
};

void reset_header(T_kj_hashirah& c)
{
    // The slot may hold an earlier run's header: start from zero.
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    unsigned char* b = reinterpret_cast<unsigned char*>(&c);
    for (const ResetRange& r : kResetMinusOne) std::memset(b + r.offset, 0xFF, r.count * r.width);
    for (auto& g : c.gusplh)
        for (std::int32_t& v : g) v = -1;
    c.diafp[0] = c.diafp[1] = -1;
    c.seihinp[0] = c.seihinp[1] = -1;
    c.seihinpc = -1;
    c.tpos[0] = c.tpos[1] = -1;
    c.storif[1] = c.storif[3] = c.etorif[1] = c.etorif[3] = -1;
    c.zktoriflg[0] = c.zktoriflg[1] = -1;
    c.zktorip[0] = c.zktorip[1] = -1;
    c.sesk[0] = c.sesk[1] = -1;
}

// The work zone of a zone name and mark: its index, -1 when no zone matches
// (the file lookup answers 0 both for zone 0 and for a miss), 0 for an empty name.
int work_zone(int storey, const char (&name)[5], const char (&mark)[5])
{
    const std::string k = text(name), a = text(mark);
    int z = 0;
    if (qor_filkoku(3, storey, k.c_str(), a.c_str(), &z) == 1) return 0;
    if (z != 0) return z;
    const T_kj_koku* first = QorValidAt(kj_dadkokulist, ntb_inp_entry(KJ_DADKOKULIST_MEMNO), 0);
    if (first == nullptr) return -1;
    const bool same = qor::cp932::from_field(first->koku, sizeof first->koku) == k &&
                      qor::cp932::from_field(first->renban, sizeof first->renban) == a;
    return same ? 0 : -1;
}

// Completes the joint and base entries of stud end b (0 bottom, 1 top) whose
// end kind names a joint (7) or a base (8) by the input's joint name.
void CheckTugiteExist(T_kj_hashirah& c, int b, const T_kj_hashiralist& l, const T_kj_inphashira& in, int i)
{
    const int pos = b == 0 ? 1 : 0;  // the entry pairs run top, bottom
    const std::string name = text(in.tuginame[b == 0 ? 1 : 0]);
    const char* end_text = b == 0 ? "柱脚" : "柱頭";
    if (c.tugitype[b] == 7) {
        int found = -1;
        auto joints = QorValid(kj_tugitelist, ntb_inp_entry(KJ_TUGITELIST_MEMNO));
        for (std::size_t j = 0; j < joints.size() && found < 0; ++j)
            if (joints[j].name[12] != 'C' && text(joints[j].name) == name) found = static_cast<int>(j);
        c.tugitype[b] = 1;
        if (found >= 0) {
            c.jlist[pos] = static_cast<std::int16_t>(found);
        } else {
            c.jlist[pos] = c.baselist[pos] = -1;
            if (!name.empty())
                dad_Error_Printf(172, 0, i, "CheckTugiteExist", __LINE__, std::string(end_text), name);
        }
    }
    if (c.tugitype[b] == 8) {
        int found = -1;
        auto bases = QorValid(kj_chukyaku, ntb_inp_entry(KJ_CHUKYAKU_MEMNO));
        for (std::size_t j = 0; j < bases.size() && found < 0; ++j)
            if (text(bases[j].basename) == name) found = static_cast<int>(j);
        c.tugitype[b] = 2;
        if (found >= 0) {
            c.baselist[pos] = static_cast<std::int16_t>(found);
        } else {
            c.jlist[pos] = l.jointp[pos];
            c.baselist[pos] = -1;
            if (!name.empty())
                dad_Error_Printf(172, 0, i, "CheckTugiteExist", __LINE__, std::string(end_text), name);
        }
    }
}

// Joint and base findings of the column pass, quoting the list entry and the
// joint or base record; with an end, its text.
const char* end_side(int end) { return end == 0 ? "柱頭側" : "柱脚側"; }
std::string joint_name(int j)
{
    const T_kj_tugitelist* t = ntb_tugitelist(j);
    return t != nullptr ? text(t->name) : std::string();
}
void TugiteErrorPutEx(int n, const T_kj_hashiralist& l, int j, int a, int b)
{
    dad_Error_Printf(n, a, b, "TugiteErrorPutEx", __LINE__, text(l.kaifr), text(l.kaito), text(l.name), joint_name(j));
}
void TugiteErrorPutEx(int n, int end, const T_kj_hashiralist& l, int j, int a, int b)
{
    dad_Error_Printf(n, a, b, "TugiteErrorPutEx", __LINE__, text(l.kaifr), text(l.kaito), text(l.name), joint_name(j),
                     std::string(end_side(end)));
}
void TugiteErrorPutEx(int n, int end, const char* what, const T_kj_hashiralist& l, int base, int a, int b)
{
    const T_kj_chukyaku* c = ntb_chukyaku(base);
    dad_Error_Printf(n, a, b, "TugiteErrorPutEx", __LINE__, std::string(what), text(l.kaifr), text(l.kaito),
                     text(l.name), std::string(end_side(end)), c != nullptr ? text(c->basename) : std::string());
}

bool one_of(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Base-steel groups not allowed under a column section group, with the text quoted; false when any is allowed.
bool base_rule(int group, bool stud, std::initializer_list<int>* out, const char** what)
{
    static const std::initializer_list<int> h = {21, 23, 44, 45}, box = {22, 23, 45}, pipe = {21, 22, 44},
                                            other = {21, 22, 23, 44, 45};
    if (one_of(group, {1, 2, 4, 29})) *out = h, *what = "H,SH,BH,I";
    else if (one_of(group, {5, 30})) *out = box, *what = stud ? "□、BBOX" : "□,BBOX";
    else if (group == 6) *out = pipe, *what = "鋼管";
    else if (one_of(group, {7, 8, 10, 11, 12})) *out = other, *what = stud ? "溝、山、Ｃ" : "溝,山,Ｃ";
    else return false;
    return true;
}

class ColumnPass {
public:
    explicit ColumnPass(int opt) : opt_(opt) {}
    int run();

private:
    // Builds header h from placed column i; second: the extension header.
    // False when the column has no list entry (the pass stops).
    bool build(int i, int h, bool second);
    void find_end(T_kj_hashirah& c, const double p[3], int e, int k[2]);
    void slanted_lines(T_kj_hashirah& c);
    void joint_checks(const T_kj_hashirah& c, const T_kj_hashiralist& l, int group, bool stud, int i);
    void half_cut(T_kj_hashirah& c, int b, const T_kj_hashiralist& l, int group, bool stud,
                  const T_kj_inphashira& in, int i);
    void fail()
    {
        result_ = 1;
        dad_raise_errflg();
    }

    int opt_;
    int result_ = 0;
    bool no_extension_ = false;  // the first processing found no node below (191)
    int u_ = -1;                 // the extension header's bottom node
};

void ColumnPass::find_end(T_kj_hashirah& c, const double p[3], int e, int k[2])
{
    std::int16_t* kaino[2] = {&c.wkkai, &c.wkkai_top};
    auto nodes = QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO));
    const long long nn = static_cast<long long>(nodes.size());
    double best = kBestStart;
    bool took = false;
    for (long long j = 0; j >= 0 && j < nn;) {
        const T_kj_setten& s = nodes[static_cast<std::size_t>(j)];
        const double dz = s.xyz[2] - p[2];
        if (dz > kLevelTol) break;
        if (dz < -kLevelTol) {
            // A level link that does not move past this node ends the walk.
            if (s.nextz <= j) break;
            j = s.nextz;
            continue;
        }
        k[e] = *kaino[e] = s.kai;
        if (std::fabs(s.xyz[0] - p[0]) <= kLevelTol && std::fabs(s.xyz[1] - p[1]) <= kLevelTol) {
            const double d = std::hypot(s.xyz[0] - p[0], s.xyz[1] - p[1], s.xyz[2] - p[2]);
            if (d < best) {
                best = d;
                took = true;
                set_bit(c.buzaiflg, e, true);
                c.nodeflg[e] = 1;
                c.sesk[e] = static_cast<std::int32_t>(j);
                char name[QOR_KAINAME_LEN] = {};
                int line = -1;
                int slanted = qor_KihTorNameGet(0, 1, static_cast<int>(j), &line, name);
                c.torip[0] = static_cast<std::int16_t>(1 + 10 * slanted);
                c.torip[1] = static_cast<std::int16_t>(line);
                line = -1;
                slanted = qor_KihTorNameGet(0, 0, static_cast<int>(j), &line, name);
                c.torip[2] = static_cast<std::int16_t>(2 + 10 * slanted);
                c.torip[3] = static_cast<std::int16_t>(line);
                if (d < kExact) break;
            }
        }
        ++j;
    }
    bool crossing = false;
    if (!took) {
        const long long nx = kj_xwk.size() > 0 ? static_cast<long long>(kj_xwk.size()) - 1 : 0;
        best = kBestStart;
        for (long long j = 0; j >= 0 && j < nx;) {
            const T_kj_xwk& x = kj_xwk[static_cast<std::size_t>(j)];
            const double dz = x.xyz[2] - p[2];
            if (dz > kLevelTol) break;
            if (dz < -kLevelTol) {
                const std::int32_t* next = next_xwk.at(j);
                if (next == nullptr || *next <= j) break;
                j = *next;
                continue;
            }
            if (k[e] == -1) {
                for (long long b = j; b >= 0; --b)
                    if (kj_xwk[static_cast<std::size_t>(b)].xykind == 0) {
                        k[e] = kj_xwk[static_cast<std::size_t>(b)].xyno;
                        break;
                    }
            }
            if (x.xykind == 0) {
                *kaino[e] = x.xyno;
            } else {
                for (const T_kj_setten& s : nodes)
                    if (std::fabs(s.xyz[2] - x.xyz[2]) <= kLevelTol) {
                        *kaino[e] = s.kai;
                        break;
                    }
            }
            if (std::fabs(x.xyz[0] - p[0]) <= kLevelTol && std::fabs(x.xyz[1] - p[1]) <= kLevelTol) {
                const double d = std::hypot(x.xyz[0] - p[0], x.xyz[1] - p[1], x.xyz[2] - p[2]);
                if (d < best) {
                    best = d;
                    crossing = true;
                    set_bit(c.buzaiflg, e, false);
                    c.sesk[e] = static_cast<std::int32_t>(j);
                    c.torip[0] = static_cast<std::int16_t>(x.zxkind != 0 ? 4 : 1);
                    c.torip[1] = x.zxno;
                    if (x.zxnanno >= 0) {
                        c.torip[0] = static_cast<std::int16_t>(x.zxnankind != 0 ? 14 : 11);
                        c.torip[1] = x.zxnanno;
                    }
                    c.torip[2] = static_cast<std::int16_t>(x.yzkind != 0 ? 5 : 2);
                    c.torip[3] = x.yzno;
                    if (x.yznanno >= 0) {
                        c.torip[2] = static_cast<std::int16_t>(x.yznankind != 0 ? 15 : 12);
                        c.torip[3] = x.yznanno;
                    }
                    if (d < kExact) break;
                }
            }
            ++j;
        }
    }
    if (k[e] == -1) {
        int s = -1;
        dad_SettenKaiGet(&s, e, p[2], kLevelTol);
        k[e] = *kaino[e] = static_cast<std::int16_t>(s);
    }
    if (!took && !crossing) {
        const int y = dad_PreGenToripXY(0, 0, p, 1);
        if (y >= 0) c.torip[0] = 1, c.torip[1] = static_cast<std::int16_t>(y);
        const int x = dad_PreGenToripXY(1, 0, p, 1);
        if (x >= 0) c.torip[2] = 2, c.torip[3] = static_cast<std::int16_t>(x);
        c.sesk[e] = -1;
        dad_Error_Printf(123, 0, static_cast<int>(c.inphaship), "dad_PreGenHashira", __LINE__,
                         std::string(e == 0 ? "始点" : "終点"));
    }
}

void ColumnPass::slanted_lines(T_kj_hashirah& c)
{
    c.nantorip[0] = c.nantorip[1] = -1;
    c.nantorif[0] = c.nantorif[1] = 0;
    const double px = c.dMoveZahyo[0][0], py = c.dMoveZahyo[0][1];
    int held = 0;
    auto table = [](int kind) {
        return kind == 1 ? QorValid(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO))
                         : QorValid(kj_subnantouri, ntb_inp_entry(KJ_SUBNANTOURI_MEMNO));
    };
    auto on = [&](const T_kj_nantouri& l) {
        int code = 0;
        zx_point_on_seg2d(px, py, l.sxy[0], l.sxy[1], l.exy[0], l.exy[1], kTol, &code);
        return code;
    };
    auto hold = [&](int kind, std::size_t j) {
        c.nantorip[held] = static_cast<std::int16_t>(j);
        c.nantorif[held] = static_cast<std::int16_t>(kind);
        ++held;
    };
    for (int kind : {1, 4}) {
        if (held >= 2) break;
        auto lines = table(kind);
        long long last = -1;
        for (std::size_t j = 0; j < lines.size() && held < 2; ++j) {
            if (lines[j].dmy != 0 || on(lines[j]) != 2) continue;
            hold(kind, j);
            last = static_cast<long long>(j);
        }
        if (held >= 2) break;
        long long candidate = -1;
        for (std::size_t j = 0; j < lines.size() && held < 2; ++j) {
            if (lines[j].dmy != 0 || on(lines[j]) == 0 || static_cast<long long>(j) == last) continue;
            bool take = held == 0;
            if (!take) {
                const T_kj_nantouri* h0 = c.nantorif[0] == 1
                                              ? QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), c.nantorip[0])
                                              : QorValidAt(kj_subnantouri, ntb_inp_entry(KJ_SUBNANTOURI_MEMNO),
                                                           c.nantorip[0]);
                take = h0 != nullptr && h0->hoko != lines[j].hoko;
            }
            if (take) {
                hold(kind, j);
            } else {
                candidate = static_cast<long long>(j);
            }
        }
        if (held == 1 && candidate >= 0) hold(kind, static_cast<std::size_t>(candidate));
    }
}

void ColumnPass::joint_checks(const T_kj_hashirah& c, const T_kj_hashiralist& l, int group, bool stud, int i)
{
    auto base_check = [&](int n, int b) {
        const T_kj_chukyaku* base = b >= 0 ? ntb_chukyaku(b) : nullptr;
        if (base != nullptr && base->type == 3) {
            std::initializer_list<int> banned;
            const char* what = nullptr;
            if (base_rule(group, stud, &banned, &what) && one_of(qor_kouzaiQ(base->seikcode, 4), banned))
                TugiteErrorPutEx(168, n, what, l, b, 0, i);
        }
        // An end-plate base belongs on a pipe column only.
        if (qor_EnBase(b) == 1 && group != 6) dad_Error_Printf(181, 0, i, "dad_PreGenHashira", __LINE__);
    };
    if (stud) {
        for (int n = 0; n < 2; ++n) {
            const int j = c.jlist[n];
            const T_kj_tugitelist* t = j >= 0 ? ntb_tugitelist(j) : nullptr;
            if (t == nullptr) continue;
            const int type = t->jtype;
            if (type == 6) {
                TugiteErrorPutEx(133, n, l, j, 0, i);
                fail();
                continue;
            }
            int message = 0;
            if (one_of(group, {1, 2, 4, 29}) && !one_of(type, {3, 4})) message = 134;
            else if (one_of(group, {5, 30}) && !one_of(type, {3, 4, 7, 8, 9, 10})) message = 135;
            else if (group == 6 && !one_of(type, {3, 4, 9, 10})) message = 136;
            else if (one_of(group, {7, 8, 10, 11}) && !one_of(type, {3, 4})) message = 137;
            else if (group == 12 && !one_of(type, {7, 8})) message = 138;
            if (message != 0) {
                TugiteErrorPutEx(message, n, l, j, 0, i);
                fail();
            }
            if (one_of(group, {5, 6, 10, 11, 12, 30}) && !one_of(type, {1, 2, 3, 4, 7, 8, 9, 10}) && t->gasbrow > 1) {
                TugiteErrorPutEx(139, n, l, j, 0, i);
                fail();
            }
        }
        for (int n = 0; n < 2; ++n) base_check(n, c.baselist[n]);
        return;
    }
    if (const T_kj_tugitelist* t = l.jlistp >= 0 ? ntb_tugitelist(l.jlistp) : nullptr) {
        int message = 0;
        if (one_of(group, {1, 2, 4, 29}) && !one_of(t->jtype, {1, 6})) message = 140;
        else if (one_of(group, {5, 30}) && t->jtype != 6) message = 141;
        else if (group == 6 && t->jtype != 6) message = 142;
        if (message != 0) {
            TugiteErrorPutEx(message, l, l.jlistp, 0, i);
            fail();
        }
    }
    base_check(1, l.chukyakup);
}

void ColumnPass::half_cut(T_kj_hashirah& c, int b, const T_kj_hashiralist& l, int group, bool stud,
                          const T_kj_inphashira& in, int i)
{
    c.halfcutr[b] = 1.0;
    if (c.mabacut[b] != 4 && c.mabacut[b] != 5) return;
    const bool f = in.halfcut(b) == 5 || in.halfcut(b) == 6;
    if (!stud || c.tugitype[b] != 1) {
        if (f) dad_Error_Printf(144, 0, i, "SetFlangeHalfCutAnbunHashira", __LINE__);
        c.mabacut[b] = 0;
        return;
    }
    int m = -1;
    if (const T_kj_tugitelist* t = c.jlist[b] >= 0 ? ntb_tugitelist(c.jlist[b]) : nullptr) {
        if (t->jtype == 3 || t->jtype == 5) m = one_of(group, {1, 2, 4, 29}) ? 0 : 1;
        else if (t->jtype == 4) m = 2;
        else m = 3;
    }
    if (m != 0) {
        if ((b == 1 || f) && m >= -1 && m <= 2) {
            const int message = m == -1 ? 145 : m == 1 ? 146 : 147;
            dad_Error_Printf(message, 0, i, "SetFlangeHalfCutAnbunHashira", __LINE__);
        }
        c.mabacut[b] = 1;
        return;
    }
    const T_kj_comspec* spec = ntb_comspec();
    const double cut = spec != nullptr ? spec->halfcutlen / 10.0 : 0.0;
    const double t = spec != nullptr && spec->halfcutflg != 0 ? cut + l.size[0][2] / 2 : cut;
    const double w = l.size[0][1] / 2;
    c.halfcutp[b][0] = c.halfcutp[b][1] = t + w;
    c.halfcutp[b][2] = w != 0 ? t / w : 0.0;
}

bool ColumnPass::build(int i, int h, bool second)
{
    T_kj_inphashira* in = ntb_inphashira(i);
    T_kj_hashirah* cp = kj_hashirah.at(h);
    if (in == nullptr || cp == nullptr) return true;
    T_kj_hashirah& c = *cp;
    // 1. Reset.
    reset_header(c);
    c.inphaship = i;
    dad_PreGenHashira_zktori(i, h);
    // 2, 4. Angles and values taken over.
    c.kaiten = -in->kaiten * std::numbers::pi / 180.0;
    c.kaiten2 = -in->fkaiten * std::numbers::pi / 180.0;
    in->hashirahp = h;
    std::memcpy(c.halfcutsel, in->halfcutsel, sizeof c.halfcutsel);
    // 3. Panel-zone faces without a value. The placed column holds the
    // panel-zone flag at 310 and the four face values at 420 (tosou_d,
    // tosou_men); a zero face is carried to the header face it turns to.
    for (int j = 0; j < 4; ++j) c.pzface[j] = 0;
    if (in->tosou_d != -1) {
        int zeros = 0;
        for (int m = 0; m < 4; ++m)
            if (in->tosou_men[m] == 0) ++zeros;
        if (zeros == 4) {
            for (int j = 0; j < 4; ++j) c.pzface[j] = 1;
        } else if (zeros > 0) {
            int face[4] = {-1, -1, -1, -1};
            if (qor_buzaizmen(0, h, i, &face[0], &face[1], &face[2], &face[3]) == 0) {
                for (int m = 0; m < 4; ++m)
                    if (in->tosou_men[m] == 0 && face[m] >= 0 && face[m] < 4) c.pzface[face[m]] = 1;
            }
        }
    }
    // Ordered parts keep the fix data of the placed column.
    for (int n = 0; n < 3; ++n) {
        c.fixdata[n] = BHBEFORE_CHK == 1 ? in->fixdata[n] : -1;
        c.fixflg[n] = static_cast<std::int16_t>(BHBEFORE_CHK == 1 ? in->fixflg[n] : 0);
        c.fixdata3[n] = BHBEFORE_CHK == 1 && c.fixflg[n] > 0 ? in->fixdata3[n] : -1;
    }
    c.fixdata2 = BHBEFORE_CHK == 1 ? in->fixdata2 : -1;
    c.tugichk[0] = in->tugichk[0];
    c.tugichk[1] = in->tugichk[1];
    c.kaitenC = in->ichicode;
    c.baserot = static_cast<std::int16_t>(in->chukaiten != 0 ? 1 : 0);
    // 5, 6. The ends.
    double p[2][3] = {};
    qor_colm_ZahMove(*in, &p[0][0]);
    int k[2] = {-1, -1};
    u_ = -1;
    for (int e = 0; e < 2; ++e) {
        find_end(c, p[e], e, k);
        if (e != 1 || in->kaisita != 1) continue;
        int below = -1;
        const int none_below = dad_SettenKaiGet(&below, 0, p[0][2], kLevelTol);
        if (!second) {
            k[0] = below;
            if (none_below == 1) {
                dad_Error_Printf(191, 0, i, "dad_PreGenHashira", __LINE__);
                no_extension_ = true;
            }
            continue;
        }
        // The extension: from node u of the storey below up to the column's bottom.
        const int old = c.sesk[0];
        const bool old_on_node = qor::rec::flag_bit(c.buzaiflg, 0);
        k[1] = c.wkkai_top = static_cast<std::int16_t>(k[0]);
        c.sesk[1] = old;
        set_bit(c.buzaiflg, 1, old_on_node);
        c.nodeflg[1] = static_cast<std::int16_t>(old_on_node ? 1 : 0);
        k[0] = c.wkkai = static_cast<std::int16_t>(below);
        const T_kj_setten* o = old_on_node ? ntb_setten(old) : nullptr;
        auto nodes = QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO));
        for (std::size_t j = 0; o != nullptr && j < nodes.size(); ++j) {
            if (nodes[j].tno[0] == o->tno[0] && nodes[j].tno[1] == o->tno[1] && nodes[j].kai == below) {
                u_ = static_cast<int>(j);
                break;
            }
        }
        c.sesk[0] = u_;
        set_bit(c.buzaiflg, 0, u_ >= 0);
        c.nodeflg[0] = static_cast<std::int16_t>(u_ >= 0 ? 1 : 0);
    }
    // 7, 8.
    dad_PreGenHashira_zktoriAuto(i, h);
    c.taperr = in->shibori;
    set_bit(c.buzaiflg, 3, in->kaiten == 90 || in->kaiten == 270);
    // 9. Auxiliary levels to their storeys, in order.
    for (int& v : k) {
        char name[QOR_KAINAME_LEN] = {};
        v = qor_kainameGet(2, v, name);
    }
    if (k[0] > k[1]) std::swap(k[0], k[1]);
    // 10. The list entry.
    if (!dad_PreGenHashiraList(i, h, k)) {
        c.clistp = -1;
        char below[QOR_KAINAME_LEN] = {}, storey[QOR_KAINAME_LEN] = {};
        qor_kainameGet(0, k[0], storey);
        const std::string list = text(in->name[2]);
        if (in->kaisita == 1) {
            qor_kainameGet(0, c.wkkai, below);
            dad_Error_Printf(195, 0, i, "dad_PreGenHashira", __LINE__, std::string(below), std::string(storey), list,
                             list);
        } else {
            dad_Error_Printf(125, 0, i, "dad_PreGenHashira", __LINE__, std::string(storey), list, in->jzahyo[0][0],
                             in->jzahyo[0][1], in->jzahyo[0][2], in->jzahyo[1][0], in->jzahyo[1][1],
                             in->jzahyo[1][2]);
            dad_raise_errflg();
        }
        return false;
    }
    const T_kj_hashiralist* l = ntb_hashiralist(c.clistp);
    const int group = l != nullptr ? qor_kouzaiQ(l->kcode, 4) : 0;
    int syu = 0, shape = 0, mai = 0;
    if (l != nullptr) qor_kouzai(group, &syu, &shape, &mai);
    // 11.
    std::memcpy(c.aiban, in->aiban, sizeof c.aiban);
    std::memcpy(c.shiwake, in->shiwake, sizeof c.shiwake);
    for (int b = 0; b < 2; ++b) {
        static constexpr int kHalfCut[7] = {-1, 1, 0, 2, 3, 4, 5};
        const int v = in->halfcut(b);
        if (v == 0 && ntb_comspec() != nullptr) c.mabacut[b] = ntb_comspec()->halfcut;
        else if (v >= 1 && v <= 6) c.mabacut[b] = static_cast<std::int16_t>(kHalfCut[v]);
    }
    c.dmylist = static_cast<std::int16_t>(qor_dammyList(0, c.clistp) != 0 ? 1 : 0);
    const bool stud = qor_colm_HMtype(0, h, -1) == 2;
    // 12. Stud ends: joint and base entries and end kinds.
    if (stud && l != nullptr) {
        c.baselist[0] = l->headp;
        c.baselist[1] = l->basep;
        c.jlist[0] = l->jointp[0];
        c.jlist[1] = l->jointp[1];
        for (int b = 0; b < 2; ++b) {
            c.tugitype[b] = in->tugitype[b];
            if (c.tugitype[b] == 0) c.tugitype[b] = l->studval[b == 0 ? 1 : 0];
            const int t = c.tugitype[b];
            if (t == 1 || t == 6 || t == 7) c.baselist[b == 0 ? 1 : 0] = -1;
        }
        if (shape != 1 && shape != 32) {
            for (int b = 0; b < 2; ++b) {
                if (c.tugitype[b] != 3) continue;
                c.tugitype[b] = 4;
                dad_Error_Printf(165, 0, i, "dad_PreGenHashira", __LINE__, text(l->kaifr), text(l->kaito),
                                 text(l->name));
            }
        }
        if (shape >= 4 && shape <= 7 && (c.tugitype[0] == 4 || c.tugitype[1] == 4))
            dad_Error_Printf(126, 0, i, "dad_PreGenHashira", __LINE__, text(l->kaifr), text(l->kaito), text(l->name));
        CheckTugiteExist(c, 0, *l, *in, i);
        CheckTugiteExist(c, 1, *l, *in, i);
    }
    // 13. Stud end numbers.
    for (int b = 0; b < 2; ++b) {
        c.endno(b) = c.endnoflg(b) = 0;
        if (!stud) continue;
        if (c.tugitype[b] == 1) {
            if (c.jlist[b == 0 ? 1 : 0] == -1) c.endnoflg(b) = 1;
            const std::string number = text(in->endno[b]);
            if (!number.empty()) {
                c.endno(b) = static_cast<std::int16_t>(std::atoi(number.c_str()));
                c.endnoflg(b) = 1;
            }
        } else if (c.tugitype[b] == 6) {
            c.endnoflg(b) = 1;
        }
    }
    // 14. Column-top rib of main H columns.
    c.Htoprib() = 0;
    const T_kj_comspec* spec = ntb_comspec();
    if (!stud && (shape == 1 || shape == 32) && spec != nullptr) {
        const int rib = l != nullptr && l->SRC == 'C' ? spec->Htoprib_src : spec->Htoprib;
        if (rib == 1 || rib == 2) c.Htoprib() = static_cast<std::int16_t>(rib);
    }
    if (c.Htoprib() != 0 && group != 1 && group != 2 && group != 4 && group != 29) {
        c.Htoprib() = 0;
        dad_Error_Printf(128, 0, i, "dad_PreGenHashira", __LINE__, std::string(1, l->name[2]));
    }
    // 15, 17, 18. Points.
    std::memcpy(c.zahyo, in->jzahyo, sizeof c.zahyo);
    if (stud) {
        c.zahyo[0][0] += in->mabazure_bot[0];
        c.zahyo[0][1] += in->mabazure_bot[1];
        c.zahyo[1][0] += in->mabazure_top[0];
        c.zahyo[1][1] += in->mabazure_top[1];
    }
    if (second && u_ >= 0) {
        c.zahyo[0][2] = kj_setten[static_cast<std::size_t>(u_)].xyz[2];
        c.zahyo[1][2] = in->jzahyo[0][2];
    }
    // 16. Ends under a roof face go onto its plane.
    for (int e = 0; e < 2; ++e) {
        int sp1 = -1, sp2 = -1, ep1 = -1, ep2 = -1;
        kih_setten_yanehit2(0, p[e][2], c.zahyo[e][0], c.zahyo[e][1], 0.0, 0.0, &sp1, &sp2, &ep1, &ep2);
        const T_kj_inpYmen* roof = sp1 >= 0 ? QorValidAt(kj_inpYmen, ntb_inp_entry(KJ_INPYMEN_MEMNO), sp1) : nullptr;
        if (roof == nullptr) continue;
        const ZxPoint3d o{roof->yzahyo[0][0], roof->yzahyo[0][1], roof->yzahyo[0][2]};
        const ZxVector3d nrm{roof->menvec[0], roof->menvec[1], roof->menvec[2]};
        const ZxPoint3d pt{c.zahyo[e][0], c.zahyo[e][1], c.zahyo[e][2]};
        ZxPoint3d out = pt;
        if (std::fabs(nrm.z) > kExact && zx_project_points_to_plane3d(o, nrm, 1, &pt, ZxVector3d{0, 0, 1}, &out) == 0) {
            c.zahyo[e][0] = out.x, c.zahyo[e][1] = out.y, c.zahyo[e][2] = out.z;
        }
    }
    if (c.zahyo[1][2] <= c.zahyo[0][2] + kTol) {
        dad_Error_Printf(129, 0, i, "dad_PreGenHashira", __LINE__);
        dad_raise_errflg();
    }
    std::memcpy(c.endp, in->xzahyo, sizeof c.endp);
    for (int e = 0; e < 2; ++e)
        for (int a = 0; a < 3; ++a) c.dMoveZahyo[e][a] = in->xzahyo[e][a] + in->idovec[e][a];
    if (second && u_ >= 0) {
        c.endp[0][2] = kj_setten[static_cast<std::size_t>(u_)].xyz[2];
        c.endp[1][2] = in->xzahyo[0][2];
    }
    // 20. Half extents by section group.
    const bool rotated = qor::rec::flag_bit(c.buzaiflg, 3);
    const bool src = l != nullptr && l->SRC == 'C';
    double xlen = 0, ylen = 0;
    const double* size = l != nullptr ? l->size[0] : nullptr;
    auto lay = [&](double along, double across) {
        xlen = rotated ? along : across;
        ylen = rotated ? across : along;
    };
    auto wrong_kind = [&](const char* what) {
        dad_Error_Printf(130, 0, i, "dad_PreGenHashira", __LINE__, std::string(what), text(l->kaifr), text(l->kaito),
                         text(l->name));
        result_ = 1;
        xlen = ylen = 0;
    };
    if (l != nullptr) {
        const bool main_column = l->coltype == 1;
        switch (group) {
        case 1: case 2: case 4: case 5: case 29: case 30: case 60:
            if (!src) lay(size[0] / 2, size[1] / 2);
            break;
        case 6:
            xlen = ylen = size[0] / 2;
            break;
        case 7: case 8: case 10: case 9: case 11: case 42: case 43: case 12: {
            if (main_column) {
                wrong_kind("本柱");
                break;
            }
            double g = 0;
            for (int n = 0; n < 2; ++n)
                if (const T_kj_tugitelist* t = c.jlist[n] >= 0 ? ntb_tugitelist(c.jlist[n]) : nullptr)
                    g = std::max(g, t->gase[0] / 20.0);
            if (group == 7 || group == 8 || group == 10) lay(size[0] / 2, size[1] / 2);
            else if (group == 12) lay(size[0] / 2, size[1]);
            else lay(size[0] / 2, g + size[1]);
            break;
        }
        default:
            wrong_kind("柱");
        }
    }
    // 19. Grid-line values of the column.
    int tkflg[2] = {}, tsoto[2] = {};
    double tval[2] = {}, tcgval[2] = {};
    std::uint8_t tbit[2] = {};
    dad_GetColmTouriVal(i, h, tkflg, tsoto, tval, tcgval, tbit);
    // The plan extents of an SRC column's steel outline about its axis, for
    // the set-out of every SRC column whatever its section group.
    double cmin[2] = {}, cmax[2] = {};
    if (src) {
        int gc = 0, dropped = 0;
        double outline[3][SRC_GAIKEI_POINTS][3] = {};
        qor_ntb_SRCgaikei(1, 1, 0, h, &gc, outline, &dropped);
        double pts[SRC_GAIKEI_POINTS][2] = {};
        gc = std::clamp(gc, 0, SRC_GAIKEI_POINTS);
        for (int k = 0; k < gc; ++k) {
            pts[k][0] = outline[1][k][0];
            pts[k][1] = outline[1][k][1];
        }
        geo_points_bbox_2d(gc, pts, &cmin[0], &cmin[1], &cmax[0], &cmax[1]);
    }
    // SRC core offsets by rotation.
    double xsrc = 0, ysrc = 0;
    if (src && one_of(group, {1, 2, 4, 5, 29, 30, 60})) {
        const double shin = l->shin / 10.0;
        const int rot = in->kaiten;
        if (rotated) xsrc = rot == 90 ? shin : rot == 270 ? -shin : 0.0;
        else ysrc = rot == 0 ? shin : rot == 180 ? -shin : 0.0;
    }
    // 21 to 23. Offset: the input offset, the face term of the set-out code
    // and the grid-line values (subtracted in y).
    set_bit(c.buzaiflg, 4, true);
    c.paintno = static_cast<std::int16_t>(in->paintno - 1);
    if (c.paintno == 0 && ntb_comspec() != nullptr) c.paintno = ntb_comspec()->paintno;
    c.zure[0] = in->kisozure(0);
    c.zure[1] = in->kisozure(1);
    static constexpr int kFace[10][2] = {{0, 0}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {0, 0}};
    const double half[2] = {xlen + xsrc, ylen + ysrc};
    for (int d = 0; d < 2; ++d) {
        const double sign = d == 0 ? 1.0 : -1.0;  // the grid-line terms count against y
        const double s = tsoto[d], v = tval[d], cg = tcgval[d];
        // The face terms toward + and -; an SRC column reaches its outline:
        // moved toward + it puts its low face on the line, toward - its high
        // face. The side term follows the side the grid line names.
        double plus = half[d], minus = half[d], side = half[d];
        if (src) {
            plus = std::fabs(cmin[d]);
            minus = std::fabs(cmax[d]);
            side = (s == -1.0) == (d == 0) ? minus : plus;
        }
        const bool wall = qor::rec::flag_bit(tbit[d], 0);
        const bool centre1 = qor::rec::flag_bit(tbit[d], 1), centre2 = qor::rec::flag_bit(tbit[d], 2);
        double& z = c.zure[d];
        if (in->hanteny >= 1) {
            if (in->hanteny <= 9) {
                const int f = kFace[in->hanteny][d];
                z += f > 0 ? plus : f < 0 ? -minus : 0.0;
            }
            if (wall && std::fabs(v) > kTol) z += sign * s * v;
            if ((centre1 || centre2) && std::fabs(cg) > kTol) z += sign * s * cg;
        } else {
            if (wall || centre2) {
                if (tkflg[d] == 1) z += sign * side * s;
                if (wall) z += sign * s * v;
                if (centre2) z += sign * s * cg;
            }
            if (centre1) z += sign * s * cg;
        }
    }
    // 24. Rotation centre.
    if (c.kaitenC != 0) {
        double cido[2] = {};
        qor_GetColmIdoC(h, c.kaitenC, cido);
        double tx = 0, ty = 0;
        zx_rotate_point2d_cs(0.0, 0.0, -cido[0], -cido[1], std::cos(c.kaiten2), std::sin(c.kaiten2), &tx, &ty);
        double ab[2] = {};
        for (int d = 0; d < 2; ++d) {
            if (qor::rec::flag_bit(tbit[d], 0)) ab[d] = tval[d];
            else if (qor::rec::flag_bit(tbit[d], 1) || qor::rec::flag_bit(tbit[d], 2)) ab[d] = tcgval[d];
        }
        c.zure[0] = tsoto[0] * ab[0] + tx + in->kisozure(0);
        c.zure[1] = ty - tsoto[1] * ab[1] + in->kisozure(1);
    }
    // 25.
    const char* axis[2] = {"Ｘ", "Ｙ"};
    for (int d = 0; d < 2; ++d)
        if (c.zure[d] > kZureMax || c.zure[d] < -kZureMax)
            dad_Error_Printf(131, 0, i, "dad_PreGenHashira", __LINE__, h, std::string(axis[d]), c.zure[d]);
    // 26. Splices, ascending.
    c.nj = 0;
    c.joint2[0] = c.joint2[1] = 0;
    for (int n = 0; n < 2; ++n)
        if (in->jointon[n] == 1) c.joint2[c.nj++] = in->jointz[n];
    if (c.nj == 2 && c.joint2[0] > c.joint2[1]) {
        const double lower = c.joint2[1];  // packed fields: by value
        c.joint2[1] = c.joint2[0];
        c.joint2[0] = lower;
    }
    if (shape >= 4 && shape <= 7 && c.nj != 0) {
        dad_Error_Printf(131, 0, i, "dad_PreGenHashira", __LINE__, h, std::string(axis[1]), c.zure[1]);
        dad_Error_Printf(186, 0, i, "dad_PreGenHashira", __LINE__);
        c.nj = 0;
    }
    // 27.
    if (src && (std::fabs(c.zahyo[0][0] - c.zahyo[1][0]) > kTol || std::fabs(c.zahyo[0][1] - c.zahyo[1][1]) > kTol)) {
        dad_Error_Printf(132, 0, i, "dad_PreGenHashira", __LINE__);
        dad_raise_errflg();
    }
    c.kakudaiXY[0] = c.zahyo[0][0];
    c.kakudaiXY[1] = c.zahyo[0][1];
    // 28. Diaphragm protrusions per header face.
    const int f0 = in->kaiten == 0 ? 1 : in->kaiten == 90 ? 2 : in->kaiten == 180 ? 3 : 0;
    const bool h_group = group == 1 || group == 2 || group == 4 || group == 29;
    for (int j = 0; j < 4; ++j) {
        const int face = (f0 + j) % 4;
        const int p = in->diade[face];
        c.diade[j] = 0;
        c.diadecode[j] = 0;
        if (p > 0) {
            c.diade[j] = src ? in->diade[0] : p;
            c.diadecode[j] = in->ikeiDia[face];
        } else if (p == 0) {
            if (!h_group && spec != nullptr)
                c.diade[j] = src ? spec->dydeha_src : l != nullptr && l->coltype == 2 ? spec->dydeha_maba : spec->dydeha;
        } else {
            c.diade[j] = h_group ? -1 : 0;
        }
    }
    // 29, 30, 32.
    slanted_lines(c);
    c.inphaship = i;
    if (src) {
        c.SRC = 'C';
        c.srckz(0) = static_cast<std::int16_t>(qor_kouzaiQ(l->kcode2, 4) > 0 ? 1 : 0);
        c.srckz(1) = static_cast<std::int16_t>(qor_kouzaiQ(l->kcode3, 4) > 0 ? 1 : 0);
    }
    // 31. Joint and base checks.
    if (l != nullptr) joint_checks(c, *l, group, stud, i);
    // 33. Work zone.
    c.dadkokup[0] = c.dadkokup[1] = -1;
    c.kokumode() = static_cast<std::int16_t>(in->kokumode % 10);
    const int zone = work_zone(c.wkkai_top, in->kokulname, in->kokulaiban);
    if (zone < 0) {
        dad_Error_Printf(143, 0, i, "dad_PreGenHashira", __LINE__, text(in->kokulname), text(in->kokulaiban));
    } else {
        c.dadkokup[0] = c.dadkokup[1] = static_cast<std::int16_t>(zone);
    }
    // 34. Flange half cut.
    if (l != nullptr) {
        half_cut(c, 0, *l, group, stud, *in, i);
        const T_kj_tugitelist* bottom = c.jlist[1] >= 0 ? ntb_tugitelist(c.jlist[1]) : nullptr;
        const T_kj_tugitelist* top = c.jlist[0] >= 0 ? ntb_tugitelist(c.jlist[0]) : nullptr;
        int code = (bottom != nullptr && bottom->halfcut == 1 ? 10 : 0) + (top != nullptr && top->halfcut == 1 ? 1 : 0);
        if (spec != nullptr && spec->halfcutjnt() == 0) code = 11;
        int tens = code / 10, units = code % 10;
        if (c.halfcutsel[0] == 1) tens = 0;
        else if (c.halfcutsel[0] == -1) tens = 1;
        if (c.halfcutsel[3] == 1) units = 0;
        else if (c.halfcutsel[3] == -1) units = 1;
        c.norib = static_cast<std::int16_t>(10 * tens + units);
        half_cut(c, 1, *l, group, stud, *in, i);
    }
    // 35. Node maps.
    for (int e = 0; e < 2; ++e) {
        if (c.sesk[e] < 0) continue;
        const int key = qor::rec::flag_bit(c.buzaiflg, e) ? ~c.sesk[e] : c.sesk[e];
        dad_colm_sesk_map[e][key] = h;
    }
    // 36. Joints the input requires, bottom then top.
    for (int b = 0; b < 2; ++b) {
        if (in->tugichk[b] != 1) continue;
        const int j = c.jlist[b == 0 ? 1 : 0];
        const T_kj_tugitelist* t = j >= 0 ? ntb_tugitelist(j) : nullptr;
        if (t == nullptr || (c.tugitype[b] != 1 && c.tugitype[b] != 7)) {
            dad_Error_Printf(183, 0, i, "dad_PreGenHashira", __LINE__);
        } else if (t->jtype != 3 && t->jtype != 4 && t->jtype != 9 && t->jtype != 10) {
            dad_Error_Printf(182, 0, i, "dad_PreGenHashira", __LINE__, static_cast<int>(t->jtype));
        }
    }
    // 37. Auxiliary column and drum panel.
    c.hojyo = in->hojyo == 0 && spec != nullptr ? spec->hojyo : in->hojyo == -1 ? 0 : in->hojyo;
    if (spec != nullptr && spec->nohojyo >= 1) c.hojyo = 0;
    c.taikop = static_cast<std::int16_t>(in->Taikotype == 3 ? 0 : in->Taikotype == 4 ? 1 : -1);
    c.taikoud = in->taikoud;
    if (c.taikop == 1) {
        c.taikoud = 1;
        c.taperr = -1;
    }
    // 38.
    c.topkind = static_cast<std::int16_t>(second ? 2 : (in->kaisita == 1 && !no_extension_ ? 1 : 0));
    if (second) c.nj = 0;
    return true;
}

int ColumnPass::run()
{
    dad_colm_sesk_map[0].clear();
    dad_colm_sesk_map[1].clear();
    int h = 0;
    bool stop = false;
    const int count = static_cast<int>(QorValid(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO)).size());
    for (int i = 0; i < count && !stop; ++i) {
        T_kj_inphashira* in = ntb_inphashira(i);
        if (in == nullptr) continue;
        if (in->colmkind >= 1) {
            // A foundation column without its record is reported; the next columns still get theirs.
            dad_PreGenKisoHashira(opt_, i);
            continue;
        }
        no_extension_ = false;
        for (int pass = 0; pass < 2; ++pass) {
            QorResizeArray(kj_hashirah, h, "kj_hashirah", "dad_PreGenHashira", __LINE__);
            // The sub-steps reach the header being built through the valid count.
            inp_kanri[static_cast<std::size_t>(KJ_HASHIRAH_MEMNO)].yuk = h + 1;
            if (!build(i, h, pass == 1)) {
                result_ = 1;
                stop = true;
                break;
            }
            ++h;
            if (in->kaisita != 1 || no_extension_) break;
        }
    }
    inp_kanri[static_cast<std::size_t>(KJ_HASHIRAH_MEMNO)].yuk = h;
    // Supporting beams of the column ends.
    const int beams = static_cast<int>(QorValid(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO)).size());
    for (int c = 0; c < h; ++c) {
        const T_kj_inphashira* in = ntb_inphashira(kj_hashirah[static_cast<std::size_t>(c)].inphaship);
        if (in == nullptr || (in->sijiflg[0] == 0 && in->sijiflg[1] == 0)) continue;
        for (int n = 0; n < 2; ++n) {
            if (in->sijiflg[n] != 2) continue;
            if (dad_PreGenHashira_SijiHari(0, c, n, beams, kLevelTol) == -1 &&
                dad_PreGenHashira_SijiHari(1, c, n, beams, kLevelTol) == -1)
                dad_Error_Printf(n == 0 ? 301 : 302, 0, static_cast<int>(kj_hashirah[static_cast<std::size_t>(c)].inphaship),
                                 "dad_PreGenHashira", __LINE__);
        }
    }
    return result_;
}
}  // namespace

int dad_PreGenHashira_SijiHari(int mode, int h, int n, int count, double tol)
{
    T_kj_hashirah* c = ntb_hashirah(h);
    const T_kj_inphashira* in = c != nullptr ? ntb_inphashira(c->inphaship) : nullptr;
    if (in == nullptr || n < 0 || n > 1) return -1;
    const std::int32_t want = in->txToriId[n];
    const double m = c->dMoveZahyo[n][2];
    int found = -1;
    for (int j = 0; j < count; ++j) {
        const T_kj_inphari* b = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), j);
        if (b == nullptr) break;
        if (want > 0 && b->toriaiid != want) continue;
        double p[3][3] = {};
        qor_hari_ZahMove(*b, p);
        const bool same_level = std::fabs(m - p[0][2]) <= tol;
        if (same_level != (mode == 0)) continue;
        int piece = 0;
        if (qor_kzhari(j, in->sijizah[n], &piece) != 0) continue;
        std::int32_t& kind = n == 0 ? c->conword1 : c->conword2;
        std::int32_t* ref = n == 0 ? c->sijiref1 : c->sijiref2;
        kind = 2;
        ref[0] = j;
        ref[1] = piece + 1;
        found = 1;
        if (want > 0) return 1;
    }
    return found;
}

int dad_PreGenHashira(int nKisoOpt)
{
    ColumnPass pass(nKisoOpt);
    return pass.run();
}

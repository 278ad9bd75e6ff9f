// Where a beam's ends and midpoint stand in the grid: nodes, grid crossings,
// the grid or auxiliary line it runs on, its storey plane and its direction;
// the auxiliary line it crosses and the beam a designated end meets.
#include "dadc/dad_pregen.h"
#include "dadc/dad_pregen_hari.h"
#include "dadc/dad_work.h"

#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_names.h"
#include "platform/numeric.h"

#include <cmath>

namespace {

constexpr double kT = qor::kTolSameNode;
constexpr double kNear = qor::kSingle0_001;

double dist(const double* p, const double* q)
{
    double d = 0;
    zx_dist3d_xyz(p[0], p[1], p[2], q[0], q[1], q[2], &d);
    return d;
}

bool at_level(double z, double kaiz) { return z >= kaiz - kT && z <= kaiz + kT; }

// The next index of a level walk from `cur`: a record below the level jumps
// by its link (0 or more), others step by one. A link that does not move past
// the current record ends the walk (-1).
long long level_next(long long cur, long long link)
{
    if (link < 0) return cur + 1;
    return link > cur ? link : -1;
}

// Visits the nodes at the level kaiz in node order until f answers true.
template <class F>
void walk_level_nodes(double kaiz, F&& f)
{
    const auto nodes = QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO));
    const long long cnt = static_cast<long long>(nodes.size());
    long long n = 0;
    while (n >= 0 && n < cnt) {
        const T_kj_setten& s = nodes[static_cast<std::size_t>(n)];
        if (!at_level(s.xyz[2], kaiz)) {
            if (s.xyz[2] > kaiz + kT) return;
            n = level_next(n, s.nextz);
            continue;
        }
        if (f(n, s)) return;
        ++n;
    }
}

// The crossings filled by the point generation.
std::span<const T_kj_xwk> crossings()
{
    long long cnt = kj_xwk_cnt;
    if (cnt < 0) cnt = 0;
    if (cnt > static_cast<long long>(kj_xwk.size())) cnt = static_cast<long long>(kj_xwk.size());
    return {kj_xwk.data(), static_cast<std::size_t>(cnt)};
}

long long next_crossing(long long x)
{
    const long long link = x < static_cast<long long>(next_xwk.size()) ? next_xwk[static_cast<std::size_t>(x)] : -1;
    return level_next(x, link);
}

// Visits the crossings at the level kaiz in the order of the next-crossing
// links until f answers true.
template <class F>
void walk_level_crossings(double kaiz, F&& f)
{
    const auto xs = crossings();
    const long long cnt = static_cast<long long>(xs.size());
    long long x = 0;
    while (x >= 0 && x < cnt) {
        const T_kj_xwk& c = xs[static_cast<std::size_t>(x)];
        if (!at_level(c.xyz[2], kaiz)) {
            if (c.xyz[2] > kaiz + kT) return;
            x = next_crossing(x);
            continue;
        }
        if (f(x, c)) return;
        ++x;
    }
}

// The storey plane of the nearest crossing at or before x whose plane is a
// basic storey; -1 none.
int basic_storey_before(long long x)
{
    const auto xs = crossings();
    for (long long k = x; k >= 0 && k < static_cast<long long>(xs.size()); --k) {
        if (xs[static_cast<std::size_t>(k)].xykind == 0) return xs[static_cast<std::size_t>(k)].xyno;
    }
    return -1;
}

// The storey of the start taken from crossing c: its plane when that is a
// basic storey, else the storey of the first node at the crossing's level.
int start_storey_of(const T_kj_xwk& c)
{
    if (c.xykind == 0) return c.xyno;
    for (const T_kj_setten& s : QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO))) {
        if (std::fabs(s.xyz[2] - c.xyz[2]) <= kT) return s.kai;
    }
    return -1;
}

void flag0(T_kj_harih& h, int bit, bool on) { qor_bit(on ? '1' : '0', &h.buzaiflg[0], static_cast<unsigned>(bit)); }
void flag2(T_kj_harih& h, int bit, bool on) { qor_bit(on ? '1' : '0', &h.buzaiflg[2], static_cast<unsigned>(bit)); }

bool dir(std::uint32_t flags, int k) { return qor_bit('?', &flags, static_cast<unsigned>(k)) != 0; }

// A dummy of the line torip names (basic or sub grid lines only).
bool dummy_line(const T_kj_harih& h)
{
    const int idx = h.torip[1];
    if (idx < 0) return false;
    switch (h.torip[0]) {
    case 1: {
        const T_kj_kihtouri* l = QorValidAt(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO), idx);
        return l && l->dmy != 0;
    }
    case 2: {
        const T_kj_kihtouri* l = QorValidAt(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO), idx);
        return l && l->dmy != 0;
    }
    case 4: {
        const T_kj_subtouri* l = QorValidAt(kj_subtouriy, ntb_inp_entry(KJ_SUBTOURIY_MEMNO), idx);
        return l && l->dmy != 0;
    }
    case 5: {
        const T_kj_subtouri* l = QorValidAt(kj_subtourix, ntb_inp_entry(KJ_SUBTOURIX_MEMNO), idx);
        return l && l->dmy != 0;
    }
    default:
        return false;
    }
}

// Whether the auxiliary line overlaps the beam's plan segment over a length.
bool overlaps(const T_kj_nantouri& l, const T_kj_harih& h)
{
    double x = 0, y = 0;
    int icr = 0, ier = 0;
    const double* a = h.nzahyo(0);
    const double* b = h.nzahyo(1);
    zxa510(l.sxy[0], l.sxy[1], l.exy[0], l.exy[1], a[0], a[1], b[0], b[1], qor::kTolBatch, &x, &y, &icr, &ier);
    return ier == 0 && icr >= kZxOverlapPartial && icr <= kZxOverlapSame;
}

// The first line of `lines` with beam-line flag `flag` (and direction d when
// d is 0 or more) that overlaps the beam; -1 none.
int first_overlap(QorArray<T_kj_nantouri>& lines, int memno, int flag, int d, const T_kj_harih& h)
{
    int i = 0;
    for (const T_kj_nantouri& l : QorValid(lines, ntb_inp_entry(memno))) {
        if (l.dmy == flag && (d < 0 || l.hoko == d) && overlaps(l, h)) return i;
        ++i;
    }
    return -1;
}

}  // namespace

int dad_PreGenHari_XwkEnd(int, int h, int end, std::uint32_t flags, double kaiz, double t, int storeys[2], int* sw)
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const double* p = hd.nzahyo(end);
    double best = 10.0 * t;
    long long taken = -1;
    walk_level_crossings(kaiz, [&](long long x, const T_kj_xwk& c) {
        if (std::fabs(c.xyz[0] - p[0]) > t || std::fabs(c.xyz[1] - p[1]) > t) return false;
        const double d = dist(p, c.xyz);
        if (!(d < best - kNear)) return false;
        best = d;
        taken = x;
        flag0(hd, end, false);
        hd.sesk[end] = static_cast<std::int32_t>(x);
        flag2(hd, end + 2, !(c.zxkind == 1 && c.yzkind == 1));
        storeys[end] = basic_storey_before(x);
        const bool xv = dir(flags, 0), yv = dir(flags, 1), zv = dir(flags, 2);
        if (xv && !yv) {
            hd.torip[0] = c.zxkind == 1 ? 4 : 1;
            hd.torip[1] = c.zxno;
            if (c.zxnanno >= 0) {
                hd.torip[0] = c.zxnankind != 0 ? 14 : 11;
                hd.torip[1] = c.zxnanno;
            }
        } else if (yv && !xv) {
            hd.torip[0] = c.yzkind == 1 ? 5 : 2;
            hd.torip[1] = c.yzno;
            if (c.yznanno >= 0) {
                hd.torip[0] = c.yznankind != 0 ? 15 : 12;
                hd.torip[1] = c.yznanno;
            }
        } else if (xv && yv) {
            hd.torip[0] = (c.zxkind != 0 || c.yzkind != 0) ? 10 : 7;
            hd.torip[1] = c.zxno;
        } else if (zv) {
            hd.torip[0] = hd.torip[1] = -1;
        }
        hd.tkind[end][0] = c.zxkind;
        hd.tkind[end][1] = c.yzkind;
        hd.tno[end][0] = c.zxno;
        hd.tno[end][1] = c.yzno;
        hd.torip[2] = c.xykind != 0 ? 6 : 3;
        hd.torip[3] = c.xyno;
        if (end == 0) hd.kai = static_cast<std::int16_t>(start_storey_of(c));
        *sw = 2;
        return d < kNear;
    });
    return static_cast<int>(taken);
}

void dad_PreGenHari_XwkMid(int, int h, double kaiz, double t)
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const double* p = hd.nzahyo(2);
    double best = 10.0 * t;
    walk_level_crossings(kaiz, [&](long long x, const T_kj_xwk& c) {
        if (std::fabs(c.xyz[0] - p[0]) > t || std::fabs(c.xyz[1] - p[1]) > t) return false;
        const double d = dist(p, c.xyz);
        if (!(d < best - kNear)) return false;
        best = d;
        flag0(hd, 2, false);
        hd.sesk[2] = static_cast<std::int32_t>(x);
        hd.tkind[2][0] = c.zxkind;
        hd.tkind[2][1] = c.yzkind;
        hd.tno[2][0] = c.zxno;
        hd.tno[2][1] = c.yzno;
        return d < kNear;
    });
}

int dad_PreGenHaritorip(int, int h, int end, std::uint32_t flags)
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const bool xv = dir(flags, 0), yv = dir(flags, 1), zv = dir(flags, 2);
    int d = -1;
    if (xv && !yv) d = 0;
    if (yv && !xv) d = 1;
    if (d < 0) return 0;
    int line = first_overlap(kj_nantouri, KJ_NANTOURI_MEMNO, 1, d, hd);
    int kind = d + 11;
    if (line < 0 && !zv) {
        line = first_overlap(kj_subnantouri, KJ_SUBNANTOURI_MEMNO, 1, d, hd);
        kind = d + 14;
    }
    if (line >= 0) {
        hd.torip[0] = static_cast<std::int16_t>(kind);
        hd.torip[1] = static_cast<std::int16_t>(line);
        return 1;
    }
    // The basic grid line through the end point, then (a level beam only) the
    // sub grid line; dummy lines are passed over.
    const double* p = hd.nzahyo(end);
    line = dad_PreGenToripXY(d, 0, p, 1);
    kind = d == 1 ? 2 : 1;
    if (line < 0 && !zv) {
        line = dad_PreGenToripXY(d, 1, p, 1);
        kind = d == 1 ? 5 : 4;
    }
    if (line < 0) return 0;
    hd.torip[0] = static_cast<std::int16_t>(kind);
    hd.torip[1] = static_cast<std::int16_t>(line);
    return 1;
}

void dad_PreGenHari_NanTorip(int, int h)
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    hd.nanset = 0;
    hd.nantorip = -1;
    int line = first_overlap(kj_nantouri, KJ_NANTOURI_MEMNO, 0, -1, hd);
    if (line >= 0) {
        hd.nantorip = static_cast<std::int16_t>(line);
        hd.nanset = 1;
        return;
    }
    line = first_overlap(kj_subnantouri, KJ_SUBNANTOURI_MEMNO, 0, -1, hd);
    if (line >= 0) {
        hd.nantorip = static_cast<std::int16_t>(line);
        hd.nanset = 4;
    }
}

void dad_PreGenHari_ends(int inp, int h, double kaiz, int storeys[2])
{
    T_kj_harih& hd = kj_harih[static_cast<std::size_t>(h)];
    const T_kj_inphari& in = kj_inphari[static_cast<std::size_t>(inp)];
    const bool mid = in.gasyo == 1 || in.arckind != 0;
    storeys[0] = storeys[1] = -1;

    // A. The points snapped to nodes.
    const int npts = mid ? 3 : 2;
    int oldn[3] = {-1, -1, -1};
    int newn[3] = {-1, -1, -1};
    double w[3][3] = {};
    for (int p = 0; p < npts; ++p) {
        const double* pt = hd.nzahyo(p);
        double best = 10.0 * kT;
        walk_level_nodes(kaiz, [&](long long n, const T_kj_setten& s) {
            if (std::fabs(pt[0] - s.xyz[0]) > kT || std::fabs(pt[1] - s.xyz[1]) > kT) return false;
            const double d = dist(pt, s.xyz);
            if (!(d + kNear < best)) return false;
            best = d;
            oldn[p] = static_cast<int>(n);
            newn[p] = s.daihyo >= 0 ? s.daihyo : static_cast<int>(n);
            return d < kNear;
        });
        const T_kj_setten* rep = newn[p] >= 0 ? ntb_setten(newn[p]) : nullptr;
        for (int k = 0; k < 3; ++k) w[p][k] = rep ? rep->xyz[k] : pt[k];
        if (!rep) newn[p] = -1;
    }

    // B. Direction flags: bit k set when the snapped ends differ along axis k.
    std::uint32_t flags = 0;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(w[0][k] - w[1][k]) > qor::kSingle0_01) qor_bit('1', &flags, static_cast<unsigned>(k));
    }
    const bool xv = dir(flags, 0), yv = dir(flags, 1), zv = dir(flags, 2);

    // C. Each end in turn; torip is one set for the beam, the end's values stay.
    for (int e = 0; e < 2; ++e) {
        int c = -1;
        int sw = 0;
        int n = -1;
        if (newn[e] != -1) {
            n = oldn[e];
            const T_kj_setten& s = kj_setten[static_cast<std::size_t>(n)];
            flag0(hd, e, true);
            hd.sesk[e] = n;
            hd.dumsesk[e] = 1;
            flag2(hd, e + 2, true);
            char name[QOR_KAINAME_LEN];
            int line = -1;
            if (xv && !yv) {
                const int f = qor_KihTorNameGet(0, 1, n, &line, name);
                hd.torip[1] = static_cast<std::int16_t>(line);
                hd.torip[0] = static_cast<std::int16_t>(10 * f + 1);
            } else if (yv && !xv) {
                const int f = qor_KihTorNameGet(0, 0, n, &line, name);
                hd.torip[1] = static_cast<std::int16_t>(line);
                hd.torip[0] = static_cast<std::int16_t>(10 * f + 2);
            } else if (xv && yv) {
                hd.torip[0] = 7;
                hd.torip[1] = s.tno[0];
            } else if (zv) {
                hd.torip[0] = hd.torip[1] = -1;
            }
            if ((hd.torip[0] == 11 || hd.torip[0] == 12) && hd.torip[1] >= 0) {
                const T_kj_nantouri* l = QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), hd.torip[1]);
                if (l && l->dmy == 0) hd.torip[1] = -1;
            }
            hd.tkind[e][0] = hd.tkind[e][1] = 0;
            hd.tno[e][0] = s.tno[1];
            hd.tno[e][1] = s.tno[0];
            hd.torip[2] = 3;
            hd.torip[3] = s.kai;
            storeys[e] = s.kai;
            if (e == 0) hd.kai = s.kai;
            sw = 1;
        } else {
            c = dad_PreGenHari_XwkEnd(inp, h, e, flags, kaiz, kT, storeys, &sw);
        }

        const int t0 = hd.torip[0];
        if (dummy_line(hd) || t0 == 11 || t0 == 12 || t0 == 14 || t0 == 15) {
            hd.torip[1] = -1;
            hd.torip[0] = 0;
            sw = 0;
        }
        if (sw != 0) continue;

        flag0(hd, e, false);
        hd.sesk[e] = -1;
        flag2(hd, e + 2, false);
        bool level_found = false;
        walk_level_nodes(kaiz, [&](long long, const T_kj_setten& s) {
            hd.torip[2] = 3;
            hd.torip[3] = s.kai;
            storeys[e] = s.kai;
            if (e == 0) hd.kai = s.kai;
            if (hd.torip[0] < 1) hd.torip[1] = -1;
            level_found = true;
            return true;
        });
        if (!level_found) {
            walk_level_crossings(kaiz, [&](long long x, const T_kj_xwk& cx) {
                hd.torip[2] = cx.xykind == 1 ? 6 : 3;
                hd.torip[3] = cx.xyno;
                if (hd.torip[0] < 1) hd.torip[1] = -1;
                if (e == 0) hd.kai = static_cast<std::int16_t>(start_storey_of(cx));
                storeys[e] = basic_storey_before(x);
                level_found = true;
                return true;
            });
        }
        if (hd.torip[1] == -1 && dad_PreGenHaritorip(inp, h, e, flags)) {
            if (n >= 0) {
                hd.sesk[e] = n;
                flag0(hd, e, true);
                flag2(hd, e + 2, true);
            } else if (c >= 0) {
                hd.sesk[e] = c;
                flag0(hd, e, false);
                flag2(hd, e + 2, false);
            }
        }
        // Without a node or crossing at the level the start takes the storey
        // of the nearest node level below; the end keeps it unless it finds
        // its own.
        if (!level_found && e == 0) {
            int below = -1;
            dad_SettenKaiGet(&below, 0, kaiz, kT);
            if (below >= 0) {
                hd.torip[2] = 3;
                hd.torip[3] = static_cast<std::int16_t>(below);
                storeys[0] = below;
                hd.kai = static_cast<std::int16_t>(below);
                if (storeys[1] == -1) storeys[1] = below;
            }
        }
        if (QOR_DB_CHK(3) && in.haichi == 0)
            qor_error("dad_PreGenHari", " 配置2以外の入力梁で節点/交点上にない梁があります ", inp);
    }

    // E. The midpoint.
    hd.sesk[2] = -1;
    if (!mid) {
        flag0(hd, 2, false);
    } else if (newn[2] != -1) {
        const T_kj_setten& s = kj_setten[static_cast<std::size_t>(oldn[2])];
        hd.sesk[2] = oldn[2];
        hd.midsesk = 1;
        flag0(hd, 2, true);
        hd.tkind[2][0] = hd.tkind[2][1] = 0;
        hd.tno[2][0] = s.tno[1];
        hd.tno[2][1] = s.tno[0];
    } else {
        dad_PreGenHari_XwkMid(inp, h, kaiz, kT);
    }

    // G. Direction bits.
    const double* a = hd.nzahyo(0);
    const double* b = hd.nzahyo(1);
    switch (hd.torip[0]) {
    case 1:
    case 4:
    case 11:
    case 14:
        flag0(hd, 3, !(b[0] - a[0] > qor::kSingle0_01));
        break;
    case 2:
    case 5:
    case 12:
    case 15:
        flag0(hd, 3, !(b[1] - a[1] > qor::kSingle0_01));
        break;
    default:
        break;
    }
    flag0(hd, 6, std::fabs(b[1] - a[1]) > qor::kSingle0_01);
    // A beam on no line or slanting in plan: along Y when steeper than 45
    // degrees, reversed when it runs back along that axis. The plan
    // difference has the signs and the angle of the unit vector, and a
    // beam without plan length reads as along X and reversed.
    if (hd.torip[0] == 0 || hd.torip[0] == 7 || hd.torip[0] == 10) {
        const double dx = b[0] - a[0];
        const double dy = b[1] - a[1];
        int steep = 0;
        if (dx != 0.0 || dy != 0.0) geo_direction_along_y_2d(dx, dy, &steep);
        flag0(hd, 6, steep == 1);
        flag0(hd, 3, !((steep == 1 ? dy : dx) > 0.0));
    }
}

int SearchInpTorifGG(int mode, int n, int end, int count, double tol)
{
    T_kj_harih& hn = kj_harih[static_cast<std::size_t>(n)];
    const T_kj_inphari* in = ntb_inphari(hn.inpP);
    if (!in || end < 0 || end > 1) return -1;
    const int d = in->txToriId[end];
    int found = -1;
    for (int k = 0; k < count; ++k) {
        const T_kj_harih& hk = kj_harih[static_cast<std::size_t>(k)];
        if (hk.inpP == hn.inpP) continue;
        const T_kj_inphari* ink = ntb_inphari(hk.inpP);
        if (!ink) continue;
        if (!(d < 1 || d == ink->toriaiid)) continue;
        const bool same = std::fabs(hk.nzahyo(0)[2] - hn.nzahyo(0)[2]) <= tol;
        if (mode == 0 ? !same : same) continue;
        int seg = 0;
        if (qor_hari_JudgeMidPntX(hk, in->txzahyo[end], &seg, 1) == 0) {
            hn.inptorif[end][0] = 2;
            hn.inptorif[end][1] = k;
            hn.inptorif[end][2] = seg + 1;
            found = 1;
            if (d >= 1) break;
        }
    }
    return found;
}

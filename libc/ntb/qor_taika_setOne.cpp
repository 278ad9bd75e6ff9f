// qor_taika_setOne: the shares of a member's height that lie below and above
// the storeys' ceilings.
//
// The ceiling zones are the storeys (from the bottom storey up) whose ceiling
// flag is 1, each from its level to its level plus its ceiling height; the
// list of their bounds ascends, the interval that starts at a zone's lower
// bound being a zone and the one that starts at its upper bound a gap. The
// member's ends are put into that list and the zone lengths between them
// summed.
#include "libc/ntb/qor_ntb_coat.h"
#include "libc/ntb/qor_ntb_coat_member.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr double kTol = qor::kTolBatch;

struct Bounds {
    std::vector<double> z;  // ascending bounds
    std::vector<int> kind;  // kind of the interval that starts at z[i]: 1 zone, 0 gap
};

void trace_list(const char* head, const char* tail, const Bounds& l)
{
    qor_printf(2, __FILE__, __LINE__, "%s", head);
    qor_printf(2, __FILE__, __LINE__, "cnt=%d\n", static_cast<int>(l.z.size()));
    for (std::size_t i = 0; i < l.z.size(); ++i) {
        qor_printf(2, __FILE__, __LINE__, "kai[%d]=%f\n", static_cast<int>(i), l.z[i]);
        qor_printf(2, __FILE__, __LINE__, "kaisyu[%d]=%d\n", static_cast<int>(i), l.kind[i]);
    }
    qor_printf(2, __FILE__, __LINE__, "%s", tail);
}

bool holds(const Bounds& l, std::size_t j, double v)
{
    return v >= l.z[j] - kTol && v <= l.z[j + 1] + kTol;
}

// The first zone interval that holds v, or -1.
int zone_holding(const Bounds& l, double v)
{
    for (std::size_t j = 0; j + 1 < l.z.size(); ++j) {
        if (l.kind[j] == 1 && holds(l, j, v)) return static_cast<int>(j);
    }
    return -1;
}

// The share of [b, c] (b < c) that lies in zones, in percent (truncated).
int share_below(Bounds l, double b, double c, bool trace)
{
    int stp = 0;
    int j = zone_holding(l, b);
    if (j >= 0) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "ﾎﾞﾄﾑ(%f)が(%f-%f)範囲内に存在\n", b, l.z[j], l.z[j + 1]);
        l.z.insert(l.z.begin() + j + 1, b);
        l.kind.insert(l.kind.begin() + j + 1, 1);
        stp = j + 1;
        if (trace) qor_printf(2, __FILE__, __LINE__, "●ﾎﾞﾄﾑ挿入1\n");
    } else if (b < l.z.front() - kTol) {
        l.z.insert(l.z.begin(), b);
        l.kind.insert(l.kind.begin(), 0);
        stp = 0;
        if (trace) qor_printf(2, __FILE__, __LINE__, "●ﾎﾞﾄﾑ挿入2\n");
    } else {
        // In a gap: from the zone above.
        stp = static_cast<int>(l.z.size());
        for (std::size_t k = 0; k + 1 < l.z.size(); ++k) {
            if (l.kind[k] == 1 && l.z[k] >= b) {
                stp = static_cast<int>(k);
                break;
            }
        }
    }
    if (trace) trace_list("↓↓↓↓↓↓↓ﾎﾞﾄﾑ挿入後↓↓↓↓↓↓↓\n", "↑↑↑↑↑↑↑ﾎﾞﾄﾑ挿入後↑↑↑↑↑↑↑\n", l);
    int edp = -1;
    j = zone_holding(l, c);
    if (j >= 0) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "ﾄｯﾌﾟ(%f)が(%f-%f)範囲内に存在\n", c, l.z[j], l.z[j + 1]);
        l.z.insert(l.z.begin() + j + 1, c);
        l.kind.insert(l.kind.begin() + j + 1, 1);
        edp = j;
        if (trace) qor_printf(2, __FILE__, __LINE__, "●ﾄｯﾌﾟ挿入1\n");
    } else {
        const bool above = c > l.z.back() + kTol;
        if (above) {
            l.z.push_back(c);
            l.kind.push_back(0);
            if (trace) qor_printf(2, __FILE__, __LINE__, "●ﾄｯﾌﾟ挿入2\n");
        }
        // Through the last zone that ends at or below c.
        for (std::size_t k = 0; k + 1 < l.z.size(); ++k) {
            if (l.kind[k] == 1 && l.z[k + 1] <= c) edp = static_cast<int>(k);
        }
    }
    if (trace) {
        trace_list("↓↓↓↓↓↓↓ﾄｯﾌﾟ挿入後↓↓↓↓↓↓↓\n", "↑↑↑↑↑↑↑ﾄｯﾌﾟ挿入後↑↑↑↑↑↑↑\n", l);
        qor_printf(2, __FILE__, __LINE__, "stp-edp=%d-%d\n", stp, edp);
    }
    double len = 0.0;
    for (int k = stp; k <= edp && k + 1 < static_cast<int>(l.z.size()); ++k) {
        if (l.kind[static_cast<std::size_t>(k)] == 1) {
            len += l.z[static_cast<std::size_t>(k) + 1] - l.z[static_cast<std::size_t>(k)];
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "len1=%f\n", len);
    return qor::to_int32(len / (c - b) * 100.0);
}

// The two end levels of part i of a member; false when the member is missing.
bool part_levels(int ztype, int ifind, int brace, int i, double* z0, double* z1)
{
    if (ztype == TT_COLM) {
        const T_kj_inphashira* m = QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), ifind);
        if (!m) return false;
        *z0 = m->jzahyo[0][2];
        *z1 = m->jzahyo[1][2];
        return true;
    }
    if (ztype == TT_HARI) {
        const T_kj_inphari* m = QorValidAt(kj_inphari, ntb_inp_entry(KJ_INPHARI_MEMNO), ifind);
        if (!m) return false;
        *z0 = m->jzahyo[0][2];
        *z1 = m->jzahyo[1][2];
        return true;
    }
    const auto [array, memno] = ntbcoat::braces(brace);
    const T_kj_inpbrace* m = array ? QorValidAt(*array, ntb_inp_entry(memno), ifind) : nullptr;
    if (!m) return false;
    *z0 = m->jbline[i][0][2];
    *z1 = m->jbline[i][1][2];
    return true;
}

int part_count(int ztype, int ifind, int brace)
{
    if (ztype != TT_BRACE) return 1;
    const auto [array, memno] = ntbcoat::braces(brace);
    const T_kj_inpbrace* m = array ? QorValidAt(*array, ntb_inp_entry(memno), ifind) : nullptr;
    if (!m) return 0;
    const int n = m->linec;
    return n < 0 ? 0 : n > ntbcoat::kBraceParts ? ntbcoat::kBraceParts : n;
}

}  // namespace

int qor_taika_setOne(int ztype, int ifind, int brace, int rate[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const auto storeys = QorValid(kj_inpkai, ntb_inp_entry(KJ_INPKAI_MEMNO));
    const int yuk = static_cast<int>(storeys.size());
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "ztype=%d\n", ztype);
        qor_printf(2, __FILE__, __LINE__, "ifind=%d\n", ifind);
        qor_printf(2, __FILE__, __LINE__, "yuk=%d\n", yuk);
    }
    rate[0] = 0;
    rate[1] = 0;
    const int parts = part_count(ztype, ifind, brace);
    int sum = 0;
    for (int i = 0; i < parts; ++i) {
        rate[0] = rate[1] = 0;
        Bounds l;
        try {
            l.z.reserve(2 * static_cast<std::size_t>(yuk) + 10);
            l.kind.reserve(2 * static_cast<std::size_t>(yuk) + 10);
        } catch (const std::bad_alloc&) {
            qor_printf(1, __FILE__, __LINE__, "qor_taika_setOne calloc ERROR!!\n");
            QOR_DB_OUT;
            return 1;
        }
        for (int k = yuk - 1; k >= 0; --k) {
            const T_kj_inpkai& s = storeys[static_cast<std::size_t>(k)];
            if (s.tenjoFlg != 1) continue;
            l.z.push_back(s.line[0][1]);
            l.kind.push_back(1);
            l.z.push_back(s.line[0][1] + s.tenjoH);
            l.kind.push_back(0);
        }
        if (trace) trace_list("↓↓↓↓↓↓↓挿入前↓↓↓↓↓↓↓\n", "↑↑↑↑↑↑↑挿入前↑↑↑↑↑↑↑\n", l);
        double b = 0.0;
        double c = 0.0;
        part_levels(ztype, ifind, brace, i, &b, &c);
        if (c < b - kTol) std::swap(b, c);
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "point[0]=%f\n", b);
            qor_printf(2, __FILE__, __LINE__, "point[1]=%f\n", c);
            qor_printf(2, __FILE__, __LINE__, "len=%f\n", c - b);
        }
        if (l.z.empty()) {
            rate[0] = 0;
        } else if (c < l.z.front() - kTol || b > l.z.back() + kTol) {
            rate[0] = 0;
            if (trace) qor_printf(2, __FILE__, __LINE__, "全部が範囲外\n");
        } else if (std::fabs(c - b) <= kTol) {
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, "ﾄｯﾌﾟとﾎﾞﾄﾑが同じ高さ\n");
                qor_printf(2, __FILE__, __LINE__, "point(%f, %f)\n", b, c);
                qor_printf(2, __FILE__, __LINE__, "cnt(%d)\n", static_cast<int>(l.z.size()));
            }
            int tset = 0;
            for (std::size_t j = 0; j + 1 < l.z.size(); ++j) {
                if (holds(l, j, b)) {
                    tset = l.kind[j];
                    break;
                }
            }
            rate[0] = tset == 1 ? 100 : 0;
            if (trace) qor_printf(2, __FILE__, __LINE__, "tset(%d)\n", tset);
        } else {
            rate[0] = share_below(l, b, c, trace);
        }
        rate[1] = 100 - rate[0];
        sum += rate[0];
        if (ztype == TT_BRACE && i == 1) {
            rate[0] = sum / 2;
            rate[1] = 100 - rate[0];
            if (trace) qor_printf(2, __FILE__, __LINE__, "brate=%d\n", rate[0]);
        }
    }
    const T_kj_inpttspec* s = ntbcoat::spec();
    const int t0 = s ? s->taikaTenjo[0] : 0;
    const int t1 = s ? s->taikaTenjo[1] : 0;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "天井下の割合 rate[0]=%d\n", rate[0]);
        qor_printf(2, __FILE__, __LINE__, "天井上の割合 rate[1]=%d\n", rate[1]);
        qor_printf(2, __FILE__, __LINE__, "taikaTenjo=(%d,%d)\n", t0, t1);
    }
    if (t0 == 0) rate[0] = 0;
    if (t1 == 0) rate[1] = 0;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "天井下の割合(共通仕様考慮後) rate[0]=%d\n", rate[0]);
        qor_printf(2, __FILE__, __LINE__, "天井上の割合(共通仕様考慮後) rate[1]=%d\n", rate[1]);
    }
    QOR_DB_OUT;
    return 0;
}

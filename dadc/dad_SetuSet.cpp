// Column tier sets: the vertical runs of nodes, bottom to top, cut where a
// node carries no column and where a column spans a splice, each piece a set
// named after its tier and the two grid lines of its column line.
#include "dadc/dad_checks.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"
#include "platform/cp932.h"
#include "platform/stable_sort.h"

#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr int kSetMembers = 40;

// A new set at the foot node, named "<tier>C<X><Y>" ("P" for a stud).
void setu_init(T_kj_setu& s, int node, int tier, const char* xname, const char* yname, int kind)
{
    char name[128];
    std::snprintf(name, sizeof name, kind == 2 ? "%dP%s%s" : "%dC%s%s", tier, xname, yname);
    qor::cp932::copy_to_field(s.name, sizeof s.name, name);
    s.basesetno = node;
    s.buzaic = 0;
    s.setuno = static_cast<std::int16_t>(tier);
}

// Stores a member in the next slot (the caller counts it). A full set raises
// error 30 for every column it holds and refuses.
bool setu_add(T_kj_setu& s, int kind, int index, int zoku)
{
    if (s.buzaic >= kSetMembers) {
        for (int k = 0; k < kSetMembers; ++k) {
            if (s.buzaisyu[k] == 1) continue;
            const T_kj_hashirah* c = ntb_hashirah(s.buzaip[k]);
            dad_Error_Printf(30, 0, c ? c->inphaship : -1, "AddBuzai", __LINE__);
        }
        return false;
    }
    const int k = s.buzaic < 0 ? 0 : s.buzaic;
    s.buzaisyu[k] = static_cast<std::int16_t>(kind);
    s.buzaip[k] = index;
    s.buzaizoku[k] = static_cast<std::int16_t>(zoku);
    return true;
}

// The name table: base name -> (first record bearing it, sets bearing it).
class SetNames {
public:
    void make_unique(int r)
    {
        T_kj_setu& s = kj_setu[static_cast<std::size_t>(r)];
        const std::string base = qor::cp932::from_field(s.name, sizeof s.name);
        auto [it, fresh] = names_.try_emplace(base, Entry{r, 0});
        if (fresh) return;
        if (it->second.count == 0) {
            rename(kj_setu[static_cast<std::size_t>(it->second.first)], base, 1);
            it->second.count = 1;
        }
        ++it->second.count;
        rename(s, base, it->second.count);
    }

private:
    static void rename(T_kj_setu& s, const std::string& base, int n)
    {
        qor::cp932::copy_to_field(s.name, sizeof s.name, base + "/" + std::to_string(n));
    }
    struct Entry {
        int first;
        int count;
    };
    std::map<std::string, Entry> names_;
};

// The sets made so far, one block each, for the trace.
void dump(int count, const char* when)
{
    qor_printf(1, __FILE__, __LINE__, "---- kj_setu %s (%d) ----\n", when, count);
    for (int r = 0; r < count; ++r) {
        const T_kj_setu& s = kj_setu[static_cast<std::size_t>(r)];
        qor_printf(1, __FILE__, __LINE__, "[%d] name(%s) setuno(%d) basesetno(%d) buzaic(%d)\n", r,
                   qor::cp932::from_field(s.name, sizeof s.name).c_str(), s.setuno, s.basesetno, s.buzaic);
        for (int k = 0; k < s.buzaic && k < kSetMembers; ++k)
            qor_printf(1, __FILE__, __LINE__, "    buzaisyu(%d) buzaip(%d) buzaizoku(%d)\n", s.buzaisyu[k],
                       s.buzaip[k], s.buzaizoku[k]);
    }
}

struct Buffers {
    std::unique_ptr<int[]> sp, pc, kp, zoku, ptr;
};

}  // namespace

void dad_SetuSet()
{
    const int nodes = static_cast<int>(QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO)).size());
    if (nodes == 0) return;
    const int columns = static_cast<int>(QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO)).size());
    const int panels = static_cast<int>(QorValid(kj_panelz, ntb_inp_entry(KJ_PANELZH_MEMNO)).size());
    const int pmax = panels + columns + 1;
    Buffers b;
    const std::pair<std::unique_ptr<int[]>*, const char*> bufs[] = {{&b.sp, "ﾜｰｸﾊﾞｯﾌｧ[sp]"},
                                                                    {&b.pc, "ﾜｰｸﾊﾞｯﾌｧ[pc]"},
                                                                    {&b.kp, "ﾜｰｸﾊﾞｯﾌｧ[kp]"},
                                                                    {&b.zoku, "ﾜｰｸﾊﾞｯﾌｧ[zoku]"},
                                                                    {&b.ptr, "ﾜｰｸﾊﾞｯﾌｧ[ptr]"}};
    for (const auto& [buf, name] : bufs) {
        buf->reset(new (std::nothrow) int[static_cast<std::size_t>(pmax)]());
        if (!*buf) {
            dad_Error_Printf(12, -1, -1, "dad_SetuSet", __LINE__, name);
            return;
        }
    }
    int* sp = b.sp.get();
    int* pc = b.pc.get();
    int* kp = b.kp.get();
    int* zoku = b.zoku.get();
    int* ptr = b.ptr.get();

    // Phase 1: the vertical runs, grouped. Every walk is bounded by the node
    // count, so damaged links that form a cycle end.
    int g = 0, e = 0;
    bool overflow = false;
    const auto close_group = [&]() {
        if (pc[g] == 0) return true;
        if (g + 1 >= pmax) return false;
        ++g;
        sp[g] = e;
        pc[g] = 0;
        return true;
    };
    const auto append = [&](int node, int z, int p) {
        if (e >= pmax) return false;
        if (pc[g] == 0) kp[g] = node;
        zoku[e] = z;
        ptr[e] = p;
        ++e;
        ++pc[g];
        return true;
    };
    int ysteps = 0;
    for (int y = 0; y >= 0 && !overflow && ysteps++ < nodes;) {
        const T_kj_setten* row = ntb_setten(y);
        if (!row) break;
        int xsteps = 0;
        for (int x = y; x >= 0 && !overflow && xsteps++ < nodes;) {
            const T_kj_setten* col = ntb_setten(x);
            if (!col) break;
            int zsteps = 0;
            for (int z = x; z >= 0 && zsteps++ < nodes;) {
                const T_kj_setten* n = ntb_setten(z);
                if (!n) break;
                if (n->panelp >= 0 && !append(z, 1, n->panelp)) {
                    overflow = true;
                    break;
                }
                const int c = n->buzaic[1];
                const bool taken = c >= 0 && qor_colm_HMtype(0, c, 0) == 1;
                if (taken && !(e > 0 && zoku[e - 1] == 0 && ptr[e - 1] == c) && !append(z, 0, c)) {
                    overflow = true;
                    break;
                }
                if (!taken && !close_group()) {
                    overflow = true;
                    break;
                }
                z = n->nextz;
            }
            if (!overflow && !close_group()) overflow = true;
            x = col->nextx;
        }
        y = row->nexty;
    }
    if (overflow) {
        dad_Error_Printf(12, -1, -1, "dad_SetuSet", __LINE__, "ﾜｰｸﾊﾞｯﾌｧ", pmax);
        return;
    }

    // Phase 2: the sets.
    const T_fil_kanriL* entry = ntb_inp_entry(KJ_SETU_MEMNO);
    const int limit = entry ? entry->limit : 0;
    SetNames names;
    int r = 0;
    const auto open = [&](int rec, int node, int tier, const char* xn, const char* yn, int kind) {
        if (rec >= limit) {
            dad_Error_Printf(2, -1, -1, "dad_SetuSet", __LINE__, "節ﾃﾞｰﾀ", limit);
            return false;
        }
        QorResizeArray(kj_setu, rec, "kj_setu", "dad_SetuSet", __LINE__);
        setu_init(kj_setu[static_cast<std::size_t>(rec)], node, tier, xn, yn, kind);
        return true;
    };
    const auto add = [&](int rec, int kind, int index, int attr) {
        T_kj_setu& s = kj_setu[static_cast<std::size_t>(rec)];
        if (!setu_add(s, kind, index, attr)) return false;
        ++s.buzaic;
        return true;
    };
    for (int grp = 0; grp < g; ++grp) {
        const int foot = kp[grp];
        char xname[QOR_KAINAME_LEN] = {}, yname[QOR_KAINAME_LEN] = {};
        int line = -1;
        qor_KihTorNameGet(1, 0, foot, &line, xname);
        qor_KihTorNameGet(1, 1, foot, &line, yname);
        // The set is named after its first column, also when a panel zone
        // stands below it.
        const T_kj_hashirah* head = nullptr;
        int head_index = -1;
        for (int k = sp[grp]; k < sp[grp] + pc[grp]; ++k) {
            if (zoku[k] == 0) {
                head_index = ptr[k];
                head = ntb_hashirah(head_index);
                break;
            }
        }
        const int kind = head ? qor_colm_HMtype(0, head_index, 0) : 1;
        if (!open(r, foot, head ? head->setsuno[0] : 0, xname, yname, kind)) return;
        names.make_unique(r);
        int cur = r;
        for (int k = sp[grp]; k < sp[grp] + pc[grp]; ++k) {
            if (zoku[k] == 1) {
                if (!add(cur, 1, ptr[k], 0)) break;
                continue;
            }
            const int ci = ptr[k];
            const T_kj_hashirah* c = ntb_hashirah(ci);
            if (!c) continue;
            if (c->setsuno[1] == c->setsuno[0]) {
                if (!add(cur, 0, ci, 0)) break;
                continue;
            }
            if (cur >= limit) {
                dad_Error_Printf(2, -1, -1, "dad_SetuSet", __LINE__, "節ﾃﾞｰﾀ", limit);
                return;
            }
            if (!add(cur, 0, ci, 1)) break;
            const int ckind = qor_colm_HMtype(0, ci, 0);
            const int mid = c->midsetsuno;
            if (c->nj == 2 && mid != -1 && mid != c->setsuno[0] && mid != c->setsuno[1]) {
                if (!open(cur + 1, foot, mid, xname, yname, ckind)) return;
                ++cur;
                add(cur, 0, ci, 3);
            }
            if (!open(cur + 1, foot, c->setsuno[1], xname, yname, ckind)) return;
            ++cur;
            add(cur, 0, ci, 2);
            names.make_unique(cur);
        }
        r = cur + 1;
    }

    // Phase 3: the count and the order by tier, then foot node.
    if (T_fil_kanriL* w = inp_kanri.at(KJ_SETU_MEMNO)) w->yuk = r;
    const bool trace = QOR_DB_CHK(3);
    if (trace) dump(r, "before sort");
    if (r < 2) {
        if (trace) dump(r, "after sort");
        return;
    }
    T_kj_setu* first = &kj_setu[0];
    qor::stable_sort(first, first + r, [](const T_kj_setu& a, const T_kj_setu& c) {
        if (a.setuno != c.setuno) return a.setuno < c.setuno ? -1 : 1;
        return a.basesetno < c.basesetno ? -1 : (a.basesetno > c.basesetno ? 1 : 0);
    });
    if (trace) dump(r, "after sort");
}

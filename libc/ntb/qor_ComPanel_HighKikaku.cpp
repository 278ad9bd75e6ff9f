// qor_ComPanel_HighKikaku: the standard of a panel zone, the higher of its
// columns' and its rigid beams' strength.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"

namespace {
// A standard with its steel code, related code, strength and standard group.
struct Grade {
    int kikaku = 0, kcode = 0, rel = 0, strength = 0, group = 0;
};

Grade grade_of(int kikaku, int kcode)
{
    Grade g;
    g.kikaku = kikaku;
    g.kcode = kcode;
    qor_filkikgaibu_relattr(kcode, kikaku, &g.rel, &g.strength);
    qor_kzshape_group(_KQ(kcode, _KZM), &g.group);
    return g;
}

const T_kj_hashiralist* list_of(int colm)
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    return c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
}
}  // namespace

int qor_ComPanel_HighKikaku(int pzno, int mode, int* kik)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "-- pzno(%d)\n", pzno);
        qor_printf(2, __FILE__, __LINE__, "-- mode(%d)\n", mode);
    }
    *kik = 0;
    int ucolm = -1, dcolm = -1, colm = -1;
    const int node = qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
    if (trace) qor_printf(1, __FILE__, __LINE__, "--- colmU,colmD,colm=%d %d %d\n", ucolm, dcolm, colm);
    const int side = mode % 10;
    // Column side: the lower column, replaced by a stronger upper one.
    Grade column;
    bool have_column = false;
    if (side == 1 || side == 2) {
        for (const int c : {dcolm, ucolm}) {
            const T_kj_hashiralist* l = list_of(c);
            if (l == nullptr) continue;
            const Grade g = grade_of(l->kikaku, l->kcode);
            if (!have_column || (g.strength != 0 && column.strength != 0 && g.strength > column.strength)) column = g;
            have_column = true;
        }
    }
    // Beam side: the strongest rigid beam ending at the node.
    Grade beam;
    bool have_beam = false;
    if (side == 0 || side == 2) {
        if (const T_kj_setten* s = ntb_setten(node); s != nullptr) {
            for (int i = 0; i < 8; ++i) {
                const int hari = s->buzaig[i];
                T_kj_harih* h = ntb_harih(hari);
                if (h == nullptr) continue;
                int end = -1;
                if (h->sesk[1] == node) end = 1;
                else if (h->sesk[0] == node) end = 0;
                const T_kj_harilist* l = ntb_harilist(h->glist);
                if (trace) qor_printf(2, __FILE__, __LINE__, "--- nc=%d ichi=%d\n", hari, end);
                if (end < 0 || l == nullptr) continue;
                const int fix = qor_fixorpin(hari, end);
                if (fix < 1 || fix > 3) continue;
                const int pos = qor_harijnt_LCR(hari, h->glist, end);
                const int kcode = pos >= 0 && pos <= 2 ? l->su[pos].kcode : 0;
                const Grade g = grade_of(l->kikaku[0][end == 0 ? 0 : 2], kcode);
                if (trace) {
                    qor_printf(2, __FILE__, __LINE__, "--- kikaku[%d]=%d\n", i, g.kikaku);
                    qor_printf(2, __FILE__, __LINE__, "--- kikStrong[%d]=%d\n", i, g.strength);
                }
                if (!have_beam || g.strength > beam.strength) beam = g;
                have_beam = true;
                h->StrongHari[end] = g.strength > column.strength ? 1 : 0;
                if (trace)
                    qor_printf(2, __FILE__, __LINE__, "--- kj_harih[%d].StrongHari[%d] = %d\n", hari, end, h->StrongHari[end]);
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "--- kikStrong=C%d G%d\n", column.strength, beam.strength);
    const bool beams_win = have_beam && column.strength < beam.strength;
    const Grade& win = beams_win ? beam : column;
    *kik = win.rel;
    if (mode / 10 % 10 == 1) {
        // In the governing column's group.
        if (const T_kj_hashiralist* gl = list_of(colm); gl != nullptr) {
            int ggroup = 0;
            qor_kzshape_group(_KQ(gl->kcode, _KZM), &ggroup);
            if (win.group == ggroup) {
                *kik = win.kikaku;
            } else {
                const int k = qor_kik_relback(gl->kcode, *kik);
                *kik = k != 50 ? k : gl->kikaku;
            }
        }
    }
    QOR_DB_OUT;
    return 0;
}

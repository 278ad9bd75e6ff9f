// The member lists of the nodes: the columns ending and starting at each
// node, the beams leaving it with their directions, and its panel zone.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {
constexpr double kDir = 0.01;  // a plan component above this gives a direction
constexpr double kAxis = static_cast<double>(0.1f);

// Enters a column at entry e (0 ending, 1 starting) of a node; a main column
// already there stays, a stud gives way.
void enter_column(int node, int e, int column, int kind)
{
    T_kj_setten* s = ntb_setten(node);
    if (s == nullptr) return;
    if (s->buzsyuc[e] != 0 && s->buzsyuc[e] != 2) return;
    s->buzsyuc[e] = static_cast<std::int16_t>(kind);
    s->buzaic[e] = column;
}

void trace_nodes()
{
    const auto nodes = QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO));
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const T_kj_setten& s = nodes[n];
        qor_printf(1, __FILE__, __LINE__, " setten(%d)->buzsyuc,buzaic = 0:[%d, %d], 1:[%d, %d] \n",
                   static_cast<int>(n), s.buzsyuc[0], s.buzaic[0], s.buzsyuc[1], s.buzaic[1]);
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const T_kj_setten& s = nodes[n];
        qor_printf(1, __FILE__, __LINE__, " [ 0:始点, 1:終点 ] \n");
        for (int i = 0; i < 8; ++i) qor_printf(1, __FILE__, __LINE__, " %d", qor::rec::flag_bit(s.dir, i) ? 1 : 0);
        qor_printf(1, __FILE__, __LINE__, " [ 0:+X 1:+X+Y 2:+Y 3:-X+Y 4:-X 5:-X-Y 6:-Y 7:+X-Y ] \n");
        for (int i = 0; i < 8; ++i) qor_printf(1, __FILE__, __LINE__, " %d", s.buzsyug[i]);
        qor_printf(1, __FILE__, __LINE__, " [ >=0 : 配置P, < 0 : なし ] \n");
        for (int i = 0; i < 8; ++i) qor_printf(1, __FILE__, __LINE__, " %d", s.buzaig[i]);
        qor_printf(1, __FILE__, __LINE__, "\n");
    }
}
// The node-list code of a beam of OK type ok in direction class cls leaving
// the node along (dx, dy); -1 for a class that is not entered by direction.
int direction_code(int cls, int ok, double dx, double dy)
{
    const int base = 10 * ok;
    switch (cls) {
    case 1: case 4: case 11: case 14: return base + (dx > kDir ? 0 : 4);
    case 2: case 5: case 12: case 15: return base + (dy > kDir ? 2 : 6);
    case 0: case 7: case 10: {
        // Within 0.1 of an axis the beam runs along that axis (Y when it is
        // within 0.1 of both); the diagonal codes apply only beyond.
        if (std::fabs(dx) <= kAxis) return base + (dy > kDir ? 2 : 6);
        if (std::fabs(dy) <= kAxis) return base + (dx > kDir ? 0 : 4);
        int code = -1;
        if (dx > kDir && dy > kDir) code = base + 1;
        if (dx < -kDir && dy > kDir) code = base + 3;
        if (dx < -kDir && dy < -kDir) code = base + 5;
        if (dx > kDir && dy < -kDir) code = base + 7;
        return code;
    }
    default: return -1;
    }
}
}  // namespace

void dad_ComSetten_XRec(int beam, int xrec[2])
{
    xrec[0] = xrec[1] = -1;
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        const int f = qor_fixorpin(beam, i);
        if (f != 0 && f != 4) continue;
        const std::int32_t* tor = i == 0 ? h->storif : h->etorif;
        if (tor[0] != 1 && tor[0] != 2) continue;
        if (tor[1] < 0) continue;
        const T_kj_hashirah* c = ntb_hashirah(tor[1]);
        if (c == nullptr || c->xc == 0) continue;
        for (int k = 0; k < c->xc; ++k) {
            const T_kj_kousa* x = QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), c->xbuzaip + k);
            if (x == nullptr) break;
            if (x->syu == 4 && x->haichip == beam) {
                xrec[i] = c->xbuzaip + k;
                break;
            }
        }
    }
}

int dad_ComSetten_beam(int beam, DadNodeEntry out[2])
{
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr) return 0;
    const int cls = h->torip[0];
    const int ok = qor_hari_OKtype(0, beam);
    int xrec[2];
    dad_ComSetten_XRec(beam, xrec);
    const double dx = h->zahyo[1][0] - h->zahyo[0][0];
    const double dy = h->zahyo[1][1] - h->zahyo[0][1];
    const bool oblique = cls == 0 || cls == 7 || cls == 10;
    int n = 0;
    for (int e = 0; e < 2; ++e) {
        if (!qor::rec::flag_bit(h->buzaiflg[0], e)) continue;
        if (h->inptorif[e][0] == 2 || xrec[e] != -1) continue;
        if (oblique && cls == 0 && h->inptorif[e][0] != 1) {
            const std::int32_t* tor = e == 0 ? h->storif : h->etorif;
            const bool on_member = tor[0] == 1 || tor[0] == 2 || tor[0] == 9;
            if (!on_member || h->sesk[e] == -1) continue;
        }
        const double sx = e == 0 ? dx : -dx;
        const double sy = e == 0 ? dy : -dy;
        const int code = direction_code(cls, ok, sx, sy);
        if (code < 0) return 0;
        out[n++] = {h->sesk[e], code, e};
    }
    return n;
}

int dad_ComSetten(const DadSlotSearch& slot)
{
    QOR_DB_IN;
    for (T_kj_setten& s : QorValid(kj_setten, ntb_inp_entry(KJ_SETTEN_MEMNO))) {
        for (int i = 0; i < 8; ++i) {
            s.buzsyug[i] = 0;
            s.buzaig[i] = -1;
        }
        s.buzsyuc[0] = s.buzsyuc[1] = 0;
        s.buzaic[0] = s.buzaic[1] = -1;
        s.panelp = -1;
        s.dir = 0;
        s.carried = -1;
    }
    const auto columns = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int c = static_cast<int>(i);
        const T_kj_hashirah& col = columns[i];
        const int kind = qor_colm_HMtype(0, c, -1);
        if (qor::rec::flag_bit(col.buzaiflg, 0)) enter_column(col.sesk[0], 1, c, kind);
        if (qor::rec::flag_bit(col.buzaiflg, 1)) enter_column(col.sesk[1], 0, c, kind);
        dad_NodeColmPntrt(c);
    }
    const int beams = slot ? static_cast<int>(QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size()) : 0;
    for (int b = 0; b < beams; ++b) {
        DadNodeEntry entries[2];
        const int n = dad_ComSetten_beam(b, entries);
        for (int i = 0; i < n; ++i) {
            int k = -1;
            if (slot(b, entries[i].node, &k) != 0) break;
            T_kj_setten* s = ntb_setten(entries[i].node);
            if (s == nullptr || k < 0 || k > 7) break;
            qor_bit(entries[i].end == 0 ? '0' : '1', &s->dir, static_cast<unsigned>(k));
            s->buzsyug[k] = static_cast<std::int16_t>(entries[i].code);
            s->buzaig[k] = b;
        }
    }
    const auto zones = QorValid(kj_panelz, ntb_inp_entry(KJ_PANELZH_MEMNO));
    for (std::size_t z = 0; z < zones.size(); ++z) {
        if (T_kj_setten* s = ntb_setten(zones[z].settenp)) s->panelp = static_cast<int>(z);
    }
    if (QOR_DB_CHK(3)) trace_nodes();
    QOR_DB_OUT;
    return 0;
}

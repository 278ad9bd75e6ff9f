// Grid-line values of columns and the crossing frames they are measured in.
#include "dadc/dad_touri.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_vector.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_column.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTol01 = 0.10000000149011612;
constexpr double kTol0001 = 0.0010000000474974513;

// The table of a grid-line kind.
enum class Table { KihX, KihY, SubX, SubY, Nan, SubNan, None };

// Reads the value set of direction d from record idx of a table; false when
// the table does not hold it.
bool read_set(Table t, int idx, int d, int soto[2], double val[2], double cgval[2], std::uint8_t bit[2])
{
    const auto put = [&](int s, double v, double cg, std::uint8_t b) {
        soto[d] = s;
        val[d] = v;
        cgval[d] = cg;
        bit[d] = b;
        return true;
    };
    switch (t) {
    case Table::KihX:
    case Table::KihY: {
        const T_kj_kihtouri* r = t == Table::KihX ? QorValidAt(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO), idx)
                                                  : QorValidAt(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO), idx);
        return r && put(r->sotoflg[0], r->value, r->colmzure, r->zoku);
    }
    case Table::SubX:
    case Table::SubY: {
        const T_kj_subtouri* r = t == Table::SubX ? QorValidAt(kj_subtourix, ntb_inp_entry(KJ_SUBTOURIX_MEMNO), idx)
                                                  : QorValidAt(kj_subtouriy, ntb_inp_entry(KJ_SUBTOURIY_MEMNO), idx);
        return r && put(r->colmsgn, r->value, r->colmzure, r->zoku);
    }
    case Table::Nan:
    case Table::SubNan: {
        const T_kj_nantouri* r = t == Table::Nan ? QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), idx)
                                                 : QorValidAt(kj_subnantouri, ntb_inp_entry(KJ_SUBNANTOURI_MEMNO), idx);
        return r && put(r->soto1, r->kabezure, r->colmzure, r->zoku);
    }
    default: return false;
    }
}

// The table of a reference-line kind.
Table ref_table(int kind)
{
    switch (kind) {
    case 0: return Table::KihY;
    case 1: return Table::KihX;
    case 10: return Table::SubY;
    case 11: return Table::SubX;
    case 2: return Table::Nan;
    case 12: return Table::SubNan;
    default: return Table::None;
    }
}

const T_kj_nantouri* slanted(int kind, int idx)
{
    if (kind == 2) return QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), idx);
    if (kind == 12) return QorValidAt(kj_subnantouri, ntb_inp_entry(KJ_SUBNANTOURI_MEMNO), idx);
    return nullptr;
}

// The direction vector of a reference line; false for a kind without one.
bool ref_vector(int kind, int idx, ZxVector2d* v)
{
    if (kind == 0 || kind == 10) {
        *v = {1.0, 0.0};
        return true;
    }
    if (kind == 1 || kind == 11) {
        *v = {0.0, 1.0};
        return true;
    }
    const T_kj_nantouri* n = slanted(kind, idx);
    if (!n) return false;
    zx_unit_vector2d({n->sxy[0], n->sxy[1]}, {n->exy[0], n->exy[1]}, v);
    return true;
}

ZxPoint2d foot(const T_kj_hashirah& c) { return {c.zahyo[0][0], c.zahyo[0][1]}; }

}  // namespace

void dad_GetTouriValue(int txflg, int txp, int tyflg, int typ, int soto[2], double val[2], double cgval[2],
                       std::uint8_t bit[2])
{
    if (txp >= 0) {
        const Table t = txflg == 12 ? Table::Nan : txflg == 15 ? Table::SubNan : txflg == 2 ? Table::KihX : Table::SubX;
        read_set(t, txp, 0, soto, val, cgval, bit);
    }
    if (typ >= 0) {
        const Table t = tyflg == 11 ? Table::Nan : tyflg == 14 ? Table::SubNan : tyflg == 1 ? Table::KihY : Table::SubY;
        read_set(t, typ, 1, soto, val, cgval, bit);
    }
}

int dad_GetZkTouriValue(const int tflg[2], const int tp[2], int tno[2], int sflg[2], int soto[2], double val[2],
                        double cgval[2], std::uint8_t bit[2])
{
    for (int d = 0; d < 2; ++d) {
        soto[d] = sflg[d] = 0;
        val[d] = cgval[d] = 0.0;
        bit[d] = 0;
    }
    if (tp[0] < 0 || tp[1] < 0) return 1;
    tno[0] = tno[1] = -1;
    for (int k = 0; k < 2; ++k) {
        if (tflg[k] == 0 || tflg[k] == 10) tno[k] = 1;
        if (tflg[k] == 1 || tflg[k] == 11) tno[k] = 0;
    }
    for (int k = 0; k < 2; ++k) {
        if (tflg[k] != 2 && tflg[k] != 12) continue;
        const T_kj_nantouri* n = slanted(tflg[k], tp[k]);
        if (!n) return 1;
        const int o = tno[1 - k];
        tno[k] = n->hoko != 0 ? (o == 0 ? 1 : 0) : (o != 1 ? 1 : 0);
    }
    if (tno[0] < 0 || tno[1] < 0) return 1;
    for (int j = 0; j < 2; ++j) {
        const int d = tno[j];
        if (read_set(ref_table(tflg[j]), tp[j], d, soto, val, cgval, bit)) {
            sflg[d] = 1;
        } else {
            soto[d] = 0;
            val[d] = cgval[d] = 0.0;
            bit[d] = 0;
            sflg[d] = 0;
        }
    }
    return 0;
}

int dad_GetZkTouriValueChk(const int tflg[2], const int tp[2], const int soto[2], const double /*val*/[2],
                           const double cgval[2], const std::uint8_t bit[2])
{
    if (tflg[0] % 10 != 2 || tflg[1] % 10 != 2) return 0;
    const T_kj_nantouri* a = slanted(tflg[0], tp[0]);
    const T_kj_nantouri* b = slanted(tflg[1], tp[1]);
    if (!a || !b) return 0;
    const auto near = [](const double* p, const double* q) {
        return std::fabs(p[0] - q[0]) <= kTol01 && std::fabs(p[1] - q[1]) <= kTol01;
    };
    const bool s = near(a->sxy, b->sxy) || near(a->exy, b->exy);
    if ((a->hoko == 0) != (b->hoko == 0)) return 0;
    bool applies = false;
    for (int j = 0; j < 2; ++j) {
        std::uint8_t f = bit[j];
        if (qor_bit('?', &f, 0) || qor_bit('?', &f, 2) || (qor_bit('?', &f, 1) && std::fabs(cgval[j]) > kTol01))
            applies = true;
    }
    if (!applies) return 0;
    ZxVector2d u{}, v{};
    ref_vector(tflg[0], tp[0], &u);
    ref_vector(tflg[1], tp[1], &v);
    if (!s) v = {-v.x, -v.y};
    double angle = 0.0;
    zx_signed_angle2d(u, v, &angle);
    angle = std::fabs(angle);
    const double lo = std::numbers::pi / 2 - kTol0001;
    const double hi = std::numbers::pi / 2 + kTol0001;
    if (angle < lo) return soto[0] == soto[1] ? 1 : 0;
    if (angle <= hi && !s) return 0;
    return soto[0] != soto[1] ? 1 : 0;
}

int dad_GetColmZkTouriVal(int colm, const int tno[2], ZxPoint2d* xten, ZxVector2d* xvec, ZxPoint2d* yten,
                          ZxVector2d* yvec)
{
    *xten = *yten = *xvec = *yvec = {0.0, 0.0};
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (!c) return 1;
    ZxVector2d slot[2] = {};
    for (int i = 0; i < 2; ++i) {
        ZxVector2d v{};
        if (tno[i] < 0 || tno[i] > 1 || !ref_vector(c->zktoriflg[i], c->zktorip[i], &v)) return 1;
        slot[tno[i]] = v;
    }
    *xten = *yten = foot(*c);
    *xvec = slot[0];
    *yvec = slot[1];
    return 0;
}

int dad_GetColmTouriValK(int colm, int line, ZxPoint2d* xten, ZxVector2d* xvec, ZxPoint2d* yten, ZxVector2d* yvec)
{
    *xten = *yten = *xvec = *yvec = {0.0, 0.0};
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const T_kj_inpline* l = line >= 0 ? QorValidAt(kj_inpline, ntb_inp_entry(KJ_INPLINE_MEMNO), line) : nullptr;
    if (!c || !l) return 1;
    *xten = *yten = foot(*c);
    ZxVector2d u{};
    zx_unit_vector2d({l->new_line[0][0], l->new_line[0][1]}, {l->new_line[1][0], l->new_line[1][1]}, &u);
    if (std::fabs(l->point[0][0] - l->point[1][0]) <= kTol01) {
        *xvec = u.y < 0.0 ? ZxVector2d{-u.x, -u.y} : u;
        *yvec = {1.0, 0.0};
    } else {
        *yvec = u.x < 0.0 ? ZxVector2d{-u.x, -u.y} : u;
        *xvec = {0.0, 1.0};
    }
    return 0;
}

int dad_GetColmTouriValS(int colm, const int izoku[2], const int isoto[2], const double fval[2],
                         const double fcgval[2], const std::uint8_t tbit[2], ZxPoint2d xline[2], ZxPoint2d yline[2])
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_setten* b = c ? ntb_setten(c->sesk[0]) : nullptr;
    if (!c || c->sesk[0] < 0 || !b) return 1;
    const ZxPoint2d s = foot(*c);
    struct Line {
        ZxPoint2d end;
        int kind;
        double angle;
    };
    Line lines[4] = {};
    int n = 0;
    const int neighbours[4] = {b->nextx, b->nexty, b->nextr[0], b->nextr[1]};
    for (int j = 0; j < 4; ++j) {
        const T_kj_setten* nb = neighbours[j] >= 0 ? ntb_setten(neighbours[j]) : nullptr;
        if (!nb) continue;
        double d = 0.0;
        int close = 0;
        zx_dist2d_tol(s.x, s.y, nb->xy2[0], nb->xy2[1], kTol01, &d, &close);
        if (close) continue;
        lines[n++] = {{nb->xy2[0], nb->xy2[1]}, j % 2 == 0 ? 1 : 2, 0.0};
    }
    const auto give = [&](const Line& l, bool* have_x, bool* have_y) {
        ZxPoint2d* out = l.kind == 1 ? yline : xline;
        out[0] = s;
        out[1] = l.end;
        (l.kind == 1 ? *have_y : *have_x) = true;
    };
    bool have_x = false, have_y = false;
    if (n < 2) return 1;
    if (n == 2) {
        if (lines[0].kind == lines[1].kind) return 1;
        give(lines[0], &have_x, &have_y);
        give(lines[1], &have_x, &have_y);
        return 0;
    }
    int code = 0;
    qor_GetColmKaitenC(tbit[0], tbit[1], isoto, &code);
    double ido[2] = {0.0, 0.0};
    qor_GetColmIdoC(colm, code, ido);
    ZxPoint2d centre{s.x - ido[0], s.y - ido[1]};
    if (izoku[0] >= 1 && izoku[0] <= 3) {
        const double v = izoku[0] == 1 ? fval[0] : fcgval[0];
        if (isoto[0] == 1) centre.x += v;
        if (isoto[0] == -1) centre.x -= v;
    }
    if (izoku[1] >= 1 && izoku[1] <= 3) {
        const double v = izoku[1] == 1 ? fval[1] : fcgval[1];
        if (isoto[1] == -1) centre.y += v;
        if (isoto[1] == 1) centre.y -= v;
    }
    for (int k = 0; k < n; ++k) {
        double deg360 = 0.0;
        int status = 0;
        zxa206(centre.x, centre.y, s.x, s.y, lines[k].end.x, lines[k].end.y, kTol01, &lines[k].angle, &deg360,
               &status);
        if (std::fabs(lines[k].angle) <= kTol01) give(lines[k], &have_x, &have_y);
    }
    const auto open = [&](const Line& l) { return l.kind == 1 ? !have_y : !have_x; };
    const Line* p = nullptr;
    const Line* m = nullptr;
    for (int k = 0; k < n; ++k) {
        const Line& l = lines[k];
        if (!open(l)) continue;
        if (l.angle > 0.0 && (!p || l.angle < p->angle - kTol01)) p = &l;
        if (l.angle <= 0.0 && (!m || l.angle > m->angle + kTol01)) m = &l;
    }
    if (p && m && p->kind != m->kind) {
        give(*p, &have_x, &have_y);
        give(*m, &have_x, &have_y);
    } else if (p && m) {
        give(p->angle <= std::fabs(m->angle) + kTol01 ? *p : *m, &have_x, &have_y);
    } else if (p || m) {
        give(p ? *p : *m, &have_x, &have_y);
    }
    return have_x && have_y ? 0 : 1;
}

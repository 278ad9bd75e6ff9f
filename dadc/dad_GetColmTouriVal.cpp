// The grid-line values of a column, recomputed at the column's real
// position: the two grid lines offset by their values, crossed, and the
// crossing measured from the column's start point.
#include "dadc/dad_touri.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kTol01 = 0.10000000149011612;
constexpr double kTol0001 = 0.0010000000474974513;

bool is_zero(double v) { return v >= -kTol01 && v <= kTol01; }

}  // namespace

int dad_GetColmTouriVal(int inpp, int colm, int tkflg[2], int tsoto[2], double tval[2], double tcgval[2],
                        std::uint8_t tbit[2])
{
    qor_printf(1, __FILE__, __LINE__, " >>> colm(%d)\n", colm);
    int soto[2] = {0, 0};
    double val[2] = {0.0, 0.0}, cgval[2] = {0.0, 0.0};
    std::uint8_t bit[2] = {0, 0};
    int tno[2] = {0, 0};
    int thosei[2] = {0, 0};
    const auto finish = [&](int ret) {
        for (int d = 0; d < 2; ++d) {
            tsoto[d] = soto[d];
            tval[d] = val[d];
            tcgval[d] = cgval[d];
            tbit[d] = bit[d];
        }
        qor_printf(1, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
        return ret;
    };
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (!c) return finish(0);
    const bool normal = c->zktoriflg[0] == -1 || c->zktoriflg[1] == -1;
    if (normal) {
        dad_GetTouriValue(c->torip[2], c->torip[3], c->torip[0], c->torip[1], soto, val, cgval, bit);
        tkflg[0] = tkflg[1] = 1;
    } else {
        const int flg[2] = {c->zktoriflg[0], c->zktoriflg[1]};
        const int tp[2] = {c->zktorip[0], c->zktorip[1]};
        qor_printf(1, __FILE__, __LINE__, " -N- zktflg=(%d, %d)\n", flg[0], flg[1]);
        qor_printf(1, __FILE__, __LINE__, " -N- zktp  =(%d, %d)\n", tp[0], tp[1]);
        if (dad_GetZkTouriValue(flg, tp, tno, tkflg, soto, val, cgval, bit) != 0) {
            dad_Error_Printf(121, 0, inpp, "dad_GetColmTouriVal", __LINE__, tno[0], tno[1]);
            return finish(0);
        }
        qor_printf(1, __FILE__, __LINE__, " -N- tkflg  =(%d, %d)\n", tkflg[0], tkflg[1]);
        qor_printf(1, __FILE__, __LINE__, " -N- tno    =(%d, %d)\n", tno[0], tno[1]);
        const T_kj_inphashira* in = QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), inpp);
        if (in && in->ichicode == 0 && in->hanteny <= 0 && is_zero(in->refpt[0]) && is_zero(in->refpt[1]) &&
            dad_GetZkTouriValueChk(flg, tp, soto, val, cgval, bit) != 0)
            dad_Error_Printf(122, 0, inpp, "dad_GetColmTouriVal", __LINE__, colm);
        thosei[0] = flg[0];
        thosei[1] = flg[1];
        if (tno[0] == 1 && tno[1] == 0) {
            std::swap(thosei[0], thosei[1]);
            qor_printf(1, __FILE__, __LINE__, "thosei反転\n");
        }
        qor_printf(1, __FILE__, __LINE__, " -N- thosei =(%d, %d)\n", thosei[0], thosei[1]);
    }

    int izoku[2] = {0, 0};
    double value[2] = {0.0, 0.0};
    for (int d = 0; d < 2; ++d) {
        std::uint8_t f = bit[d];
        if (qor_bit('?', &f, 0)) {
            izoku[d] = 1;
            value[d] = val[d];
        } else if (qor_bit('?', &f, 1)) {
            izoku[d] = 2;
            value[d] = cgval[d];
        } else if (qor_bit('?', &f, 2)) {
            izoku[d] = 3;
            value[d] = cgval[d];
        }
    }
    qor_printf(1, __FILE__, __LINE__, " --- izoku  =(%d, %d)\n", izoku[0], izoku[1]);
    qor_printf(1, __FILE__, __LINE__, " --- value  =(%.1f, %.1f)\n", value[0], value[1]);
    if ((izoku[0] == 0 && izoku[1] == 0) || (is_zero(value[0]) && is_zero(value[1]))) return finish(0);

    const ZxPoint2d sten{c->zahyo[0][0], c->zahyo[0][1]};
    qor_printf(1, __FILE__, __LINE__, " --- sten=(%.1f, %.1f)\n", sten.x, sten.y);
    ZxPoint2d xten{}, yten{};
    ZxVector2d xvec{}, yvec{};
    if (!normal) {
        if (dad_GetColmZkTouriVal(colm, tno, &xten, &xvec, &yten, &yvec) != 0) return finish(0);
        qor_printf(1, __FILE__, __LINE__, " -N- xten=(%.1f, %.1f)\n", xten.x, xten.y);
    } else {
        int ips = 0, ilp = -1;
        const auto lines = QorValid(kj_inpline, ntb_inp_entry(KJ_INPLINE_MEMNO));
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const T_kj_inpline& line = lines[l];
            if (std::fabs(line.new_line[0][2] - c->zahyo[0][2]) > kTol01) continue;
            int code = 0;
            zx_point_on_seg2d(sten.x, sten.y, line.new_line[0][0], line.new_line[0][1], line.new_line[1][0],
                              line.new_line[1][1], kTol01, &code);
            if (code == 1) {
                ips = 1;
                ilp = static_cast<int>(l);
                break;
            }
            if (code == 2) {
                ips = 2;
                ilp = static_cast<int>(l);
            }
        }
        qor_printf(1, __FILE__, __LINE__, " --- ips(%d), ilp(%d)\n", ips, ilp);
        if (ips == 1) {
            std::uint8_t flags = c->buzaiflg;
            if (!qor_bit('?', &flags, 0)) return finish(0);
            ZxPoint2d xline[2] = {}, yline[2] = {};
            if (dad_GetColmTouriValS(colm, izoku, soto, val, cgval, bit, xline, yline) != 0) return finish(0);
            xten = xline[0];
            zx_unit_vector2d(xline[0], xline[1], &xvec);
            if (xvec.y < 0.0) xvec = {-xvec.x, -xvec.y};
            yten = yline[0];
            zx_unit_vector2d(yline[0], yline[1], &yvec);
            if (yvec.x < 0.0) yvec = {-yvec.x, -yvec.y};
            qor_printf(1, __FILE__, __LINE__, " -S- xten=(%.1f, %.1f)\n", xten.x, xten.y);
        } else if (ips == 2) {
            if (dad_GetColmTouriValK(colm, ilp, &xten, &xvec, &yten, &yvec) != 0) return finish(0);
            qor_printf(1, __FILE__, __LINE__, " -K- xten=(%.1f, %.1f)\n", xten.x, xten.y);
        } else {
            return finish(0);
        }
    }
    ZxPoint2d xtp = xten, ytp = yten;
    if (!is_zero(value[0])) zx_move_point2d(xten, xvec, 1, 0.0, soto[0] == 1 ? -value[0] : value[0], &xtp);
    if (!is_zero(value[1])) zx_move_point2d(yten, yvec, 1, 0.0, soto[1] == 1 ? -value[1] : value[1], &ytp);
    qor_printf(1, __FILE__, __LINE__, " --- xtp=(%.1f, %.1f)\n", xtp.x, xtp.y);
    qor_printf(1, __FILE__, __LINE__, " --- ytp=(%.1f, %.1f)\n", ytp.x, ytp.y);
    ZxPoint2d cten{};
    int parallel = 0;
    zx_line_intersect_pd2d(xtp, xvec, ytp, yvec, kTol0001, &cten, &parallel);
    if (parallel) return finish(0);
    qor_printf(1, __FILE__, __LINE__, " --- cten=(%.1f, %.1f)\n", cten.x, cten.y);

    const double dx = cten.x - sten.x;
    const double dy = cten.y - sten.y;
    if (izoku[0] == 1) {
        val[0] = soto[0] == -1 ? -dx : dx;
    } else if (izoku[0] == 2 || izoku[0] == 3) {
        if (is_zero(cgval[0]) && thosei[0] % 10 == 2) soto[0] = 1;
        cgval[0] = soto[0] == -1 ? -dx : dx;
    }
    if (izoku[1] == 1) {
        val[1] = soto[1] == 1 ? -dy : dy;
    } else if (izoku[1] == 2 || izoku[1] == 3) {
        if (is_zero(cgval[1]) && thosei[1] % 10 == 2) soto[1] = 1;
        cgval[1] = soto[1] == 1 ? -dy : dy;
    }
    return finish(1);
}

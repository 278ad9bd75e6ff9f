// buh_colm_pzcolmUS: the column whose section a panel zone takes.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"

namespace {

constexpr double kThickTol = 0.1;

int steel_code(int colm)
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    return l != nullptr ? l->kcode : -1;
}

// The governing wall thickness of a column: the first of qor_KZcolm's two,
// unless it is thinner than the second by more than the tolerance.
double thickness(int colm)
{
    double b = 0, h = 0, c = 0, t1 = 0, t2 = 0;
    int loop = 0;
    qor_KZcolm(colm, &b, &h, &c, &t1, &t2, &loop);
    return t1 < t2 - kThickTol ? t2 : t1;
}

int shape(int kzcode)
{
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(kzcode, &syu, &kjo, &mai);
    return kjo;
}

}  // namespace

void buh_colm_pzcolmUS(int ucolm, int dcolm, int* colm)
{
    int r = -1;
    if (ucolm < 0 && dcolm < 0) {
        qor_printf(1, __FILE__, __LINE__, "buh_colm_pzcolmUS: PG ERROR 柱上下:-1\n");
    } else if (ucolm < 0 || dcolm < 0) {
        r = ucolm < 0 ? dcolm : ucolm;
    } else {
        r = dcolm;
        const int ku = steel_code(ucolm);
        const int kd = steel_code(dcolm);
        const int form = shape(ku);
        if (ku >= 0 && kd >= 0 && qor_kouzaiQ(ku, 4) == qor_kouzaiQ(kd, 4) && form == shape(kd) &&
            (form == 1 || form == 2 || form == 3 || form == 32))
            r = thickness(ucolm) < thickness(dcolm) - kThickTol ? dcolm : ucolm;
    }
    if (colm != nullptr) *colm = r;
}

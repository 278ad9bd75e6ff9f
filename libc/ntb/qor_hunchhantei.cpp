// qor_hunchhantei: an input diaphragm at a beam end against the list haunch.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kHaunchDia = 5;  // input diaphragm kind that a haunch replaces

// Whether the list haunch type covers flange ud (0 upper) at end se.
bool covers(int hantype, int se, int ud)
{
    if (ud == 0) return se == 0 ? (hantype == 1 || hantype == 3 || hantype == 23) : (hantype == 2 || hantype == 3);
    return se == 0 ? (hantype == 11 || hantype == 13) : (hantype == 12 || hantype == 13 || hantype == 23);
}
}  // namespace

// *dtype is the input diaphragm kind of the flange. A kind-5 diaphragm gives
// way (-1) where the list haunch covers the flange; at the upper flange also
// (-2) when the lower flange has kind 5 and no lower haunch. Then *dtype 0.
int qor_hunchhantei(int inph, int se, int ud, int listp, int* dtype)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, " >>> listp = %d, inph = %d, se = %d, ud = %d\n", listp, inph, se, ud);
    *dtype = 0;
    int ret = 0;
    const T_kj_inphari* in = (se == 0 || se == 1) && (ud == 0 || ud == 1) ? ntb_inphari(inph) : nullptr;
    if (in != nullptr) {
        *dtype = in->dia[se][ud][0];
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- 入力詳細ﾀﾞｲﾔ = %d\n", *dtype);
        if (*dtype == kHaunchDia) {
            const T_kj_harilist* g = ntb_harilist(listp);
            const int hantype = g != nullptr ? g->htype : 0;
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, " --- hantype = %d\n", hantype);
                qor_printf(2, __FILE__, __LINE__, " --- kj_inphari[%d].dia = %d, %d\n", inph, in->dia[se][0][0],
                           in->dia[se][1][0]);
            }
            if (covers(hantype, se, ud)) {
                *dtype = 0;
                ret = -1;
                if (trace) qor_printf(2, __FILE__, __LINE__, " --- hset = %d\n", 1);
            } else if (ud == 0 && in->dia[se][1][0] == kHaunchDia && !covers(hantype, se, 1)) {
                *dtype = 0;
                ret = -2;
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< *dtype = %d, ret = %d\n", *dtype, ret);
    QOR_DB_OUT;
    return ret;
}

// qor_CGtoriai: where the axis of an attached member meets a column or a
// girder, and on which face.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

namespace {

void trace3(const char* name, const double* v)
{
    qor_printf(1, __FILE__, __LINE__, "%s%f %f %f\n", name, v[0], v[1], v[2]);
}

}  // namespace

int qor_CGtoriai(const double* senp, const double* senv, char cg, int hno, int hinfo, int ins, double clear,
                 double atu, const double* refp, double* xpoint, double* xmen, int* pos, int* piece, int* tichi)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        trace3("senp=", senp);
        trace3("senv=", senv);
        qor_printf(1, __FILE__, __LINE__, "cg=%c\n", cg);
        qor_printf(1, __FILE__, __LINE__, "hno,hinfo=%d %d\n", hno, hinfo);
        qor_printf(1, __FILE__, __LINE__, "ins=%d\n", ins);
        qor_printf(1, __FILE__, __LINE__, "clear,atu=%f %f\n", clear, atu);
    }
    *pos = *piece = -1;
    constexpr double kAlw = 0.001;
    if (cg == 'G')
        *tichi = qor_Gtoriai(ins, hno, hinfo, senp, senv, clear, kAlw, atu, refp, xpoint, xmen, pos, piece);
    else
        *tichi = qor_Ctoriai(ins, hno, hinfo, senp, senv, clear, kAlw, atu, refp, xpoint, xmen);
    const int ret = *tichi == -1 ? -1 : 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "ret=%d\n", ret);
        if (ret == 0) {
            trace3("xpoint=", xpoint);
            trace3("xmen=", xmen);
            qor_printf(1, __FILE__, __LINE__, "pos=%d piece=%d\n", *pos, *piece);
            qor_printf(1, __FILE__, __LINE__, "tichi=%d\n", *tichi);
        }
    }
    QOR_DB_OUT;
    return ret;
}

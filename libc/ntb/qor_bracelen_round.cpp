// qor_bracelen_round: a brace length rounded to the job's rounding step, to
// the nearest multiple with halves going up (a step of 5 rounds up from 3).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

int qor_bracelen_round(double* len)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "qor_brace_len IN len=%f\n", *len);
    long long llen = qor::to_int32(*len + 0.5);
    if (trace) qor_printf(1, __FILE__, __LINE__, "llen=%lld\n", llen);
    const T_kj_comspec* spec = ntb_comspec();
    const int marume = spec ? spec->marume : 0;
    if (marume != 0) {
        const long long llen3 = marume == 5 ? llen - 3 : llen - marume / 2;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "marume=%d\n", marume);
            qor_printf(1, __FILE__, __LINE__, "llen=%lld\n", llen3);
        }
        llen = llen3 > 0 ? marume * (llen3 / marume + 1) : marume;
        if (trace) qor_printf(1, __FILE__, __LINE__, "計算  llen=%lld\n", llen);
    }
    *len = static_cast<double>(llen);
    if (trace) qor_printf(1, __FILE__, __LINE__, "qor_brace_len OUT len=%f\n", *len);
    QOR_DB_OUT;
    return 0;
}

// QorEngineCommonIO: the common file set of the part development.
#include "dadc/qor_engine.h"

#include "inc/qor_sek.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"
#include "libc/ntb/qor_ntb_ferrun.h"
#include "libc/ntb/qor_ntb_sleeve.h"

int QorEngineCommonIO(int mode)
{
    QOR_DB_IN;
    qor_filmas_kzopt(21, mode);
    for (int fno : {143, 203, 204, 184, 175}) qor_filinp(fno, mode, 0);
    for (int fno : {401, 403}) qor_filinpSeki(fno, mode, 0);
    const bool spec = !kj_comspec.empty();
    qor_GetSlvInfoCSV(mode, spec ? kj_comspec[0].slvkjn : 0);
    qor_GetFerrunIkeiColmCSV(mode, spec ? kj_comspec[0].ferrun_ikei : 0);
    QorPassArgs a;
    a.n = {mode};
    const int ret = qor_engine_pass(ENG_buh_WKmemget, a);
    QOR_DB_OUT;
    return ret;
}

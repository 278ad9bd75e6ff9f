// qor_getKisoGZogenArea: the increase and decrease areas of a foundation beam.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoGZogenArea(int mode, int nKiso, const QorZogenAreas& out)
{
    std::vector<KMasiGNInpRec> recs;
    std::vector<KMasiGNInpOverRec> over;
    qor_getKisoGZogenArea_Calc(mode, nKiso, out, recs, over);
}

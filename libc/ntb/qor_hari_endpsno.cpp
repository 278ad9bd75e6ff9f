// qor_hari_endpsno: the piece at an end of a beam.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

// By the beam kind: girders and bracket connections end in the brackets 0
// and 5; a secondary or site-welded beam starts with piece 1 and ends with
// the last centre piece (one more on a gable, whose apex adds a piece); a
// cantilever is all piece 0, one with a joint ends in piece nj (nj + 1 on a
// gable). A site-welded beam of detailed kind 78 starts in piece 1 and ends
// in 1, 2 (three joints) or 3 (four joints). Any end flag but 0 is the end.
void qor_hari_endpsno(int hari, int seflg, int* psno)
{
    QOR_DB_IN;
    const int g = qor_hari_type(0, hari);
    const int g2 = qor_hari_type(1, hari);
    int gp = 0, nps = 0, apex = 0;
    qor_gassyou_type(0, hari, &gp, &nps, &apex);
    const T_kj_harih* h = ntb_harih(hari);
    const int nj = h != nullptr ? h->jointc : 0;
    const bool end = seflg != 0;
    const int gable = gp != 0 ? 1 : 0;
    switch (g) {
    case 1:
    case 2:
    case 6: *psno = end ? 5 : 0; break;
    case 3: *psno = end ? nj + 1 + gable : 1; break;
    case 4: *psno = 0; break;
    case 5: *psno = end ? nj + gable : 0; break;
    case 7:
        *psno = end ? nj + 1 + gable : 1;
        if (g2 == 78) *psno = end && nj == 3 ? 2 : (end && nj == 4 ? 3 : 1);
        break;
    default: break;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "hari,seflg,gtype,gtype2,gastype,nj,psno=%d %d %d %d %d %d %d\n", hari,
                   seflg, g, g2, gp, nj, *psno);
    QOR_DB_OUT;
}

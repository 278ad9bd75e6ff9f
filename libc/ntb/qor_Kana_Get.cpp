// qor_Kana_Get: the placed fittings of a column, a base or a beam piece.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

int qor_Kana_Get(int nHaip, int nPiece, int* nKanac, QorArray<int>& nKanaIdx)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int count = 0;
    const T_fil_kanriL* entry = ntb_inp_entry(KJ_KANAH_MEMNO);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nHaip(%d), nPiece(%d), nKanac(%d)\n", nHaip, nPiece, count);
        qor_printf(1, __FILE__, __LINE__, "inp_kanri[KJ_KANAH_MEMNO].yuk(%d)\n", entry ? static_cast<int>(entry->yuk) : 0);
    }
    const auto placed = QorValid(kj_Kanah, entry);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const T_kj_Kanah& k = placed[i];
        const int type = k.toritype;
        if (k.torip != nHaip) continue;
        bool hit = false;
        if (nPiece == -1) {
            hit = type == 1 || type == 2;
        } else if (nPiece == -9) {
            hit = type == 9;
        } else {
            hit = (type == 3 || type == 4) && (k.piecep[0] == nPiece || k.piecep[1] == nPiece);
        }
        if (!hit) continue;
        QorResizeArray(nKanaIdx, count, "nKanaIdx", "qor_Kana_Get", __LINE__);
        nKanaIdx[static_cast<std::size_t>(count)] = static_cast<int>(i);
        ++count;
    }
    if (nKanac) *nKanac = count;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nKanac(%d)\n", count);
        for (int i = 0; i < count; ++i) {
            qor_printf(1, __FILE__, __LINE__, "nKanaIdx[%d](%d)\n", i, nKanaIdx[static_cast<std::size_t>(i)]);
        }
    }
    QOR_DB_OUT;
    return 0;
}
